// eq_look CONTENT OUT [SCENE...]: pictures to author by, drawn offscreen (run
// it under xvfb-run).
//
//   OUT/props.png               every template of prefabs/props/ from a three-quarter
//                               view, its name under it
//   OUT/SCENE-ROOM-TURN.png     each room of each scene named, from its camera, at
//                               each quarter turn of the room's rig
//
//   OUT/SCENE-ROOM-TURN-OBJECT.png  the close-up of each focus object a
//                               finger can tap in that view
//
// It also lists each tappable collider that no view of its room and no
// close-up shows at 48 by 48 px of the 1280x720 view or more, with the view
// that shows it most, or what hides it there. Exit status 0, 1 when a scene has
// such a collider, 2 when the content, the window or GL cannot be used.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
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
#include "engine/render/PropStudio.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/FocusObject.h"
#include "game/camera/ViewRig.h"
#include "game/interaction/PlayerController.h"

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

// The prop studio: a camera at a three-quarter view, a fill and a key light,
// and a caption the camera carries under the prop.
struct Studio {
    eng::SceneObject& camera;
    eng::Renderer& caption;

    static Studio build(eng::World& world) {
        using eng::render::PropStudio;
        eng::SceneObject& cam = world.create("Look Camera");
        cam.setTag(eng::Rendering::kMainCameraTag);
        cam.transform().setEulerAngles(PropStudio::kViewAngles);
        cam.add<eng::Camera>();
        eng::SceneObject& fill = world.create("Look Fill");
        auto& ambient = fill.add<eng::Light>();
        ambient.kind = eng::LightKind::Ambient;
        ambient.color = PropStudio::kSky;
        ambient.groundColor = PropStudio::kGround;
        eng::SceneObject& key = world.create("Look Key");
        key.transform().setEulerAngles(PropStudio::kKeyAngles);
        auto& sun = key.add<eng::Light>();
        sun.kind = eng::LightKind::Directional;
        sun.intensity = PropStudio::kKeyIntensity;
        eng::SceneObject& text = world.create("Look Caption", &cam);
        auto& caption = text.add<eng::Renderer>();
        caption.shape = eng::PrimitiveShape::Quad;
        caption.materials = {eng::Material{{0.1f, 0.1f, 0.12f, 1}, {0.1f, 0.1f, 0.12f, 1}}};
        caption.labelColor = {1, 1, 1, 1};
        return {cam, caption};
    }

    // Frames the prop in the middle square of the view as its icon would be,
    // the caption below.
    void frame(const eng::render::PropStudio& studio, const std::string& name) {
        const float size = studio.view.halfView.y, radius = studio.radius;
        camera.get<eng::Camera>()->orthographicSize = size;
        camera.transform().setPosition(studio.view.position);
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
        const std::vector<const eng::SceneObject*> shown(roots.begin(), roots.end());
        if (eng::render::PropStudio::cornersOf(shown).empty()) {
            std::printf("%s draws nothing\n", props[i].c_str());
        } else {
            studio.frame(eng::render::PropStudio::of(shown, kTile), props[i].substr(props[i].rfind('/') + 1));
            if (!target.bind(kWidth, kHeight)) return false;
            renderer.draw(world);
            paste(target.readRgb(), sheet, sheetWidth, static_cast<int>(i) % columns, static_cast<int>(i) / columns);
        }
        world.unloadScene(kStudioScene);
    }
    return save(out / "props.png", sheetWidth, rows * kTile, sheet);
}

// What each tappable collider of a scene shows at best over all the views the
// player has of it (each quarter turn of its room, each close-up), measured by
// rays on a fine grid of the screen, as taps cast them. A collider a finger can
// hit in one of them is fine; a sliver of a far wall seen from the side is not
// a target.
class TapSurvey {
public:
    // Measures the view; returns the focus objects that show enough to be tapped in it.
    std::vector<game::FocusObject*> measure(eng::World& world, const std::string& view) {
        std::vector<game::FocusObject*> reachable;
        eng::Camera* camera = world.rendering().mainCamera();
        if (!camera) return std::printf("%s: no main camera\n", view.c_str()), reachable;
        std::map<const eng::Collider*, int> shown;
        for (int y = kProbeStep / 2; y < kHeight; y += kProbeStep)
            for (int x = kProbeStep / 2; x < kWidth; x += kProbeStep)
                if (auto hit = world.physics().raycast(camera->screenPointToRay({float(x), float(y)})))
                    ++shown[hit->collider];
        for (eng::Collider* c : world.findAll<eng::Collider>()) {
            if (!c->counts() || c->isTrigger) continue;
            // Only what lies in front of the camera and on screen can be tapped at all.
            const eng::Vec3 at = camera->worldToScreenPoint(c->worldShape().center);
            if (at.x < 0 || at.y < 0 || at.x > kWidth || at.y > kHeight) continue;
            const int cells = shown.count(c) ? shown[c] : 0;
            Best& best = best_[c->object().path()];
            if (best.view.empty() || cells > best.cells) {
                best = {view, cells, ""};
                if (cells == 0) {
                    auto hit = world.physics().raycast(camera->screenPointToRay({at.x, at.y}));
                    best.hiddenBy = hit ? hit->collider->object().path() : "nothing it meets";
                }
            }
            if (cells >= kEnough)
                if (auto* focus = c->object().get<game::FocusObject>()) reachable.push_back(focus);
        }
        return reachable;
    }

    // One line for each collider no view shows big enough; their count.
    int report() const {
        int problems = 0;
        for (const auto& [path, best] : best_) {
            if (best.cells >= kEnough) continue;
            ++problems;
            if (best.cells == 0)
                std::printf("%s: %s is hidden by %s\n", best.view.c_str(), path.c_str(), best.hiddenBy.c_str());
            else
                std::printf("%s: %s shows about %d px, less than %dx%d\n", best.view.c_str(), path.c_str(),
                            best.cells * kProbeStep * kProbeStep, kSmallestTap, kSmallestTap);
        }
        return problems;
    }

private:
    static constexpr int kEnough = kSmallestTap * kSmallestTap / (kProbeStep * kProbeStep);
    struct Best {
        std::string view;  // where it shows most
        int cells = 0;
        std::string hiddenBy;  // what the ray at its middle meets there, when nothing of it shows
    };
    std::map<std::string, Best> best_;
};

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

// The close-up a tap on the focus object flies to, drawn and measured as its
// own view; then the camera goes back to the room's view as it was.
bool lookCloser(host::Host& game, eng::render::FrameRenderer& renderer, eng::render::OffscreenTarget& target,
                TapSurvey& taps, game::FocusObject& focus, const std::string& from, const fs::path& out) {
    eng::World& world = game.world();
    eng::Camera* camera = world.rendering().mainCamera();
    if (!camera || !focus.pos) return true;
    eng::Transform& t = camera->object().transform();
    const eng::Vec3 position = t.position();
    const eng::Quat rotation = t.rotation();
    const float size = camera->orthographicSize;
    focus.FocusObj();
    settle(game, 1.2f);
    const std::string view = from + "-" + focus.object().name();
    if (!target.bind(kWidth, kHeight)) return false;
    renderer.draw(world);
    if (!save(out / (view + ".png"), kWidth, kHeight, target.readRgb())) return false;
    taps.measure(world, view);
    if (eng::Collider* own = game::FocusObject::focusCollider.get()) own->enabled = true;
    game::PlayerController::inFocus = 0;
    t.setPosition(position);
    t.setRotation(rotation);
    camera->orthographicSize = size;
    settle(game, 0.1f);
    return true;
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
    TapSurvey taps;
    for (const auto& [room, show] : rooms) {
        show();
        settle(game, 1.5f);
        // The room as the camera sees it: no opening screen or panel over it.
        for (eng::Canvas* canvas : world.findAll<eng::Canvas>()) canvas->object().setActive(false);
        std::set<game::FocusObject*> looked;
        for (int turn = 0; turn < 4; ++turn) {
            const std::string view = scene + "-" + room + "-" + std::to_string(turn * 90);
            if (!target.bind(kWidth, kHeight)) return 2;
            renderer.draw(world);
            if (!save(out / (view + ".png"), kWidth, kHeight, target.readRgb())) return 2;
            for (game::FocusObject* focus : taps.measure(world, view))
                if (looked.insert(focus).second && !lookCloser(game, renderer, target, taps, *focus, view, out)) return 2;
            game::CameraRotation* turner = nullptr;
            for (game::CameraRotation* r : world.findAll<game::CameraRotation>())
                if (r->object().activeInHierarchy()) turner = r;
            if (!turner) break;
            turner->RotateAnimationR();
            settle(game, turner->camSpeedRotation + 0.5f);
        }
    }
    const int problems = taps.report();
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
