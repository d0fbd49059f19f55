/*
 * Checks which camera counts as the main one and how an orthographic camera maps between pixels
 * and the world. Cameras are created on tagged objects, and the rendering system is asked again
 * after each change of enabling, activation or destruction. The mapping is tested in both
 * directions with a turned camera, then together with physics: a point projected to the screen and
 * cast back as a ray must hit the object it came from.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/World.h"

using namespace eng;

namespace {

struct Cameras : testing::Test {
    World world;
    Camera& camera(const char* name, const char* tag) {
        SceneObject& o = world.create(name);
        o.setTag(tag);
        return o.add<Camera>();
    }
};

// The tolerance is absolute and applies to each component by itself.
void expectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(Cameras, TheMainCameraIsTheFirstEnabledActiveOneTaggedMain) {
    camera("Untagged", "Untagged");
    Camera& off = camera("Off", "MainCamera");
    off.enabled = false;
    Camera& hidden = camera("Hidden", "MainCamera");
    SceneObject& room = world.create("Room");
    // Hidden is inactive through its parent while its own flag stays as it was, so the choice has
    // to look at the whole chain of parents.
    hidden.object().setParent(&room);
    room.setActive(false);
    Camera& first = camera("First", "MainCamera");
    Camera& second = camera("Second", "MainCamera");
    EXPECT_EQ(world.rendering().mainCamera(), &first);

    room.setActive(true);
    EXPECT_EQ(world.rendering().mainCamera(), &hidden) << "creation order decides, not activation order";
    hidden.enabled = false;
    // With Hidden disabled and First inactive, Second is the remaining candidate, since Off is
    // still disabled.
    first.object().setActive(false);
    EXPECT_EQ(world.rendering().mainCamera(), &second);
    // The check comes before the next step, while the object still awaits its removal, so the
    // choice must already pass it over.
    world.destroy(second.object());
    EXPECT_EQ(world.rendering().mainCamera(), nullptr) << "a camera being destroyed is not the main camera";
    world.step(Time::kFixedStep);
    off.enabled = true;
    EXPECT_EQ(world.rendering().mainCamera(), &off);
}

TEST_F(Cameras, ScreenPointsAndWorldPointsAreExactInversesForATurnedCamera) {
    world.input().setScreen(800, 600, 160);
    Camera& cam = camera("Cam", "MainCamera");
    // The size is half the view's height, 3 units; half the width is then 3 * 800 / 600 = 4, and
    // one unit covers 100 pixels.
    cam.orthographicSize = 3;
    cam.transform().setPosition({2, 5, -10});
    // Turning about three axes at once keeps a mistake in one of them from cancelling out.
    cam.transform().setEulerAngles({25, 40, 10});
    const Transform& t = cam.transform();

    // The screen centre looks out of the camera's position; the top-right
    // corner is half the view's height up and half its width to the right.
    Ray centre = cam.screenPointToRay({400, 300});
    expectNear(centre.origin, t.position(), 1e-4f);
    expectNear(centre.direction, t.forward(), 1e-5f);
    Ray corner = cam.screenPointToRay({800, 600});
    expectNear(corner.origin, t.position() + t.right() * 4 + t.up() * 3, 1e-4f);
    expectNear(corner.direction, t.forward(), 1e-5f);

    for (Vec2 pixel : {Vec2{0, 0}, Vec2{123.5f, 456}, Vec2{799, 1}}) {
        Ray ray = cam.screenPointToRay(pixel);
        // A point 7 units along the ray must come back with the same pixel and with 7 as its
        // depth, which screenToWorldPoint needs to find the point again.
        Vec3 back = cam.worldToScreenPoint(ray.origin + ray.direction * 7);
        expectNear(back, {pixel.x, pixel.y, 7}, 1e-3f);
        expectNear(cam.screenToWorldPoint(back), ray.origin + ray.direction * 7, 1e-4f);
    }
}

TEST_F(Cameras, ATapAtAnObjectsScreenPointHitsItsCollider) {
    // What the runner does to tap an object by name.
    Camera& cam = camera("Cam", "MainCamera");
    cam.transform().setPosition({0, 0, -20});
    cam.transform().setEulerAngles({10, -15, 0});
    SceneObject& box = world.create("Box");
    box.transform().setPosition({-3, 1, 2});
    // The box is small, so a slight error in either projection would make the ray miss it.
    box.add<BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    const Vec3 screen = cam.worldToScreenPoint(box.transform().position());
    auto hit = world.physics().raycast(cam.screenPointToRay({screen.x, screen.y}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &box);
}
