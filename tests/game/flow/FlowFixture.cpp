/*
 * Builds and tears down the headless game that the flow tests play. SetUp empties a data folder
 * named after the test; coldStart then makes a new host and runner over that folder, so saves last
 * from one cold start to the next but not from one test run to the next. The host and runner are
 * null until coldStart has run, so a test calls it before it touches the world, an object or the
 * runner.
 */
#include "FlowFixture.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/audio/ChangeGraphics.h"
#include "game/camera/CameraChangeMenu.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/SetWallsPos.h"
#include "game/flow/ChangeChapter.h"
#include "game/flow/GameStart.h"
#include "game/flow/SelectChapter.h"
#include "game/hints/AdManager.h"
#include "game/hints/LocalAdService.h"
#include "game/interaction/PlayerController.h"
#include "game/save/SerializationManager.h"
#include "game/story/UIDialogue.h"

namespace flow_test {

void RecordingOnline::unlockAchievement(std::string_view chapter) {
    calls.push_back("unlock " + std::string(chapter));
    // Looked up during the call itself, so a test can tell whether the record was written before
    // or after the unlock.
    savedAtCall.push_back(std::filesystem::exists(game::SerializationManager::savePath(watchedSave)));
}

void FlowPlay::SetUp() {
    data = std::filesystem::path(testing::TempDir()) /
           ("flow-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(data);
    game::LocalAdService::instance().failLoads = false;
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

void FlowPlay::TearDown() {
    // The runner is built on the host, so it has to go first.
    runner.reset();
    host.reset();
    // The recorder is a member of this fixture, so the pointer to it must not outlast the test.
    game::setOnlineCalls(nullptr);
    std::filesystem::remove_all(data);
}

void FlowPlay::coldStart(const char* scene, int width, int height) {
    runner.reset();
    host.reset();
    using game::PlayerController;
    // These statics outlive the host; without the resets, values from an earlier start would leak
    // into the new one.
    PlayerController::playerClickOn = true;
    PlayerController::inFocus = 0;
    PlayerController::inDialogue = 0;
    PlayerController::camPosBeforeHit = {};
    PlayerController::camRotBeforeHit = {};
    PlayerController::camOrthoBeforeHit = 0;
    game::CameraRotation::CameraRotationScript = true;
    game::SetWallsPos::wallAnimation = 1;
    game::CameraChangeMenu::once = 0;
    game::GameStart::onceDone = 0;
    game::SelectChapter::localNextChapter = 1;
    game::ChangeChapter::reviewStart = 0;
    game::ChangeGraphics::fixedQuality = 3;
    game::AdManager::failedLoads = 0;
    game::UIDialogue::spriteNumber = 3;
    host = std::make_unique<host::Host>(host::HostOptions{kFixtures, data, scene, width, height, 160});
    game::setOnlineCalls(&online);  // in place of the host's own, which it installs as it is made
    ASSERT_TRUE(host->start());
    runner = std::make_unique<runner::Runner>(*host, trace);
}

// Running out of time is not reported, so callers check the active scene afterwards.
float FlowPlay::waitForScene(const std::string& name, float seconds) {
    const double from = now();
    while (world().scenes().activeSceneName() != name && now() - from < seconds) runner->frames(1);
    return static_cast<float>(now() - from);
}

eng::SceneObject& FlowPlay::obj(const std::string& nameOrPath) {
    eng::SceneObject* o = nameOrPath.starts_with('/') ? world().findByPath(nameOrPath) : world().findByName(nameOrPath);
    if (!o) throw std::runtime_error("no object " + nameOrPath);
    return *o;
}

bool FlowPlay::saved(const std::string& saveName) const {
    return std::filesystem::exists(game::SerializationManager::savePath(saveName));
}

}  // namespace flow_test
