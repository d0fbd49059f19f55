// Which shapes the view may show, and which its near side cuts open, from the
// corners of their boxes: a wide wall far ahead reaches nearer than its
// middle does by much less than half its diagonal.
#include <gtest/gtest.h>

#include "engine/render/CameraView.h"

using eng::Quat;
using eng::Vec3;
using eng::render::CameraView;
using eng::render::Matrix4;

TEST(CameraView, ShowsWhatFallsInItAndCutsOnlyWhatReachesBehindItsNearSide) {
    // At the origin looking along +z, 16 by 9 units across.
    const CameraView view{{0, 0, 0}, Quat{}, {8, 4.5f}, 0, 100, {1280, 720}};
    struct Case {
        const char* what;
        Vec3 at, size;
        Quat rotation;
        bool shows, cut;
    };
    const Case cases[] = {
        {"a wide wall far ahead", {0, 0, 20}, {60, 14, 0.3f}, {}, true, false},
        {"a crate round the camera", {0, 0, 0.5f}, {3, 3, 3}, {}, true, true},
        {"a wall turned until one end is behind the camera", {0, 0, 5}, {30, 1, 0.3f}, Quat::euler(0, 60, 0), true, true},
        {"a crate behind the camera", {0, 0, -5}, {1, 1, 1}, {}, false, true},
        {"a crate beside the view", {12, 0, 10}, {1, 1, 1}, {}, false, false},
    };
    for (const Case& c : cases) {
        const CameraView::Box box = view.boxOf(Matrix4::placement(c.at, c.rotation, c.size), {-0.5f, -0.5f, -0.5f},
                                                {0.5f, 0.5f, 0.5f});
        EXPECT_EQ(view.mayShow(box), c.shows) << c.what;
        EXPECT_EQ(view.cuts(box), c.cut) << c.what;
    }
}
