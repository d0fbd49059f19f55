#pragma once
// The fixture menu (fixtures/scenes/Menu.json) run by a host with the local
// online services, each case in a data folder of its own, as a fresh install.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "Host.h"
#include "Runner.h"
#include "TestFolders.h"
#include "game/GameClasses.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "game/flow/ChangeChapter.h"
#include "game/online/Achievments.h"
#include "game/online/DatabaseManager.h"
#include "game/online/LocalCloudServices.h"
#include "game/online/PlayGameServices.h"
#include "game/online/ReviewUI.h"

namespace onlineplay {

inline const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/online/fixtures";

// One run of the game: what a new process starts with.
struct GameRun {
    explicit GameRun(const std::filesystem::path& data)
        : game(host::HostOptions{kFixtures, data, "", 1280, 720, 160}), runner(game, trace) {}
    host::Host game;
    std::ostringstream trace;
    runner::Runner runner;
};

struct OnlineMenu : testing::Test {
    void SetUp() override {
        eng::log::clearCaptured();
        eng::log::setSink(nullptr);
        game::registerGameClasses(eng::ClassRegistry::instance());
        data = testsupport::freshDataFolder("online");
    }

    // A new run: class-wide values as a new process has them, the same data folder.
    GameRun& restart() {
        run.reset();
        game::PlayGameServices::chapterSelected = 0;
        game::DatabaseManager::CloudUserId.set("");
        game::ReviewUI::reviewAskDone = 0;
        game::Achievments::registeredIdentifiers.reset();
        game::online::LocalStoreReview::failRequests = false;
        run = std::make_unique<GameRun>(data);
        return *run;
    }
    GameRun& start() {
        restart();
        EXPECT_TRUE(run->game.start());
        return *run;
    }

    void play(const std::string& line) { ASSERT_EQ(run->runner.runLine(line), "") << line << "\n" << run->trace.str(); }
    eng::World& world() { return run->game.world(); }
    game::online::LocalOnline& online() { return run->game.online(); }
    template <typename T>
    T& component(const char* object) {
        eng::SceneObject* found = world().findByName(object);
        EXPECT_NE(found, nullptr) << object;
        T* c = found ? found->get<T>() : nullptr;
        if (!c) throw std::runtime_error(std::string("no such component on ") + object);
        return *c;
    }
    // What the last chapter end reported, as the review question reads it.
    static void setReviewStart(int chapter) { game::ChangeChapter::reviewStart = chapter; }
    // Taps the chapter's car named `car` and plays on until the menu has
    // started again: the car's wait, the curtain's, and the load.
    void endChapterBy(const std::string& car) {
        play("scene Chapter");
        play("tap \"" + car + "\"");
        for (int frame = 0; frame < 10 * 60 && world().scenes().activeSceneName() != "Menu"; ++frame) play("frames 1");
        play("expect scene Menu");
        play("frames 1");
    }
    static bool logged(const std::string& text) {
        return eng::log::contains(text, eng::LogLevel::Info) || eng::log::contains(text, eng::LogLevel::Warning) ||
               eng::log::contains(text, eng::LogLevel::Error);
    }

    std::filesystem::path data;
    std::unique_ptr<GameRun> run;
};

}  // namespace onlineplay
