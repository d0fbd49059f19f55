/*
 * Keeps the list of scenes named in build.json and loads them one at a time through a queue. A
 * request by index or name gives back an operation object to watch, while step() works on the
 * front of the queue: it reads the scene file, expands its objects in shares and then swaps the
 * active scene in the world. Requests are refused until useContent() has filled the list, so the
 * record store exists by the time a scene file is read.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/RecordStore.h"
#include "engine/SceneFile.h"
#include "engine/World.h"

namespace eng {
namespace {

void logError(const std::string& message) { log::error(message); }

}  // namespace

SceneLoadOperation::SceneLoadOperation(int scene, bool immediate) : scene_(scene), immediate_(immediate) {}
SceneLoadOperation::~SceneLoadOperation() = default;

SceneManager::SceneManager(World& world) : world_(world) {}
SceneManager::~SceneManager() = default;

// The result has one entry for each item of the "scenes" array, blank where the item can't be
// used, so that a position in it remains the build index. For example ["scenes/A.json", 5,
// "scenes/B.json"] gives three entries, with B still at index 2.
std::vector<std::string> SceneManager::readBuildList(const ContentFolder& content, const ContentReport& report) {
    const std::string file = content.display("build.json");
    std::vector<std::string> out;
    auto json = content.readJson("build.json", report);
    if (!json) return out;
    if (!json->is_object() || !json->contains("scenes") || !(*json)["scenes"].is_array()) {
        report(file + ": expected { \"scenes\": [\"scenes/Menu.json\", ...] }");
        return out;
    }
    std::vector<std::string> names;
    for (const auto& entry : (*json)["scenes"]) {
        // Read before the placeholder is added, so the size equals the zero-based position of this
        // item.
        const std::string where = file + ": scenes: item " + std::to_string(out.size());
        out.emplace_back();
        if (!entry.is_string()) {
            report(where + ": expected the path of a scene file, found " + detail::jsonKind(entry));
            continue;
        }
        const std::string scene = entry.get<std::string>();
        const auto path = content.file(scene);
        if (!path) {
            report(where + ": \"" + scene + "\" is not a path inside the content folder");
            continue;
        }
        // A missing file or a repeated name is reported but the item keeps its path; just a
        // non-string or a path outside the folder leaves it blank.
        if (!std::filesystem::is_regular_file(*path)) report(where + ": no such file " + content.display(scene));
        const std::string name = std::filesystem::path(scene).stem().string();
        if (std::find(names.begin(), names.end(), name) != names.end())
            report(where + ": a second scene named \"" + name + "\"");
        names.push_back(name);
        out.back() = scene;
    }
    if (out.empty()) report(file + ": the build list is empty");
    return out;
}

bool SceneManager::useContent(const std::filesystem::path& folder) {
    if (records_) {
        log::error("The content folder is already set: records read from it live as long as the world");
        return false;
    }
    ContentFolder content(folder);
    records_ = std::make_unique<RecordStore>(content, logError);
    // Any report about the build list clears this, so the result can be false while the scenes
    // that were listed are still registered.
    bool ok = true;
    for (const std::string& file : readBuildList(content, [&ok](const std::string& m) {
             ok = false;
             log::error(m);
         }))
        scenes_.push_back({file.empty() ? "" : std::filesystem::path(file).stem().string(), file});
    return ok && !scenes_.empty();
}

// Blank names belong to unusable build items and must not match, hence the test for an empty name.
// With duplicate names the lowest index wins.
int SceneManager::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (!name.empty() && scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::activeSceneName() const {
    // Gives the returned reference something to refer to while no scene is active.
    static const std::string none;
    return activeScene_ >= 0 ? scenes_[static_cast<std::size_t>(activeScene_)].name : none;
}

// The result is never null: an index out of range gives an operation that is already done, so a
// caller waiting on it doesn't wait forever.
std::shared_ptr<SceneLoadOperation> SceneManager::request(int index, bool immediate) {
    auto op = std::make_shared<SceneLoadOperation>(index, immediate);
    if (index < 0 || index >= static_cast<int>(scenes_.size())) {
        log::error("No scene at build index " + std::to_string(index) + " (the build list has " +
                   std::to_string(scenes_.size()) + ")");
        op->done_ = true;
    } else {
        queue_.push_back(op);
    }
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::request(std::string_view name, bool immediate) {
    const int index = indexOf(name);
    if (index >= 0) return request(index, immediate);
    log::error("No scene named \"" + std::string(name) + "\" in the build list");
    auto op = std::make_shared<SceneLoadOperation>(-1, immediate);
    op->done_ = true;
    return op;
}

void SceneManager::load(int index) { request(index, true); }
void SceneManager::load(std::string_view name) { request(name, true); }
std::shared_ptr<SceneLoadOperation> SceneManager::loadAsync(int index) { return request(index, false); }
std::shared_ptr<SceneLoadOperation> SceneManager::loadAsync(std::string_view name) { return request(name, false); }

// Does one share of the loading. The first call creates and reads the file, later calls expand
// objects, and false means the file couldn't be read.
bool SceneManager::advance(SceneLoadOperation& op) {
    if (!op.file_) {
        op.file_ = std::make_unique<SceneFile>(*records_, logError);
        if (!op.file_->read(scenes_[static_cast<std::size_t>(op.scene_)].file)) return false;
    } else {
        // Rounded up so that expansion takes at most kExpandFrames calls. If that were 10, a scene
        // of 25 objects would get (25 + 9) / 10 = 3 a call and finish on the ninth.
        const std::size_t share = (op.file_->objectCount() + kExpandFrames - 1) / kExpandFrames;
        for (std::size_t i = 0; i < share; ++i) op.file_->expandNext();
    }
    // Reading the file counts as one unit beside the objects. With none of 9 objects expanded,
    // progress is 0.9 * 1 / 10 = 0.09.
    const auto total = static_cast<float>(1 + op.file_->objectCount());
    const auto done = static_cast<float>(1 + op.file_->expandedCount());
    // Exactly 0.9 once every object is expanded: callers wait for that value,
    // and 0.9f * n / n can round just below it.
    op.progress_ = done == total ? 0.9f : 0.9f * done / total;
    return true;
}

void SceneManager::step() {
    if (queue_.empty()) return;
    // A copy of the pointer, because pop_front() below may drop the last other reference to the
    // operation.
    std::shared_ptr<SceneLoadOperation> op = queue_.front();
    const auto ready = [&] { return op->file_ && op->file_->expandedCount() == op->file_->objectCount(); };
    bool readable = true;
    // An immediate operation runs through reading and expansion within this one call; the others
    // advance once per step.
    do {
        if (!ready()) readable = advance(*op);
    } while (readable && op->immediate_ && !ready());
    // A scene that can't be read ends its operation as done and leaves the world and the active
    // scene as they were.
    if (!readable) {
        op->file_.reset();
        op->done_ = true;
        queue_.pop_front();
        return;
    }
    // A finished operation whose activation is held back stays at the front, so everything queued
    // behind it waits too, immediate loads included.
    if (ready() && (op->allowSceneActivation || op->immediate_)) {
        queue_.pop_front();
        activate(*op);
    }
}

// The old scene is unloaded while activeScene_ still holds its index, and building happens between
// beginLoad() and endLoad().
void SceneManager::activate(SceneLoadOperation& op) {
    world_.unloadScene(activeScene_);
    world_.beginLoad(op.scene_);
    op.file_->build(world_);
    // Set before the batch wakes, so objects that set-up code creates join the new scene.
    activeScene_ = op.scene_;
    world_.endLoad();
    op.file_.reset();
    op.progress_ = 1;
    op.done_ = true;
}

}  // namespace eng
