// eq_look CONTENT OUT [SCENE...]: pictures to author by, drawn offscreen (run
// it under xvfb-run).
//
//   OUT/props.png               every template of prefabs/props/ from a three-quarter
//                               view, its name under it
//   OUT/SCENE-ROOM-TURN.png     each room of each scene named, from its camera, at
//                               each quarter turn of the room's rig
//
// For every room view it also lists each tappable collider that shows less than
// 48 by 48 px of the 1280x720 view, and each that other colliders hide
// entirely. Exit status 0, 1 when a view has such a collider, 2 when the
// content, the window or GL cannot be used.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Host.h"
#include "PngFile.h"
#include "SdlWindow.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Operations.h"
#include "engine/Physics.h"
#include "engine/RecordStore.h"
#include "engine/Renderer.h"
#include "engine/Rendering.h"
#include "engine/SceneFile.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/ViewRig.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kTile = 240;        // a prop's square on the contact sheet
constexpr int kSheetColumns = 8;
constexpr int kSmallestTap = 48;  // px a side a finger needs
constexpr int kProbeStep = 4;     // px between the rays that measure what shows of a collider
constexpr int kStudioScene = 900; // the load batch a prop is built in, apart from any scene's

using Image = std::vector<std::uint8_t>;

void settle(host::Host& game, float seconds) {
    for (float t = 0; t < seconds; t += eng::Time::kFixedStep) game.frame(eng::Time::kFixedStep);
}

bool save(const fs::path& file, int width, int height, const Image& rgb) {
    std::string why;
    if (desktop::writePng(file, width, height, rgb, why)) return std::printf("picture: %s\n", file.string().c_str()), true;
    std::fprintf(stderr, "eq_look: %s\n", why.c_str());
    return false;
}

// The corners of every renderer's box under the roots, in world space.
std::vector<eng::Vec3> cornersOf(const eng::World& world, const std::vector<eng::SceneObject*>& roots) {
    std::vector<eng::Vec3> corners;
    for (eng::Renderer* r : world.findAll<eng::Renderer>()) {
        const eng::SceneObject* o = &r->object();
        while (o->parent() && std::find(roots.begin(), roots.end(), o) == roots.end()) o = o->parent();
        if (std::find(roots.begin(), roots.end(), o) == roots.end()) continue;
        // Flat shapes and rings have no depth of their size's third axis.
        eng::Vec3 half = r->size * 0.5f;
        if (r->shape == eng::PrimitiveShape::Quad) half.z = 0;
        if (r->shape == eng::PrimitiveShape::Plane) half.y = 0;
        if (r->shape == eng::PrimitiveShape::Torus) half.y = r->rounding;
        for (int i = 0; i < 8; ++i)
            corners.push_back(r->object().transform().transformPoint(
                {(i & 1 ? 1.f : -1.f) * half.x, (i & 2 ? 1.f : -1.f) * half.y, (i & 4 ? 1.f : -1.f) * half.z}));
    }
    return corners;
}

// The prop studio: a camera at a three-quarter view, a fill and a key light,
// and a caption the camera carries under the prop.
struct Studio {
    eng::SceneObject& camera;
    eng::Renderer& caption;

    static Studio build(eng::World& world) {
        eng::SceneObject& cam = world.create("Look Camera");
        cam.setTag(eng::Rendering::kMainCameraTag);
        cam.transform().setEulerAngles({22, -32, 0});
        cam.add<eng::Camera>();
        eng::SceneObject& fill = world.create("Look Fill");
        auto& ambient = fill.add<eng::Light>();
        ambient.kind = eng::LightKind::Ambient;
        ambient.color = {0.55f, 0.55f, 0.58f, 1};
        ambient.groundColor = {0.3f, 0.28f, 0.26f, 1};
        eng::SceneObject& key = world.create("Look Key");
        key.transform().setEulerAngles({45, -60, 0});
        auto& sun = key.add<eng::Light>();
        sun.kind = eng::LightKind::Directional;
        sun.intensity = 0.7f;
        eng::SceneObject& text = world.create("Look Caption", &cam);
        auto& caption = text.add<eng::Renderer>();
        caption.shape = eng::PrimitiveShape::Quad;
        caption.materials = {eng::Material{{0.1f, 0.1f, 0.12f, 1}, {0.1f, 0.1f, 0.12f, 1}}};
        caption.labelColor = {1, 1, 1, 1};
        return {cam, caption};
    }

    // Frames the corners in the middle square of the view, the caption below.
    void frame(const std::vector<eng::Vec3>& corners, const std::string& name) {
        eng::Vec3 low = corners.front(), high = corners.front();
        for (eng::Vec3 c : corners) {
            low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
            high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
        }
        const eng::Vec3 middle = (low + high) * 0.5f;
        const float radius = std::max(0.05f, (high - low).length() * 0.5f);
        const float size = radius * 1.3f;
        camera.get<eng::Camera>()->orthographicSize = size;
        camera.transform().setPosition(middle - camera.transform().forward() * (radius * 4 + 2));
        caption.object().transform().setLocalPosition({0, -size * 0.86f, radius * 2});
        caption.size = {size * 2, size * 0.22f, 1};
        caption.label = name;
        caption.labelSize = size * 0.14f;
    }
};

// The middle kHeight square of a frame, shrunk into a tile of the sheet.
void paste(const Image& frame, Image& sheet, int sheetWidth, int column, int row) {
    const int scale = kHeight / kTile, left = (kWidth - kHeight) / 2;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        sum += frame[((y * scale + dy) * kWidth + left + x * scale + dx) * 3 + ch];
                sheet[((row * kTile + y) * sheetWidth + column * kTile + x) * 3 + ch] =
                    static_cast<std::uint8_t>(sum / (scale * scale));
            }
}

bool contactSheet(host::Host& game, eng::render::FrameRenderer& renderer, eng::render::OffscreenTarget& target,
                  const fs::path& content, const fs::path& out) {
    eng::World& world = game.world();
    std::vector<std::string> props;
    if (fs::is_directory(content / "prefabs/props"))
        for (const auto& entry : fs::recursive_directory_iterator(content / "prefabs/props"))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                props.push_back(entry.path().lexically_relative(content / "prefabs").replace_extension().generic_string());
    std::sort(props.begin(), props.end());
    if (props.empty()) return std::printf("no templates under %s\n", (content / "prefabs/props").string().c_str()), true;

    // The scene the host opened on goes dark; only the studio and one prop show.
    for (eng::SceneObject* root : world.roots()) root->setActive(false);
    Studio studio = Studio::build(world);
    eng::RecordStore records(eng::ContentFolder(content), [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); });
    const int columns = std::min<int>(kSheetColumns, static_cast<int>(props.size()));
    const int rows = (static_cast<int>(props.size()) + columns - 1) / columns;
    const int sheetWidth = columns * kTile;
    Image sheet(static_cast<std::size_t>(sheetWidth) * rows * kTile * 3, 40);
    for (std::size_t i = 0; i < props.size(); ++i) {
        eng::SceneFile file(records, [&](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); });
        if (!file.readPrefab(props[i])) continue;
        while (file.expandNext()) {}
        world.beginLoad(kStudioScene);
        const std::vector<eng::SceneObject*> roots = file.build(world);
        world.endLoad();
        settle(game, 0.1f);
        const std::vector<eng::Vec3> corners = cornersOf(world, roots);
        if (corners.empty()) {
            std::printf("%s draws nothing\n", props[i].c_str());
        } else {
            studio.frame(corners, props[i].substr(props[i].find('/') + 1));
            if (!target.bind(kWidth, kHeight)) return false;
            renderer.draw(world);
            paste(target.readRgb(), sheet, sheetWidth, static_cast<int>(i) % columns, static_cast<int>(i) / columns);
        }
        world.unloadScene(kStudioScene);
    }
    return save(out / "props.png", sheetWidth, rows * kTile, sheet);
}

// The tappable colliders of a view that are too small to hit or hidden, one
// line each. What shows of a collider is measured by rays on a fine grid of
// the screen, as taps cast them.
int reportTaps(eng::World& world, const std::string& view) {
    eng::Camera* camera = world.rendering().mainCamera();
    if (!camera) return std::printf("%s: no main camera\n", view.c_str()), 1;
    std::map<const eng::Collider*, int> shown;
    for (int y = kProbeStep / 2; y < kHeight; y += kProbeStep)
        for (int x = kProbeStep / 2; x < kWidth; x += kProbeStep)
            if (auto hit = world.physics().raycast(camera->screenPointToRay({float(x), float(y)})))
                ++shown[hit->collider];
    int problems = 0;
    const int enough = kSmallestTap * kSmallestTap / (kProbeStep * kProbeStep);
    for (eng::Collider* c : world.findAll<eng::Collider>()) {
        if (!c->counts() || c->isTrigger) continue;
        // Only what lies in front of the camera and on screen can be tapped at all.
        const eng::Vec3 at = camera->worldToScreenPoint(c->worldShape().center);
        if (at.x < 0 || at.y < 0 || at.x > kWidth || at.y > kHeight) continue;
        const int cells = shown.count(c) ? shown[c] : 0;
        if (cells >= enough) continue;
        ++problems;
        if (cells == 0) {
            auto hit = world.physics().raycast(camera->screenPointToRay({at.x, at.y}));
            std::printf("%s: %s is hidden by %s\n", view.c_str(), c->object().path().c_str(),
                        hit ? hit->collider->object().path().c_str() : "nothing it meets");
        } else {
            std::printf("%s: %s shows about %d px, less than %dx%d\n", view.c_str(), c->object().path().c_str(),
                        cells * kProbeStep * kProbeStep, kSmallestTap, kSmallestTap);
        }
    }
    return problems;
}

// Every room of the scene and how to show it: the chapter rigs' views
// ("LivingRoomCamera", the map's aside), framed as the rig frames them, or a
// rig's room switches where it has them, else each room that turns (holds a
// CameraRotation), shown alone.
struct RoomView {
    std::string name;
    std::function<void()> show;
};

std::vector<RoomView> roomViews(eng::World& world) {
    std::vector<RoomView> out;
    for (game::ViewRig* rig : world.findAll<game::ViewRig>())
        for (std::size_t i = 0; i < rig->viewCount(); ++i)
            out.push_back({std::string(rig->viewName(i)), [rig, i] { rig->showViewAt(i); }});
    if (!out.empty()) return out;
    for (game::ViewRig* rig : world.findAll<game::ViewRig>())
        if (const eng::OperationTable* ops = rig->operations())
            for (const std::string& name : ops->names())
                if (name.ends_with("Camera") && name != "MapCamera")
                    out.push_back({name, [rig, ops, name] { ops->find(name)->run(*rig, 0); }});
    if (!out.empty()) return out;
    std::vector<eng::SceneObject*> rooms;
    for (game::CameraRotation* turner : world.findAll<game::CameraRotation>())
        if (eng::SceneObject* room = turner->object().parent()) rooms.push_back(room);
    for (eng::SceneObject* room : rooms)
        out.push_back({room->name(), [room, rooms] {
                           for (eng::SceneObject* other : rooms) other->setActive(other == room);
                       }});
    return out;
}

int lookAtScene(const host::HostOptions& base, const std::string& scene, const fs::path& out) {
    host::HostOptions options = base;
    options.startScene = scene;
    host::Host game(options);
    eng::render::FrameRenderer renderer;
    eng::render::OffscreenTarget target;
    if (!renderer.start(options.content) || !game.start()) return 2;
    eng::World& world = game.world();
    settle(game, 1);
    std::vector<RoomView> rooms = roomViews(world);
    if (rooms.empty()) rooms.push_back({"View", [] {}});
    int problems = 0;
    for (const auto& [room, show] : rooms) {
        show();
        settle(game, 1.5f);
        // The room as the camera sees it: no opening screen or panel over it.
        for (eng::Canvas* canvas : world.findAll<eng::Canvas>()) canvas->object().setActive(false);
        for (int turn = 0; turn < 4; ++turn) {
            const std::string view = scene + "-" + room + "-" + std::to_string(turn * 90);
            if (!target.bind(kWidth, kHeight)) return 2;
            renderer.draw(world);
            if (!save(out / (view + ".png"), kWidth, kHeight, target.readRgb())) return 2;
            problems += reportTaps(world, view);
            game::CameraRotation* turner = nullptr;
            for (game::CameraRotation* r : world.findAll<game::CameraRotation>())
                if (r->object().activeInHierarchy()) turner = r;
            if (!turner) break;
            turner->RotateAnimationR();
            settle(game, turner->camSpeedRotation + 0.5f);
        }
    }
    return problems > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: eq_look CONTENT OUT [SCENE...]\n");
        return 2;
    }
    host::HostOptions options;
    options.content = argv[1];
    const fs::path out = argv[2];
    std::string why;
    options.dataFolder = host::freshDataFolder("eq_look", why);
    if (options.dataFolder.empty()) return std::fprintf(stderr, "eq_look: %s\n", why.c_str()), 2;
    std::error_code ec;
    fs::create_directories(out, ec);
    desktop::SdlWindow window;
    if (!window.open("eq_look", kWidth, kHeight, true, why)) return std::fprintf(stderr, "eq_look: %s\n", why.c_str()), 2;

    int status = 0;
    {
        host::Host game(options);
        eng::render::FrameRenderer renderer;
        eng::render::OffscreenTarget target;
        if (!renderer.start(options.content) || !game.start()) return 2;
        if (!contactSheet(game, renderer, target, options.content, out)) status = 2;
    }
    for (int i = 3; i < argc && status != 2; ++i) status = std::max(status, lookAtScene(options, argv[i], out));
    fs::remove_all(options.dataFolder, ec);
    return status;
}
