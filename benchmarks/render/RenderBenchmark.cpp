// Drawing rooms at 1280x720 with Mesa's software GL, the argument being the
// quality level. BM_DrawBusyRoom: walls, lockers and keypads with labels,
// shelves of books, five lights, and the interface of play (the inventory bar
// with icons, a speech picture and a portrait), in plain paint. BM_DrawFurnishedRoom: a living room in the
// vocabulary of props (wooden floor, papered walls with shaded corners,
// rounded furniture with contact shadows, turned vases and lamp shades, a
// glass window, posters, a TV playing a clip, lamps, a spot and the room's
// ambient). Run under a display, e.g.
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/release/benchmarks/eq_bench_render
// Counters: draw calls and shapes per frame, and the process's peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "SdlWindow.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Renderer.h"
#include "engine/Rendering.h"
#include "engine/UiRect.h"
#include "engine/VideoPlayer.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenTarget.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
const std::filesystem::path kContent = std::filesystem::path(EQ_SOURCE_DIR) / "content";

eng::SceneObject& shape(eng::World& w, const char* name, eng::PrimitiveShape s, eng::Vec3 at, eng::Vec3 size,
                        eng::Color colour, std::string label = {}) {
    eng::SceneObject& o = w.create(name);
    o.transform().setLocalPosition(at);
    auto& r = o.add<eng::Renderer>();
    r.shape = s;
    r.size = size;
    r.materials = {eng::Material{colour, {0, 0, 0, 1}}};
    r.label = std::move(label);
    r.labelSize = size.y * 0.5f;
    return o;
}

eng::SceneObject& widget(eng::World& w, const char* name, eng::SceneObject& parent, eng::Vec2 anchor, eng::Vec2 at,
                         eng::Vec2 size, std::string picture, eng::Color colour = {}) {
    eng::SceneObject& o = w.create(name, &parent);
    auto& r = o.add<eng::UiRect>();
    r.anchorMin = r.anchorMax = r.pivot = anchor;
    r.anchoredPosition = at;
    r.sizeDelta = size;
    auto& image = o.add<eng::Image>();
    image.picture = std::move(picture);
    image.color = colour;
    return o;
}

// The busiest room we draw: about 300 shapes, 80 of them labelled.
void furnish(eng::World& w) {
    using S = eng::PrimitiveShape;
    eng::SceneObject& cam = w.create("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition({0, 1.5f, -12});
    cam.transform().setLocalEulerAngles({8, 0, 0});
    cam.add<eng::Camera>().orthographicSize = 4;
    shape(w, "Back Wall", S::Box, {0, 2, 4}, {16, 8, 0.2f}, {0.75f, 0.7f, 0.6f, 1});
    shape(w, "Floor", S::Plane, {0, -1.5f, 0}, {16, 1, 8}, {0.45f, 0.35f, 0.25f, 1});
    for (int i = 0; i < 12; ++i) {  // lockers with their numbers
        const float x = -7 + static_cast<float>(i) * 0.7f;
        shape(w, "Locker", S::Box, {x, 0.5f, 3.5f}, {0.65f, 3.8f, 0.6f}, {0.3f, 0.4f, 0.55f, 1}, std::to_string(i + 1));
        shape(w, "Handle", S::Cylinder, {x + 0.2f, 0.6f, 3.15f}, {0.05f, 0.3f, 0.05f}, {0.8f, 0.8f, 0.8f, 1});
    }
    for (int pad = 0; pad < 3; ++pad)  // keypads of twelve keys
        for (int k = 0; k < 12; ++k) {
            static const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "<", "0", "OK"};
            const float x = 1.5f + static_cast<float>(pad) * 1.8f + static_cast<float>(k % 3) * 0.45f;
            const float y = 2.2f - static_cast<float>(k / 3) * 0.45f;
            shape(w, "Key", S::Box, {x, y, 3.7f}, {0.4f, 0.4f, 0.1f}, {0.9f, 0.9f, 0.85f, 1}, keys[k]);
        }
    for (int shelf = 0; shelf < 4; ++shelf) {  // shelves of books
        shape(w, "Shelf", S::Box, {4, -1 + static_cast<float>(shelf) * 0.9f, 2.5f}, {6, 0.08f, 1}, {0.5f, 0.3f, 0.15f, 1});
        for (int b = 0; b < 30; ++b) {
            const float h = 0.5f + static_cast<float>(b % 5) * 0.06f;
            shape(w, "Book", S::Box, {1.2f + static_cast<float>(b) * 0.19f, -0.96f + static_cast<float>(shelf) * 0.9f + h / 2, 2.5f},
                  {0.17f, h, 0.7f}, {0.2f + 0.1f * static_cast<float>(b % 7), 0.3f, 0.6f - 0.07f * static_cast<float>(b % 6), 1},
                  b % 6 == 0 ? "Vol" : "");
        }
    }
    for (int i = 0; i < 20; ++i)  // things on the table
        shape(w, "Thing", i % 2 ? S::Sphere : S::Cylinder, {-5 + static_cast<float>(i) * 0.5f, -0.6f, 0},
              {0.35f, 0.5f, 0.35f}, {0.8f, 0.3f + 0.03f * static_cast<float>(i), 0.2f, 1});
    shape(w, "Table", S::Box, {-2.5f, -1, 0}, {6, 0.15f, 2}, {0.55f, 0.35f, 0.2f, 1});
    shape(w, "Window", S::Quad, {-4, 3, 3.85f}, {3, 2, 1}, {0.6f, 0.8f, 1, 0.5f});
    shape(w, "Screen", S::Quad, {0, 3, 3.85f}, {2, 1.2f, 1}, {0.1f, 0.1f, 0.1f, 1}, "0427");
    for (int i = 0; i < 4; ++i) {
        eng::SceneObject& lamp = w.create("Lamp");
        lamp.transform().setLocalPosition({-6 + static_cast<float>(i) * 4, 3, 0});
        auto& l = lamp.add<eng::Light>();
        l.range = 9;
    }
    eng::SceneObject& sun = w.create("Sun");
    sun.transform().setLocalEulerAngles({50, -30, 0});
    sun.add<eng::Light>().kind = eng::LightKind::Directional;

    eng::SceneObject& canvas = w.create("Canvas");
    canvas.add<eng::Canvas>();
    eng::SceneObject& bar = widget(w, "Inventory Bar", canvas, {1, 0.5f}, {-10, 0}, {150, 1000}, "", {0, 0, 0, 0.5f});
    static const char* icons[] = {"icons/hallway-key-1", "icons/red-flask", "icons/hammer", "icons/tv-remote",
                                  "icons/pink-book", "icons/cassette", "icons/keycard", "icons/ladder"};
    for (int i = 0; i < 8; ++i)
        widget(w, "Slot", bar, {0.5f, 1}, {0, -20 - static_cast<float>(i) * 122}, {110, 110}, icons[i]);
    widget(w, "Bubble", canvas, {0.5f, 0}, {60, 40}, {480, 168}, "Dialogue 49");
    widget(w, "Portrait", canvas, {0, 0}, {30, 30}, {200, 200}, "Portrait 3");
    widget(w, "Logo", canvas, {0, 1}, {20, -20}, {400, 100}, "Logo");
}

eng::Material paint(eng::Color c, eng::SurfacePattern pattern = eng::SurfacePattern::Plain, eng::Color second = {0.5f, 0.5f, 0.5f, 1},
                   float scale = 1) {
    return {c, {0, 0, 0, 1}, pattern, second, scale};
}

eng::Renderer& prop(eng::World& w, const char* name, eng::PrimitiveShape s, eng::Vec3 at, eng::Vec3 size,
                    std::vector<eng::Material> materials, bool shadow = false) {
    eng::SceneObject& o = w.create(name);
    o.transform().setLocalPosition(at);
    auto& r = o.add<eng::Renderer>();
    r.shape = s;
    r.size = size;
    r.materials = std::move(materials);
    r.contactShadow = shadow;
    return r;
}

// A living room as the prop library builds one: about 150 shapes.
void furnishLivingRoom(eng::World& w) {
    static eng::VideoClip clip = [] {
        eng::VideoClip c;
        c.frames = {"Logo", "Dialogue 49"};
        c.frameRate = 2;
        return c;
    }();
    using S = eng::PrimitiveShape;
    using P = eng::SurfacePattern;
    eng::SceneObject& cam = w.create("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition({0, 6.2f, -10});
    cam.transform().setLocalEulerAngles({15, 0, 0});
    cam.add<eng::Camera>().orthographicSize = 4.3f;
    prop(w, "Floor", S::Plane, {0, 0, 2}, {14, 1, 8}, {paint({0.69f, 0.5f, 0.31f, 1}, P::Wood, {0.42f, 0.27f, 0.14f, 1}, 0.3f)})
        .cornerShade = 0.5f;
    prop(w, "Wall", S::Box, {0, 3, 6}, {14, 6, 0.2f}, {paint({0.85f, 0.8f, 0.72f, 1}, P::Stripes, {0.72f, 0.66f, 0.53f, 1}, 0.5f)})
        .cornerShade = 0.6f;
    prop(w, "Rug", S::Plane, {0, 0.01f, 1.5f}, {5, 1, 3}, {paint({0.55f, 0.15f, 0.12f, 1}, P::Carpet, {0.8f, 0.6f, 0.3f, 1}, 0.5f)});
    // A sofa of cushions, a table with its legs, chairs, a bookshelf.
    const eng::Material fabric = paint({0.25f, 0.35f, 0.55f, 1}, P::Carpet, {0.2f, 0.25f, 0.4f, 1}, 0.4f);
    prop(w, "Sofa", S::RoundedBox, {-3.5f, 0.4f, 4.5f}, {3.5f, 0.8f, 1.2f}, {fabric}, true).rounding = 0.15f;
    prop(w, "Sofa Back", S::RoundedBox, {-3.5f, 1.1f, 5.1f}, {3.5f, 1, 0.3f}, {fabric}).rounding = 0.12f;
    for (int i = 0; i < 3; ++i)
        prop(w, "Cushion", S::RoundedBox, {-4.6f + 1.1f * static_cast<float>(i), 0.9f, 4.4f}, {1, 0.25f, 1}, {fabric}).rounding = 0.1f;
    const eng::Material wood = paint({0.55f, 0.36f, 0.2f, 1}, P::Wood, {0.35f, 0.22f, 0.12f, 1}, 0.15f);
    prop(w, "Table", S::RoundedBox, {1.5f, 0.9f, 2.5f}, {2.4f, 0.1f, 1.4f}, {wood}, true).rounding = 0.04f;
    for (int i = 0; i < 4; ++i)
        prop(w, "Leg", S::Cylinder, {1.5f + (i % 2 ? 1.05f : -1.05f), 0.45f, 2.5f + (i / 2 ? 0.55f : -0.55f)}, {0.08f, 0.9f, 0.08f}, {wood});
    for (int c = 0; c < 2; ++c) {
        const float x = c ? 3.3f : -0.3f;
        prop(w, "Seat", S::RoundedBox, {x, 0.55f, 2.5f}, {0.6f, 0.08f, 0.6f}, {wood}, true);
        prop(w, "Chair Back", S::RoundedBox, {x + (c ? 0.27f : -0.27f), 1, 2.5f}, {0.06f, 0.9f, 0.6f}, {wood});
        for (int i = 0; i < 4; ++i)
            prop(w, "Chair Leg", S::Cylinder, {x + (i % 2 ? 0.25f : -0.25f), 0.27f, 2.5f + (i / 2 ? 0.25f : -0.25f)},
                 {0.05f, 0.55f, 0.05f}, {wood});
    }
    prop(w, "Shelf", S::Box, {5, 2, 5.5f}, {2.5f, 4, 0.6f}, {wood}, true);
    for (int row = 0; row < 4; ++row)
        for (int b = 0; b < 12; ++b)
            prop(w, "Book", S::RoundedBox, {3.95f + 0.18f * static_cast<float>(b), 0.5f + static_cast<float>(row) * 0.95f, 5.15f},
                 {0.15f, 0.7f - 0.04f * static_cast<float>(b % 4), 0.45f},
                 {paint({0.2f + 0.1f * static_cast<float>(b % 6), 0.25f, 0.5f - 0.06f * static_cast<float>(b % 5), 1})})
                .rounding = 0.02f;
    // Vases, a floor lamp with its shade, a ring of keys and a sign.
    for (int i = 0; i < 4; ++i)
        prop(w, "Vase", S::Lathe, {0.8f + 0.45f * static_cast<float>(i), 1.2f, 2.5f}, {0.5f, 0.5f, 0.5f},
             {paint({0.2f, 0.5f + 0.1f * static_cast<float>(i), 0.4f, 1})}, true)
            .profile = {{0.3f, -0.5f}, {0.5f, -0.2f}, {0.35f, 0.3f}, {0.2f, 0.45f}, {0.28f, 0.5f}};
    prop(w, "Lamp Foot", S::Cylinder, {-6, 0.05f, 3}, {0.6f, 0.1f, 0.6f}, {paint({0.7f, 0.7f, 0.72f, 1}, P::BrushedMetal, {1, 1, 1, 1})}, true);
    prop(w, "Lamp Pole", S::Capsule, {-6, 1.3f, 3}, {0.06f, 2.5f, 0.06f}, {paint({0.7f, 0.7f, 0.72f, 1}, P::BrushedMetal, {1, 1, 1, 1})});
    prop(w, "Lamp Shade", S::Lathe, {-6, 2.6f, 3}, {0.8f, 0.6f, 0.8f}, {{{0.95f, 0.85f, 0.6f, 1}, {0.4f, 0.3f, 0.1f, 1}}})
        .profile = {{0.5f, -0.5f}, {0.3f, 0.5f}};
    prop(w, "Key Ring", S::Torus, {2, 1.0f, 2.2f}, {0.3f, 0.1f, 0.3f}, {paint({0.8f, 0.7f, 0.3f, 1}, P::BrushedMetal, {1, 0.9f, 0.5f, 1})})
        .rounding = 0.03f;
    prop(w, "Exit Sign", S::Extrude, {-1, 5, 5.8f}, {1, 1, 0.1f}, {{{0.1f, 0.3f, 0.1f, 1}, {0.2f, 1, 0.3f, 1}}})
        .profile = {{-0.8f, -0.15f}, {0.2f, -0.15f}, {0.2f, -0.45f}, {0.8f, 0}, {0.2f, 0.45f}, {0.2f, 0.15f}, {-0.8f, 0.15f}};
    // A window of glass in its frame, posters and a TV playing a clip.
    prop(w, "Window Frame", S::RoundedBox, {-3.5f, 3.6f, 5.85f}, {3, 2, 0.12f}, {paint({0.9f, 0.9f, 0.88f, 1}),
         paint({0.6f, 0.8f, 1, 0.35f}, P::Glass)});
    for (int i = 0; i < 2; ++i)
        prop(w, "Poster", S::Quad, {0.8f + 1.8f * static_cast<float>(i), 3.8f, 5.88f}, {1.4f, 1.9f, 1}, {paint({1, 1, 1, 1})})
            .picture = i ? "Dialogue 49" : "Logo";
    eng::Renderer& tv = prop(w, "TV", S::RoundedBox, {4.5f, 4.8f, 5.7f}, {1.8f, 1.1f, 0.15f},
                             {paint({0.08f, 0.08f, 0.08f, 1}), {{1, 1, 1, 1}, {1, 1, 1, 1}}});
    tv.rounding = 0.04f;
    auto& player = tv.object().add<eng::VideoPlayer>();
    player.clip = &clip;
    player.loop = true;
    // The lights of the room.
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject& lamp = w.create("Lamp");
        lamp.transform().setLocalPosition({i ? 3.0f : -6.0f, i ? 3.5f : 2.6f, i ? 1.0f : 3});
        auto& l = lamp.add<eng::Light>();
        l.range = 6;
        l.color = {1, 0.9f, 0.75f, 1};
    }
    eng::SceneObject& spot = w.create("Spot");
    spot.transform().setLocalPosition({1.5f, 5.5f, 2.5f});
    spot.transform().setLocalEulerAngles({90, 0, 0});
    auto& s = spot.add<eng::Light>();
    s.kind = eng::LightKind::Spot;
    s.range = 9;
    s.spotAngle = 50;
    eng::SceneObject& fill = w.create("Fill");
    auto& a = fill.add<eng::Light>();
    a.kind = eng::LightKind::Ambient;
    a.color = {0.42f, 0.42f, 0.46f, 1};
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Draws the furnished world's frame again and again at a quality level, the
// world stepping between frames as in play (clips move on), and reports what
// a frame took.
void drawFrames(benchmark::State& state, void (*furnishWorld)(eng::World&), int quality) {
    desktop::SdlWindow window;
    std::string why;
    if (!window.open("bench", kWidth, kHeight, true, why)) {
        state.SkipWithError(("no GL window (run under xvfb-run): " + why).c_str());
        return;
    }
    eng::World world;
    world.input().setScreen(kWidth, kHeight, 160);
    world.rendering().setQualityLevel(quality);
    furnishWorld(world);
    world.step(eng::Time::kFixedStep);
    eng::render::FrameRenderer renderer;
    eng::render::OffscreenTarget target;
    if (!renderer.start(kContent) || !target.bind(kWidth, kHeight)) {
        state.SkipWithError("the renderer cannot start");
        return;
    }
    renderer.draw(world);  // shader variants compile, meshes and pictures are made on first use
    glFinish();
    for (auto _ : state) {
        world.step(eng::Time::kFixedStep);
        renderer.draw(world);
        glFinish();  // the frame is done, not only handed to the driver
    }
    const auto& s = renderer.stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["shapes"] = s.shapes;
    state.counters["labels"] = s.labels;
    state.counters["shadows"] = s.shadows;
    state.counters["texture_passes"] = s.texturePasses;
    state.counters["ui_triangles"] = s.uiTriangles;
    state.counters["peak_MB"] = peakMegabytes();
}

void BM_DrawBusyRoom(benchmark::State& state) { drawFrames(state, furnish, static_cast<int>(state.range(0))); }
BENCHMARK(BM_DrawBusyRoom)->Arg(5)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_DrawFurnishedRoom(benchmark::State& state) { drawFrames(state, furnishLivingRoom, static_cast<int>(state.range(0))); }
BENCHMARK(BM_DrawFurnishedRoom)->Arg(5)->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
