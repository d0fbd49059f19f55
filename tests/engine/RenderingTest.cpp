/*
 * Checks the render side of the engine: the world's lists of renderers, lights and cameras, the
 * quality setting, tweens on colours, and reading render fields from JSON. Components are added to
 * a lamp object and the world is stepped where destruction or a tween needs time to act. The JSON
 * tests go through the class registry by name and compare the error text that comes back.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"

#include <functional>
#include <string>
#include <typeindex>

#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"
#include "engine/World.h"

using namespace eng;

namespace {

struct RenderData : testing::Test {
    World world;
    // Declared after world on purpose: members are initialised in order, and the lamp is created
    // in that world.
    SceneObject& lamp = world.create("Lamp");
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(Time::kFixedStep);
    }
};

// Render data needs no references or records from the scene file.
struct NoContext : FieldContext {
    void referObject(std::string, std::string, std::function<bool(SceneObject*)>) override {}
    void* findRecord(std::type_index, std::string_view) override { return nullptr; }
};

// Looks up the class and field by name and lets the field's reader store the parsed value in the
// component. Returns the reader's error text, empty on success. Both names must be registered,
// since the lookups are used unchecked.
std::string readField(Component& c, const char* className, const char* field, const char* json) {
    const ClassInfo* info = ClassRegistry::instance().find(className);
    NoContext ctx;
    return info->field(field)->read(info->fieldsOf(&c), FieldJson::parse(json), ctx);
}

}  // namespace

TEST_F(RenderData, ListsFollowCreationAndDestruction) {
    auto& shade = lamp.add<Renderer>();
    auto& bulb = lamp.add<Light>();
    SceneObject& table = world.create("Table");
    auto& top = table.add<Renderer>();
    auto& cam = table.add<Camera>();
    EXPECT_EQ(world.rendering().renderers(), (std::vector<Renderer*>{&shade, &top}));
    EXPECT_EQ(world.rendering().lights(), (std::vector<Light*>{&bulb}));
    EXPECT_EQ(world.rendering().cameras(), (std::vector<Camera*>{&cam}));
    // Destroying the lamp removes its renderer and its light, while destroying only the camera
    // component leaves the table and its renderer listed.
    world.destroy(lamp);
    world.destroy(cam);
    frames(1);
    EXPECT_EQ(world.rendering().renderers(), (std::vector<Renderer*>{&top}));
    EXPECT_TRUE(world.rendering().lights().empty());
    EXPECT_TRUE(world.rendering().cameras().empty());
}

TEST_F(RenderData, QualityLevelsStayInTheTable) {
    Rendering& r = world.rendering();
    EXPECT_EQ(r.qualityLevel(), 5);
    EXPECT_STREQ(Rendering::kQualityLevelNames[static_cast<std::size_t>(r.qualityLevel())], "Ultra");
    r.setQualityLevel(3);
    EXPECT_EQ(r.qualityLevel(), 3);
    // The valid levels are 0 to 5, so 6 is the first one past the end. It is refused with an error
    // and the earlier 3 stays, not the nearest valid level.
    r.setQualityLevel(6);
    EXPECT_EQ(r.qualityLevel(), 3);
    EXPECT_TRUE(log::contains("Quality level 6 is not in the quality table (0 to 5)", LogLevel::Error));
}

TEST_F(RenderData, MaterialAndLightColoursTween) {
    auto& r = lamp.add<Renderer>();
    r.materials = {Material{}, Material{{1, 0, 0, 1}, {0, 0, 0, 1}}};
    auto& light = lamp.add<Light>();
    int done = 0;
    tween::color(r, {0, 0, 1, 1}, 1.0f, 1).then(lamp.add<Behaviour>(), [&] { ++done; });
    tween::emission(r, {0, 1, 0, 1}, 1.0f, 1);
    tween::color(light, {0, 0, 0, 1}, 0.5f);
    r.materials[1].color.g = 1;  // start values were read when the tweens started
    // Thirty frames are 0.5 s: halfway for the two material tweens and the end of the light's.
    // Green started at 0 and ends at 0, so the tween writes 0 over the 1 set by hand.
    frames(30);
    EXPECT_NEAR(r.materials[1].color.r, 1 - Tweens::ease(0.5f), 1e-3);
    EXPECT_NEAR(r.materials[1].color.g, 0, 1e-6);
    EXPECT_NEAR(r.materials[1].emission.g, Tweens::ease(0.5f), 1e-3);
    EXPECT_EQ(r.materials[0], Material{}) << "other materials are left alone";
    EXPECT_EQ(light.color, (Color{0, 0, 0, 1}));
    frames(30);
    EXPECT_EQ(r.materials[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(done, 1);
}

TEST_F(RenderData, AMissingMaterialIsReportedAndTheTweenStillCompletes) {
    auto& r = lamp.add<Renderer>();
    int done = 0;
    // A new renderer has one material, so index 3 does not exist. The error comes when the tween
    // is started, yet the callback still fires after its 0.5 s, so a sequence waiting on it is not
    // left hanging.
    tween::emission(r, {1, 1, 1, 1}, 0.5f, 3).then(lamp.add<Behaviour>(), [&] { ++done; });
    EXPECT_TRUE(log::contains("Renderer on /Lamp has no material 3 to tween (it has 1)", LogLevel::Error));
    frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(r.materials[0], Material{});
}

TEST_F(RenderData, SceneFilesSetShapesAndMaterialLists) {
    auto& r = lamp.add<Renderer>();
    EXPECT_EQ(readField(r, "Renderer", "shape", R"("Cylinder")"), "");
    EXPECT_EQ(r.shape, PrimitiveShape::Cylinder);
    EXPECT_EQ(readField(r, "Renderer", "materials", R"([{"color": "#ff000080"}, {"emission": [0, 1, 0]}])"), "");
    ASSERT_EQ(r.materials.size(), 2u);
    // The last two hex digits are the alpha: 80 is 128, hence 128/255. Below, a colour of three
    // numbers gets alpha 1.
    EXPECT_EQ(r.materials[0].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(r.materials[0].emission, (Color{0, 0, 0, 1})) << "keys left out keep their defaults";
    EXPECT_EQ(r.materials[1].emission, (Color{0, 1, 0, 1}));

    // Errors inside a list name the item, counted from 0, and then the key or value at fault.
    EXPECT_EQ(readField(r, "Renderer", "materials", R"([{"colour": [1, 1, 1]}])"), R"(item 0: unknown key "colour")");
    EXPECT_EQ(readField(r, "Renderer", "materials", R"([{"color": true}])"),
              R"(item 0: "color": expected a colour [r, g, b, a], found a boolean)");
    EXPECT_EQ(readField(r, "Renderer", "materials", R"(["red"])"), "item 0: expected an object, found a string");
    auto& light = lamp.add<Light>();
    EXPECT_EQ(readField(light, "Light", "kind", R"("Laser")"),
              R"(expected one of Directional, Point, Spot, Ambient, found "Laser")");
}
