#include "Host.h"

#include <unistd.h>

#include <random>

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/ClassRegistry.h"
#include "engine/ContentFolder.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/GameClasses.h"
#include "game/audio/ClipLibrary.h"
#include "game/flow/SaveVisit.h"

namespace host {

std::filesystem::path freshDataFolder(const std::string& program, std::string& why) {
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        why = "no temporary folder (" + ec.message() + "; set TMPDIR to a writable folder)";
        return {};
    }
    // Under the browser compiler every process has the same id, so a random
    // number keeps programs run side by side (the tests) off each other's
    // names; a name another program made and removed meanwhile is only taken.
    const std::string token = std::to_string(std::random_device{}());
    for (int i = 0; i <= 100; ++i) {
        std::string name = program;
        name.append("-").append(std::to_string(::getpid())).append("-").append(token).append("-").append(std::to_string(i));
        const auto candidate = base / name;
        if (std::filesystem::create_directory(candidate, ec)) return candidate;
        if (ec && ec != std::errc::file_exists) {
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

void Host::saveBeforeClose() {
    const eng::RoutineId saving = game::StartSavingBeforeClose();
    // The records apply within a second of a scene's start and the rewards are
    // let run for a few seconds more; past that the wait is broken.
    constexpr float kLongestWait = 10;
    for (float waited = 0; saving && world_.routines().running(saving) && waited < kLongestWait;
         waited += eng::Time::kFixedStep)
        world_.step(eng::Time::kFixedStep);
}

}  // namespace host
