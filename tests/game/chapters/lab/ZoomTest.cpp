// The periodic table's zoom camera (fixtures/scenes/Zoom.json), panned by taps
// on its "Zoom" surface through the tap handler.
#include <gtest/gtest.h>

#include "LabPlay.h"
#include "game/camera/ZoomPan.h"
#include "game/chapters/lab/PeriodicZoom.h"
#include "game/interaction/PlayerController.h"

namespace {

using game::PanWay;
using game::PeriodicZoom;
using labtest::Play;

TEST(ZoomPan, ATapPansTowardsItsLargerOffsetFromTheCentreAndNowhereOnALineOrDiagonal) {
    const eng::Vec2 screen{1280, 720};  // centre (640, 360)
    const struct {
        eng::Vec2 tap;
        std::optional<PanWay> way;
    } cases[] = {
        {{1000, 400}, PanWay::Right}, {{700, 700}, PanWay::Up},   {{300, 380}, PanWay::Left},
        {{650, 20}, PanWay::Down},    {{1000, 20}, PanWay::Right}, {{100, 0}, PanWay::Left},
        {{640, 700}, std::nullopt},   {{900, 360}, std::nullopt}, {{740, 460}, std::nullopt},
        {{540, 260}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(game::panWayOf(c.tap, screen), c.way) << c.tap.x << "," << c.tap.y;
}

TEST(Zoom, TapsOnTheSurfacePanTheCameraOnItsSideAndStepTheTargets) {
    Play play("Zoom");
    ASSERT_TRUE(play.started);
    auto& zoom = play.get<PeriodicZoom>("Viewer");
    eng::SceneObject& camera = play.find("Zoom Camera");
    play.run("frames 1");
    EXPECT_EQ(zoom.side, 1) << "local x -2.5";

    play.run("tap-at 1000 400");  // right: side 1 moves local z
    play.wait(1.1f);
    EXPECT_FLOAT_EQ(camera.transform().localPosition().z, -0.04003944f);
    EXPECT_FLOAT_EQ(zoom.leftZ, -0.04003944f - 0.1f);
    EXPECT_FLOAT_EQ(play.get<eng::Camera>("Zoom Camera").orthographicSize, 0.56f);
    EXPECT_EQ(game::PlayerController::hitName, "Null");

    play.run("tap-at 700 700");  // up: side 1 moves local x to the default target first
    play.wait(0.2f);
    EXPECT_FLOAT_EQ(camera.transform().localPosition().x, -2.153576f);
    EXPECT_FLOAT_EQ(zoom.leftX, -2.153576f + 0.2f);

    // At its bound a target alternates with one step past it.
    zoom.leftZ = -2.05f;
    play.run("tap-at 1000 400");
    play.wait(0.2f);
    EXPECT_FLOAT_EQ(zoom.leftZ, -2);
    play.run("tap-at 1000 400");
    play.wait(0.2f);
    EXPECT_FLOAT_EQ(camera.transform().localPosition().z, -2);
    EXPECT_FLOAT_EQ(zoom.leftZ, -2.1f);

    // The other wall: local x in (-1, 0) is side 2, where right moves local x.
    camera.transform().setLocalPosition({-0.5f, 0, 0});
    play.run("frames 1");
    EXPECT_EQ(zoom.side, 2);
    play.run("tap-at 1000 400");
    play.wait(0.2f);
    EXPECT_FLOAT_EQ(camera.transform().localPosition().x, -0.04003883f);
    EXPECT_FLOAT_EQ(zoom.rightX, -0.04003883f - 0.1f);
    EXPECT_EQ(zoom.side, 2) << "-0.04 is still side 2";
}

TEST(Zoom, TheSurfaceNameWithoutItsTapPansNowhere) {
    Play play("Zoom");
    ASSERT_TRUE(play.started);
    eng::SceneObject& camera = play.find("Zoom Camera");
    const eng::Vec3 before = camera.transform().localPosition();
    // The name alone, as a leftover or a script sets it, with no tap on the surface behind it.
    play.run("set PlayerController.hitName Zoom");
    play.wait(0.5f);
    EXPECT_EQ(camera.transform().localPosition(), before);
    EXPECT_EQ(game::PlayerController::hitName, "Null");
    // A tap on another object does not pan either.
    play.run("tap-at 640 360");
    play.wait(0.5f);
    EXPECT_EQ(game::PlayerController::hitName, "Table Edge");
    EXPECT_EQ(camera.transform().localPosition(), before);
}

}  // namespace
