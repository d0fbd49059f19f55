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
#include "engine/ClassValues.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/online/DatabaseManager.h"
#include "game/online/LocalCloudServices.h"
#include "game/online/PlayGameServices.h"
#include "game/online/ReviewUI.h"

namespace onlineplay {

inline const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/online/fixtures";

// The chapter end's value, until the flow registers its own.
inline int reviewStartStandIn = 0;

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
        // The flow's own value serves once it is registered; until then a stand-in.
        game::registerGameClasses(eng::ClassRegistry::instance());
        if (!eng::ClassValues::instance().read(game::ReviewUI::kReviewStartValue))
            eng::ClassValues::instance().add(game::ReviewUI::kReviewStartValue, &reviewStartStandIn);
        data = testsupport::freshDataFolder("online");
    }

    // A new run: class-wide values as a new process has them, the same data folder.
    GameRun& restart() {
        run.reset();
        game::PlayGameServices::chapterSelected = 0;
        game::DatabaseManager::CloudUserId.set("");
        game::ReviewUI::reviewAskDone = 0;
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
    static void setReviewStart(int chapter) {
        eng::ClassValues::instance().write(game::ReviewUI::kReviewStartValue, std::to_string(chapter));
    }
    static std::string reviewStart() {
        return eng::ClassValues::instance().read(game::ReviewUI::kReviewStartValue).value_or("unregistered");
    }
    static bool logged(const std::string& text) {
        return eng::log::contains(text, eng::LogLevel::Info) || eng::log::contains(text, eng::LogLevel::Warning) ||
               eng::log::contains(text, eng::LogLevel::Error);
    }

    std::filesystem::path data;
    std::unique_ptr<GameRun> run;
};

}  // namespace onlineplay
