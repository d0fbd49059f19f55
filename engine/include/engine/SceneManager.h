#pragma once
// The build list of scenes, and loading them, at once or in the background.
//
// content/build.json lists the scene files in build order; index 0 is the menu,
// and a scene's name is its file's name without ".json":
//
//     { "scenes": ["scenes/Menu.json", "scenes/House.json", "scenes/Lab.json"] }
//
// load() and loadAsync() only ask: the work happens in the world frame's
// scene-load step, so a scene is never torn down in the middle of a
// behaviour's call. A load goes
// in stages, one a frame: the scene file is read, then its templates are
// expanded, a share of the top-level objects each frame, while progress climbs
// to 0.9. There it waits until allowSceneActivation is true; activation then
// destroys the old scene's objects (all but those kept across loads), creates
// the new scene's objects in one load batch, so every behaviour is set up before
// any starts, and ends the operation with progress 1. load() does every stage in
// one step. Loads are worked on one at a time, in the order asked; a scene that
// cannot be read logs why, its operation ends, and the old scene stays.
//
// A host asks for load(0) before its first frame: the menu is there after it.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentFolder.h"

namespace eng {

class RecordStore;
class SceneFile;
class World;

class SceneLoadOperation {
public:
    SceneLoadOperation(int scene, bool immediate);
    ~SceneLoadOperation();
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false, a load that has reached 0.9 holds there and the old scene stays.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int scene_;
    bool immediate_;
    float progress_ = 0;
    bool done_ = false;
    std::unique_ptr<SceneFile> file_;
};

class SceneManager {
public:
    // A background load expands its templates over this many frames, however
    // large the scene, so it reaches 0.9 a few frames after it was asked for.
    static constexpr std::size_t kExpandFrames = 3;

    explicit SceneManager(World& world);
    ~SceneManager();

    // Reads the build list of a content folder. Once per run, before the first
    // load: records read from the folder live as long as the world. False, with
    // the problems logged, when the build list is missing or broken.
    bool useContent(const std::filesystem::path& folder);
    // The scene files that build.json lists, in build order. Every problem is
    // reported; an unusable entry stays in the list as "", so later indices
    // keep their place.
    static std::vector<std::string> readBuildList(const ContentFolder& content, const ContentReport& report);

    // An unknown index or name logs an error and changes nothing; its operation
    // is done at once.
    void load(int index);
    void load(std::string_view name);
    std::shared_ptr<SceneLoadOperation> loadAsync(int index);
    std::shared_ptr<SceneLoadOperation> loadAsync(std::string_view name);

    // The scene loaded last: objects created outside a load belong to it. -1 and
    // "" before the first load.
    int activeSceneIndex() const { return activeScene_; }
    const std::string& activeSceneName() const;

    // The content's records, for behaviours that find theirs by name at run
    // time; null before useContent.
    RecordStore* records() const { return records_.get(); }

    // Whether a load asked for has not yet activated (or failed).
    bool loading() const { return !queue_.empty(); }

    // The world frame's scene-load step.
    void step();

private:
    struct Scene {
        std::string name;
        std::string file;
    };
    int indexOf(std::string_view name) const;
    std::shared_ptr<SceneLoadOperation> request(int index, bool immediate);
    std::shared_ptr<SceneLoadOperation> request(std::string_view name, bool immediate);
    bool advance(SceneLoadOperation& op);
    void activate(SceneLoadOperation& op);

    World& world_;
    std::unique_ptr<RecordStore> records_;
    std::vector<Scene> scenes_;
    std::deque<std::shared_ptr<SceneLoadOperation>> queue_;
    int activeScene_ = -1;
};

}  // namespace eng
