#include "Host.h"

#include <unistd.h>

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/ClassRegistry.h"
#include "engine/ContentFolder.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/GameClasses.h"
#include "game/audio/ClipLibrary.h"

namespace host {

std::filesystem::path freshDataFolder(const std::string& program, std::string& why) {
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        why = "no temporary folder (" + ec.message() + "; set TMPDIR to a writable folder)";
        return {};
    }
    for (int i = 0; i <= 100; ++i) {
        std::string name = program;
        name.append("-").append(std::to_string(::getpid())).append("-").append(std::to_string(i));
        const auto candidate = base / name;
        if (std::filesystem::create_directory(candidate, ec)) return candidate;
        if (ec) {
            why = "cannot make a folder in " + base.string() + " (" + ec.message() + ")";
            return {};
        }
    }
    why = "every folder name tried in " + base.string() + " is taken";
    return {};
}

Host::Host(HostOptions options) : options_(std::move(options)) {
    if (!options_.dataFolder.empty()) eng::app::setPersistentDataPath(options_.dataFolder);
    online_ = std::make_unique<game::online::LocalOnline>(eng::app::persistentDataPath());
    game::online::setServices(&online_->services());
    game::setOnlineCalls(&onlineCalls_);
    game::registerGameClasses(eng::ClassRegistry::instance());
    game::setUpWorld(world_);
    world_.input().setScreen(options_.screenWidth, options_.screenHeight, options_.dotsPerInch);
}

Host::~Host() {
    game::setOnlineCalls(nullptr);
    game::online::setServices(nullptr);
}

bool Host::start() {
    eng::SceneManager& scenes = world_.scenes();
    if (!scenes.useContent(options_.content)) return false;
    eng::app::setContentFolder(options_.content);
    const eng::ContentFolder content(options_.content);
    game::ClipLibrary(content).loadInto(world_.audio(), [](const std::string& m) { eng::log::error(m); });
    auto op = options_.startScene.empty() ? scenes.loadAsync(0) : scenes.loadAsync(options_.startScene);
    // A scene is running a few frames after it is asked for; an unusable one ends its load at once.
    constexpr int kPatienceFrames = 600;
    for (int i = 0; i < kPatienceFrames && !op->isDone(); ++i) frame(eng::Time::kFixedStep);
    if (scenes.activeSceneIndex() < 0) {
        eng::log::error("No scene could be started from " + options_.content.string());
        return false;
    }
    frame(eng::Time::kFixedStep);  // its behaviours start
    return true;
}

void Host::frame(float deltaTime) {
    if (platform_) platform_->readInput(world_.input());
    world_.step(deltaTime);
    if (platform_) platform_->draw(world_);
    world_.audio().updateOutput();
}

}  // namespace host
