#include <gtest/gtest.h>

#include <limits>

#include "engine/Math.h"

using namespace eng;

static void expectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerAnglesRoundTripInTheDocumentedRanges) {
    const Vec3 cases[] = {{0, 0, 0}, {30, 45, 0}, {10, 200, 350}, {0, 270, 0}, {80, 90, 10}, {300, 10, 20}};
    for (Vec3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        expectNear(Quat::euler(e).eulerAngles(), e);
    }
}

TEST(Math, EulerOrderIsRollThenPitchThenYaw) {
    // Roll 90 takes X to Y; pitch 90 then takes Y to -Z... and yaw 90 takes -Z to -X.
    Quat q = Quat::euler(90, 90, 90);
    expectNear(q * Vec3{1, 0, 0}, Quat::euler(0, 90, 0) * (Quat::euler(90, 0, 0) * (Quat::euler(0, 0, 90) * Vec3{1, 0, 0})));
    expectNear(Quat::euler(0, 90, 0) * Vec3{0, 0, 1}, {1, 0, 0});
}

TEST(Math, DeltaAngleTakesTheShortWay) {
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(deltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(deltaAngle(90, -270), 0);
}

// A rotation with a NaN or infinite member would spread into every transform
// below it; it becomes the identity instead, as a zero-length one does.
TEST(Math, NormalizedQuatOfNoUsableLengthIsTheIdentity) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Quat cases[] = {{nan, 0, 0, 1}, {0, nan, 0, 1}, {0, 0, nan, 1}, {0, 0, 0, nan}, {inf, 0, 0, 1},
                          {0, 0, 0, -inf}, {3e38f, 3e38f, 0, 0}, {0, 0, 0, 0}};
    for (Quat q : cases) {
        SCOPED_TRACE(testing::Message() << q.x << "," << q.y << "," << q.z << "," << q.w);
        EXPECT_EQ(normalized(q), Quat{});
    }
    const Quat n = normalized(Quat{0, 0, 3, 4});
    EXPECT_FLOAT_EQ(n.z, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
}
