// Back to the menu from the rewards fixture, played through the runner: what
// the yes button saves, and when; and the same save when the window closes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <variant>

#include "Host.h"
#include "Runner.h"
#include "TestFolders.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/save/SerializationManager.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/fixtures";

// The fixture chapter with the rewards fixture laid over it, as the runner tests assemble it.
std::filesystem::path rewardsContent() {
    const auto folder = testsupport::freshDataFolder("rewards-content");
    const auto overwrite = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(kFixtures / "chapter", folder, overwrite);
    std::filesystem::copy(kFixtures / "rewards", folder, overwrite);
    return folder;
}

bool sameRotation(eng::Quat a, eng::Quat b) {
    return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 0.9999f;
}

struct BackToMenu : testing::Test {
    const std::filesystem::path data = testsupport::freshDataFolder("rewards-data");
    host::Host game{host::HostOptions{rewardsContent(), data, "Rewards"}};
    std::ostringstream trace;
    runner::Runner runner{game, trace};

    void SetUp() override {
        eng::log::clearCaptured();
        ASSERT_TRUE(game.start());
    }
    bool play(std::string_view script) {
        const bool held = runner.run(script, "script");
        EXPECT_TRUE(held) << trace.str();
        return held;
    }
    eng::SceneObject& object(std::string_view path) {
        eng::SceneObject* o = game.world().findByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    std::optional<game::SaveData> savedObjects() {
        auto loaded = game::SerializationManager::Load(game::SerializationManager::savePath("RewardsObjects"));
        if (!loaded) return std::nullopt;
        if (auto* data = std::get_if<game::SaveData>(&*loaded)) return *data;
        return std::nullopt;
    }
};

// The cupboard's door is opened and left: its room is hidden when the save is
// taken, and it turns under a turned parent. Nothing is written while its swing
// plays; then the record holds the open door, which comes back exactly, still
// hidden with its room.
constexpr const char* kDoorLeftSwinging = R"(
        tap HouseOutsideToLiving
        wait 1
        tap "Cupboard Door"
        wait 0.3
        tap HouseLivingToOutside
)";

TEST_F(BackToMenu, TheSaveWaitsForTheRewardAndKeepsHiddenTurnedObjectsExactly) {
    ASSERT_TRUE(play(kDoorLeftSwinging));
    ASSERT_TRUE(play(R"(
        press "Back Button"
        wait 0.3
        press "Yes Button"
        expect value PlayerController.playerClickOn false
    )"));
    EXPECT_FALSE(savedObjects()) << "saved while the door still swings";
    const eng::Quat open = object("/LivingRoomFbx/Cupboard").transform().rotation() * eng::Quat::euler({0, 90, 0});
    ASSERT_TRUE(play("wait 5.7\nexpect scene Menu")) << "the wait for the door, then the curtain's";
    auto saved = savedObjects();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->objects.size(), 7u);
    EXPECT_EQ(saved->objects[5].name, "Cupboard Door");
    EXPECT_TRUE(sameRotation(saved->objects[5].rotation, open)) << "the door's turn in the world, parent included";
    EXPECT_FALSE(saved->objects[5].collider) << "a door opened once takes no second tap";
    EXPECT_TRUE(saved->objects[6].active) << "the shelf is on, though its room was hidden";
    EXPECT_TRUE(std::filesystem::exists(game::SerializationManager::savePath("RewardsScript")));

    ASSERT_TRUE(play("scene Rewards\nwait 0.5\nexpect inactive LivingRoomFbx"));
    EXPECT_TRUE(sameRotation(object("/LivingRoomFbx/Cupboard/Cupboard Door").transform().localRotation(),
                             eng::Quat::euler({0, 90, 0})));
    EXPECT_TRUE(object("/LivingRoomFbx/Cupboard/Cupboard Shelf").activeSelf());
}

// A reward longer than the wait's bound does not hold the player: after 3 s the
// records are written as they are, and the log says why.
// The reader takes the card: a reward of 5 s.
constexpr const char* kCardRead = R"(
        tap Card
        tap HouseOutsideToLiving
        wait 1
        press "Slot 0"
        tap "Solution Fingerprint"
)";

TEST_F(BackToMenu, TheWaitForARewardIsBounded) {
    ASSERT_TRUE(play(kCardRead));
    ASSERT_TRUE(play(R"(
        press "Back Button"
        wait 0.3
        press "Yes Button"
        wait 2.9
    )"));
    EXPECT_FALSE(savedObjects());
    ASSERT_TRUE(play("wait 4.5\nexpect scene Menu")) << "the bound, then the curtain's wait";
    EXPECT_TRUE(eng::log::contains("Scene routines still run after 3 s; going on without them", eng::LogLevel::Warning));
    auto saved = savedObjects();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->objects[2].active) << "the reader's light is on";
    EXPECT_FALSE(saved->objects[4].active) << "its door had not opened yet";
}

// Closing the window is leaving the visit: the host lets the reward playing
// end, then writes both records, as the yes button would.
using ClosingTheWindow = BackToMenu;

TEST_F(ClosingTheWindow, SavesTheVisitOnceTheRewardPlayingHasEnded) {
    ASSERT_TRUE(play(kDoorLeftSwinging));
    const eng::Quat open = object("/LivingRoomFbx/Cupboard").transform().rotation() * eng::Quat::euler({0, 90, 0});
    const double closed = game.world().time().time;
    game.saveBeforeClose();
    auto saved = savedObjects();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(sameRotation(saved->objects[5].rotation, open)) << "the door's swing had ended";
    EXPECT_FALSE(saved->objects[5].collider);
    EXPECT_TRUE(saved->objects[6].active) << "the shelf it shows is on";
    EXPECT_TRUE(std::filesystem::exists(game::SerializationManager::savePath("RewardsScript")));
    EXPECT_LT(game.world().time().time - closed, 3.1) << "no longer than the wait's bound";
    EXPECT_EQ(game.world().scenes().activeSceneName(), "Rewards") << "closing loads nothing";
}

// The drop that menu-during-reward.run leaves for the menu, closed at the same
// moment instead: the reward and the used-up card are saved together.
TEST_F(ClosingTheWindow, AsLateInARewardAsTheYesButtonKeepsItWhole) {
    ASSERT_TRUE(play(kCardRead));
    ASSERT_TRUE(play(R"(
        wait 0.5
        tap HouseLivingToOutside
        wait 1.5
        expect inactive "Reader Pass"
    )"));
    game.saveBeforeClose();
    EXPECT_FALSE(eng::log::contains("Scene routines still run after 3 s; going on without them", eng::LogLevel::Warning));
    auto saved = savedObjects();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->objects[4].active) << "the reader's door opened";
    EXPECT_TRUE(saved->inventoryObjects.empty()) << "the card is used up";
}

// Closed in the first frames of a visit, before its records are applied:
// what is written is the visit as restored, not the scene as authored.
TEST_F(ClosingTheWindow, InTheFirstFramesOfAVisitKeepsWhatWasSaved) {
    ASSERT_TRUE(play(R"(
        tap HouseOutsideToLiving
        wait 1
        tap "Cupboard Door"
        wait 2
    )"));
    game.saveBeforeClose();
    const auto first = savedObjects();
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->objects[5].collider) << "the open door is saved";

    ASSERT_TRUE(play("scene Rewards"));
    game.saveBeforeClose();
    const auto second = savedObjects();
    ASSERT_TRUE(second);
    EXPECT_TRUE(sameRotation(second->objects[5].rotation, first->objects[5].rotation));
    EXPECT_FALSE(second->objects[5].collider) << "the door is still open in the saves";
    EXPECT_TRUE(second->objects[6].active);
}

}  // namespace
