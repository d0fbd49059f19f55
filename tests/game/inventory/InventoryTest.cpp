// The inventory model, pickups, the bar's selection and its tutorial, played
// through taps and presses on the room fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InventoryPlay.h"
#include "engine/App.h"
#include "engine/Collider.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventorySlot.h"
#include "game/inventory/UIColorReset.h"

using game::Inventory;
using game::Item;
using game::PlayerController;
using invtest::Game;
using invtest::kSelected;
using invtest::kUnselected;

namespace {

// Runs the inventory in a bare world, with no host or scene. The world is declared first because
// the inventory reference points into it, and the two items are members so that the pointers
// handed to Add stay valid for the whole test.
struct InventoryModel : testing::Test {
    void SetUp() override { eng::log::clearCaptured(); }
    eng::World world;
    Inventory& inventory = world.create("Inventory").add<Inventory>();
    Item key = named("Key"), ring = named("Ring");
    static Item named(const char* name) {
        Item item;
        item.name = name;
        return item;
    }
};

// The list holds pointers, so one item may be carried several times: seven entries for the key and
// one for the ring fill the eight places.
TEST_F(InventoryModel, AddsUpToItsSpaceAndRemovesTheOldestOccurrence) {
    std::vector<std::string> calls;
    inventory.OnItemChangedCallback.push_back([&] { calls.push_back("first"); });
    inventory.OnItemChangedCallback.push_back([&] { calls.push_back("second"); });
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(inventory.Add(&key));
    ASSERT_TRUE(inventory.Add(&ring));
    // Eight successful adds with two listeners each give 16 calls, made in the order the listeners
    // were registered.
    EXPECT_EQ(calls.size(), 16u);
    EXPECT_EQ(calls[0], "first");
    EXPECT_EQ(calls[1], "second");

    calls.clear();
    EXPECT_FALSE(inventory.Add(&ring)) << "a ninth item does not fit";
    EXPECT_TRUE(calls.empty()) << "and no listener hears of it";
    EXPECT_EQ(inventory.items.size(), 8u);

    // Only one of the seven key entries goes, and the ring keeps its place at the back.
    ASSERT_TRUE(inventory.Remove(&key));
    EXPECT_EQ(inventory.items.size(), 7u);
    EXPECT_EQ(inventory.items.back(), &ring);
    // The ring goes first and the calls are cleared after it, so the two calls counted below come
    // from the stranger's removal alone.
    Item stranger;
    inventory.Remove(&ring);
    calls.clear();
    EXPECT_TRUE(inventory.Remove(&stranger)) << "removing what is not carried is harmless";
    EXPECT_EQ(calls.size(), 2u) << "listeners are told all the same";
    EXPECT_EQ(inventory.items, std::vector<Item*>(6, &key));
}

// Members are built in the order they are declared: class values, data folder, then the game,
// whose constructor already starts the host. SetUp runs after all of them and can only check that
// the start succeeded.
struct RoomPlay : testing::Test {
    void SetUp() override { ASSERT_TRUE(game.started()); }
    // Reset before the room starts: its tutorial sets InventoryInstruct.num at start.
    bool classValuesReset = (invtest::resetClassValues(), eng::log::clearCaptured(), true);
    std::filesystem::path data = invtest::freshDataFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
    Game game{invtest::kFixtures, "Room", data};
    Inventory& inventory() { return *game.object("Game").get<Inventory>(); }
    // Gives names rather than pointers, so separate coin pickups all read as "Coin" and the order
    // can be compared with a plain list.
    std::vector<std::string> carried() {
        std::vector<std::string> names;
        for (Item* i : inventory().items) names.push_back(i->name);
        return names;
    }
    // A slot whose icon is switched off reads "-", whatever picture it still holds.
    std::vector<std::string> shownIcons() {
        std::vector<std::string> pictures;
        for (int k = 0; k < 8; ++k) pictures.push_back(game.icon(k).enabled ? game.icon(k).picture : "-");
        return pictures;
    }
    // Counts over the whole run so far, and only events that start a clip.
    int plays(const std::string& clip) {
        const auto& events = game.world().audio().events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const eng::AudioEvent& e) {
            return e.kind == eng::AudioEvent::Kind::Play && e.clip == clip;
        }));
    }
};

TEST_F(RoomPlay, APickedUpObjectLeavesTheRoomAndItsIconFillsTheFirstFreeSlot) {
    game.play(R"(
        tap Key
        expect sound "Pickup Item"
        expect inactive Key
        expect inactive "Trigger 2"   # the key's dialogue trigger is retired
        tap Ring
        expect inactive Ring
    )");
    // The carried list and the bar's icons are checked separately, since one could change without
    // the other.
    EXPECT_EQ(carried(), (std::vector<std::string>{"Key", "Ring"}));
    EXPECT_EQ(shownIcons(), (std::vector<std::string>{"icons/key", "icons/ring", "-", "-", "-", "-", "-", "-"}));
}

// Two keys, the ring and the first five coins make eight, so "Coin 6" is the ninth.
TEST_F(RoomPlay, WithEightCarriedANinthObjectStaysWhereItIs) {
    game.play(R"(
        tap Key
        tap "Key Copy"
        tap Ring
        tap "Coin 1"
        tap "Coin 2"
        tap "Coin 3"
        tap "Coin 4"
        tap "Coin 5"
        tap "Coin 6"
        expect active "Coin 6"
    )");
    EXPECT_EQ(plays("Pickup Item"), 9) << "the full inventory still plays the pickup sound";
    EXPECT_EQ(inventory().items.size(), 8u);
    EXPECT_EQ(shownIcons().back(), "icons/coin");
}

// The sound still plays and the object stays active. The error names the object by its scene path
// and the field to fill in.
TEST_F(RoomPlay, APickupThatNamesNoItemSaysSoAndStays) {
    game.play(R"(
        tap "Empty Box"
        expect sound "Pickup Item"
        expect active "Empty Box"
    )");
    EXPECT_TRUE(eng::log::contains("/Empty Box: lacks ItemPickup.item; set it in the scene", eng::LogLevel::Error));
    EXPECT_TRUE(inventory().items.empty());
}

// The scripts share one running game, so each block starts from the selection the last one left.
TEST_F(RoomPlay, SelectingASlotHighlightsItAndHandsItsSolutionNameOver) {
    game.play(R"(
        tap Key
        tap Ring
        press "Slot 0"
        expect value PlayerController.clickedInventory true
        expect value PlayerController.CheckSolution "Solution Hallway 1"
    )");
    EXPECT_EQ(game.highlight(0), kSelected);

    game.play(R"(
        press "Slot 1"
        expect value PlayerController.CheckSolution "Ring Box"
    )");
    EXPECT_EQ(game.highlight(0), kUnselected) << "selecting B clears A";
    EXPECT_EQ(game.highlight(1), kSelected);

    // None of these three inputs may change the selection: the ring stays in hand until the tap on
    // empty space in the next block.
    game.play(R"(
        press "Slot 1"
        press "Slot 5"                 # an empty slot does nothing
        tap-at 100 660                 # the notice board: an interface element, not a slot
        expect value PlayerController.clickedInventory true
        expect value PlayerController.CheckSolution "Ring Box"
    )");
    EXPECT_EQ(game.highlight(1), kSelected) << "the same slot twice stays selected";
    EXPECT_EQ(game.highlight(5), kUnselected);

    game.play(R"(
        tap-at 1200 500                # empty space: the item is dropped from the hand
        expect value PlayerController.clickedInventory false
    )");
    // Letting go of an item clears the tint of every slot but takes nothing out of the inventory.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(game.highlight(k), kUnselected) << "slot " << k;
    EXPECT_EQ(carried(), (std::vector<std::string>{"Key", "Ring"}));
}

// The key belongs to "Solution Hallway 1". After the tap on the vase that target must not react
// either, and the wait is long enough for a late opening to show in the note.
TEST_F(RoomPlay, AWrongTargetOnlyDeselectsTheItem) {
    game.play(R"(
        tap Key
        press "Slot 0"
        tap Vase
        expect value PlayerController.clickedInventory false
        tap "Solution Hallway 1"       # nothing selected now: the lock stays shut
        wait 2.5
        expect inactive Note
    )");
    EXPECT_EQ(carried(), std::vector<std::string>{"Key"});
    EXPECT_EQ(game.highlight(0), kUnselected);
}

// Slot 1 holds the key between a coin and the ring. Once it is used, the ring moves from slot 2 to
// 1 and the second coin from 3 to 2, which leaves slot 3 empty.
TEST_F(RoomPlay, AMatchingDropTakesTheItemAndTheLaterSlotsMoveUp) {
    game.play(R"(
        tap "Coin 1"
        tap Key
        tap Ring
        tap "Coin 2"
        press "Slot 1"
        tap "Solution Hallway 1"
        expect sound "Door Open"
        expect active Note
        expect value PlayerController.clickedInventory false
        wait 2
    )");
    EXPECT_EQ(carried(), (std::vector<std::string>{"Coin", "Ring", "Coin"}));
    EXPECT_EQ(shownIcons(), (std::vector<std::string>{"icons/coin", "icons/ring", "icons/coin", "-", "-", "-", "-", "-"}));
    EXPECT_TRUE(invtest::sameRotation(game.object("Door").transform().localRotation(), {0, 0, 30}));
    EXPECT_FALSE(game.object("Solution Hallway 1").get<eng::Collider>()->enabled) << "the lock takes no second key";
    EXPECT_TRUE(game.object("Solution Hallway 1").activeSelf());
}

// The ring's solution name matches the target, so the item is used up although nothing happens to
// the box. The second's wait gives a delayed effect time to show.
TEST_F(RoomPlay, ATargetWhoseSolutionNameHasNoEffectSwallowsTheItem) {
    game.play(R"(
        tap Ring
        press "Slot 0"
        tap "Ring Box"
        wait 1
        expect active "Ring Box"
    )");
    EXPECT_TRUE(carried().empty());
    EXPECT_TRUE(game.object("Ring Box").get<eng::Collider>()->enabled);
}

// All eight highlights start in the selected tint, so the one the reset skips stands out: with j
// at 3, slot 3 keeps it.
TEST_F(RoomPlay, ResetRemainingSparesSlotJ) {
    auto* reset = game::UIColorReset::uiColorResetInstance.get();
    ASSERT_NE(reset, nullptr);
    for (int k = 0; k < 8; ++k)
        game.object("/Inventory Bar/Slots/Slot " + std::to_string(k) + "/Highlight").get<eng::Image>()->color = kSelected;
    game::UIColorReset::j = 3;
    reset->ResetRemaining();
    for (int k = 0; k < 8; ++k) EXPECT_EQ(game.highlight(k), k == 3 ? kSelected : kUnselected) << "slot " << k;
    EXPECT_TRUE(eng::log::contains("j value 3", eng::LogLevel::Info));
}

// The counter starts at 1 and the first press raises it to 2. The second press closes the panel
// and the button, and the setting InvInst then reads 1.
TEST_F(RoomPlay, TheTutorialStepsThroughItsPanelsOnceOnTheDevice) {
    game.play(R"(
        expect active "First Panel"
        expect active Next
        expect inactive "Second Panel"
        expect value InventoryInstruct.num 1
        press Next
        expect inactive "First Panel"
        expect active "Second Panel"
        expect value InventoryInstruct.num 2
        press Next
        expect inactive "Second Panel"
        expect inactive Next
    )");
    EXPECT_EQ(eng::settings::getInt("InvInst"), 1);
}

// Three runs share one data folder. The inner blocks end each game before the next one opens the
// folder, and the class values are reset before each start so that only what was saved carries
// over. The first run stops after one press, so the second shows the first panel again.
TEST(TutorialAcrossRuns, ShowsAgainUntilItsSecondStepWasPassed) {
    const auto data = invtest::freshDataFolder("tutorial-runs");
    {
        invtest::resetClassValues();
        Game first{invtest::kFixtures, "Room", data};
        ASSERT_TRUE(first.started());
        first.play("press Next\nexpect active \"Second Panel\"");  // left halfway
    }
    {
        invtest::resetClassValues();
        Game second{invtest::kFixtures, "Room", data};
        ASSERT_TRUE(second.started());
        second.play("expect active \"First Panel\"\npress Next\npress Next");
    }
    invtest::resetClassValues();
    Game third{invtest::kFixtures, "Room", data};
    ASSERT_TRUE(third.started());
    third.play(R"(
        expect inactive "First Panel"
        expect inactive Next
    )");
}

}  // namespace
