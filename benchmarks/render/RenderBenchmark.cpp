// Drawing rooms at 1280x720 with Mesa's software GL, the argument being the
// quality level. BM_DrawBusyRoom: walls, lockers and keypads with labels,
// shelves of books, five lights, and the interface of play (the inventory bar
// with icons, a speech picture and a portrait), in plain paint.
// BM_DrawFurnishedRoom: the House's living room furnished with the templates
// of the prop library, lit by their lamps, daylight and the room's ambient.
// BM_DrawGame: the game's menu and each chapter's opening view as the game
// runs them.
// Run under a display, with the rasteriser's threads fixed so that figures
// compare across machines and loads, e.g.
//     LP_NUM_THREADS=4 xvfb-run -a -s "-screen 0 1920x1080x24" build/release/benchmarks/eq_bench_render
// Counters: draw calls, shapes and their triangles per frame, the CPU time a frame takes over
// all threads, and the process's peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <functional>

#include "Host.h"
#include "SdlWindow.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/RecordStore.h"
#include "engine/Renderer.h"
#include "engine/Rendering.h"
#include "engine/SceneFile.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenTarget.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
const std::filesystem::path kContent = std::filesystem::path(EQ_SOURCE_DIR) / "content";
constexpr float kPropScale = 3;        // the House's rooms are twenty units across, props are in metres
constexpr float kSettleSeconds = 15;   // game time before the game's frames are timed: the menu's opening is over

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

// A template of the prop library, placed at a room's scale.
void place(eng::World& w, eng::RecordStore& records, const char* prop, eng::Vec3 at, float turn = 0) {
    eng::SceneFile file(records, [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); });
    if (!file.readPrefab(prop)) return;
    while (file.expandNext()) {}
    for (eng::SceneObject* root : file.build(w)) {
        root->transform().setLocalPosition(at);
        root->transform().setLocalEulerAngles({0, turn, 0});
        root->transform().setLocalScale({kPropScale, kPropScale, kPropScale});
    }
}

eng::Renderer& surface(eng::World& w, const char* name, eng::PrimitiveShape s, eng::Vec3 at, eng::Vec3 size, eng::Material m) {
    eng::SceneObject& o = w.create(name);
    o.transform().setLocalPosition(at);
    auto& r = o.add<eng::Renderer>();
    r.shape = s;
    r.size = size;
    r.materials = {m};
    r.cornerShade = 1.5f;
    return r;
}

// The House's living room as a chapter builds one: its room of twenty units
// and camera, oak floor and papered walls in the House palette, furnished
// with the templates of prefabs/props/ (about 400 shapes) and lit by their
// lamps, the room's ambient and the daylight through the window.
void furnishLivingRoom(eng::World& w) {
    using S = eng::PrimitiveShape;
    using P = eng::SurfacePattern;
    static eng::RecordStore records(eng::ContentFolder(kContent), [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); });
    eng::SceneObject& cam = w.create("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setLocalPosition({0, 10, -15});
    cam.transform().setLocalEulerAngles({15, 0, 0});
    cam.add<eng::Camera>().orthographicSize = 10;
    const eng::Material paper{{0.85f, 0.82f, 0.72f, 1}, {0, 0, 0, 1}, P::Stripes, {0.72f, 0.66f, 0.53f, 1}, 1.2f};
    surface(w, "Floor", S::Plane, {0, 0, 0}, {20, 1, 20}, {{0.69f, 0.5f, 0.31f, 1}, {0, 0, 0, 1}, P::Wood, {0.42f, 0.27f, 0.14f, 1}, 0.8f});
    surface(w, "Back Wall", S::Box, {0, 6, 10}, {20, 12, 0.3f}, paper);
    surface(w, "Left Wall", S::Box, {-10, 6, 0}, {0.3f, 12, 20}, paper);
    surface(w, "Right Wall", S::Box, {10, 6, 0}, {0.3f, 12, 20}, paper);
    place(w, records, "props/Rug", {-1, 0.01f, 4.5f});
    place(w, records, "props/Sofa", {-4.5f, 0, 7.8f});
    place(w, records, "props/Table", {-1, 0, 3.5f});
    for (int i = 0; i < 2; ++i) place(w, records, "props/Chair", {i ? 2.2f : -4.2f, 0, 3.5f}, i ? -90.0f : 90.0f);
    place(w, records, "props/TV", {3.5f, 0, 9.2f});
    place(w, records, "props/ChestOfDrawers", {7.5f, 0, 8.9f});
    place(w, records, "props/Radio", {7.5f, 3.0f, 8.9f});
    place(w, records, "props/Bookshelf", {-9.2f, 0, 2}, -90);
    place(w, records, "props/Guitar", {-8.8f, 0, 7.5f});
    place(w, records, "props/PottedPlant", {8.6f, 0, 3});
    place(w, records, "props/FloorLamp", {-8.6f, 0, 9});
    place(w, records, "props/CeilingLamp", {0, 11, 4});
    place(w, records, "props/Window", {-4.5f, 5.5f, 9.8f});
    place(w, records, "props/PictureFrame", {0.5f, 6, 9.8f});
    place(w, records, "props/WallClock", {5.5f, 7.5f, 9.8f});
    place(w, records, "props/Door", {9.8f, 0, 5}, 90);
    eng::SceneObject& fill = w.create("Ambient");
    auto& a = fill.add<eng::Light>();
    a.kind = eng::LightKind::Ambient;
    a.color = {0.35f, 0.33f, 0.28f, 1};
    a.groundColor = {0.23f, 0.19f, 0.16f, 1};
    eng::SceneObject& sun = w.create("Daylight");
    sun.transform().setLocalEulerAngles({40, 20, 0});
    auto& d = sun.add<eng::Light>();
    d.kind = eng::LightKind::Directional;
    d.intensity = 0.5f;
    d.color = {1, 0.95f, 0.85f, 1};
}

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A hidden window with its GL, the renderer and a target of the benchmark's size.
struct Drawing {
    desktop::SdlWindow window;
    eng::render::FrameRenderer renderer;
    eng::render::OffscreenTarget target;
    // False, with the benchmark skipped, where there is no GL.
    bool open(benchmark::State& state) {
        std::string why;
        if (!window.open("bench", kWidth, kHeight, true, why)) {
            state.SkipWithError(("no GL window (run under xvfb-run): " + why).c_str());
            return false;
        }
        if (!renderer.start(kContent) || !target.bind(kWidth, kHeight)) {
            state.SkipWithError("the renderer cannot start");
            return false;
        }
        return true;
    }
};

// Draws the world's frame again and again, `step` moving it on between
// frames as in play (clips move on), and reports what a frame took.
void drawFrames(benchmark::State& state, Drawing& drawing, eng::World& world, const std::function<void()>& step) {
    drawing.renderer.draw(world);  // shader variants compile, meshes and pictures are made on first use
    glFinish();
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        step();
        drawing.renderer.draw(world);
        glFinish();  // the frame is done, not only handed to the driver
    }
    // What a frame costs the machine, the rasteriser's threads included: on a
    // loaded machine the frame's time waits for cores, its work does not.
    state.counters["cpu_ms_all_threads"] = (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    const auto& s = drawing.renderer.stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["shapes"] = s.shapes;
    state.counters["triangles"] = s.triangles;
    state.counters["labels"] = s.labels;
    state.counters["shadows"] = s.shadows;
    state.counters["texture_passes"] = s.texturePasses;
    state.counters["ui_triangles"] = s.uiTriangles;
    state.counters["peak_MB"] = peakMegabytes();
}

// A room of our own furnishing at a quality level.
void drawRoom(benchmark::State& state, void (*furnishWorld)(eng::World&), int quality) {
    Drawing drawing;
    eng::World world;
    world.input().setScreen(kWidth, kHeight, 160);
    world.rendering().setQualityLevel(quality);
    furnishWorld(world);
    world.step(eng::Time::kFixedStep);
    if (drawing.open(state)) drawFrames(state, drawing, world, [&] { world.step(eng::Time::kFixedStep); });
}

void BM_DrawBusyRoom(benchmark::State& state) { drawRoom(state, furnish, static_cast<int>(state.range(0))); }
BENCHMARK(BM_DrawBusyRoom)->Arg(5)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_DrawFurnishedRoom(benchmark::State& state) { drawRoom(state, furnishLivingRoom, static_cast<int>(state.range(0))); }
BENCHMARK(BM_DrawFurnishedRoom)->Arg(5)->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond);

// The game itself, as the browser's figures see it: the menu of a first
// launch once its opening is over, and each chapter from its start, at the
// quality level the game sets.
void BM_DrawGame(benchmark::State& state, const char* scene) {
    eng::log::setSink(nullptr);
    std::string why;
    const std::filesystem::path data = host::freshDataFolder("eq_bench_render", why);
    if (data.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    {
        Drawing drawing;
        host::Host game({kContent, data, scene, kWidth, kHeight, 160});
        if (drawing.open(state) && game.start()) {
            for (float t = 0; t < kSettleSeconds; t += eng::Time::kFixedStep) game.frame(eng::Time::kFixedStep);
            drawFrames(state, drawing, game.world(), [&] { game.frame(eng::Time::kFixedStep); });
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK_CAPTURE(BM_DrawGame, Menu, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawGame, House, "House")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawGame, Lab, "Lab")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawGame, School, "School")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawGame, Office, "Office")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawGame, Warehouse, "Warehouse")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawGame, Hospital, "Hospital")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
