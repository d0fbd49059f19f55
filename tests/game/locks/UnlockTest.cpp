// The fifteen unlock effects, each started by the right code on a square lock
// whose effect number the test chooses (fixtures/scenes/Effects.json), and
// checked against every effect object of the scene once it has run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LocksPlay.h"
#include "engine/Collider.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/locks/SquaredLockCheck.h"
#include "game/locks/Unlock.h"

namespace {

using lockstest::Play;

// What the test sees of one effect object.
struct Seen {
    bool active = false;
    bool collider = false;  // enabled; false without one
    eng::Vec3 position;
    eng::Quat rotation;
};

Seen see(eng::SceneObject& o) {
    const eng::Collider* c = o.get<eng::Collider>();
    return {o.activeSelf(), c && c->enabled, o.transform().localPosition(), o.transform().localRotation()};
}

// The change an effect makes to one object.
struct Change {
    const char* object;
    // Says how value is read: as Euler angles for Rotation, as a local position for Position and
    // Placed, and not at all for On, Off and ColliderOn.
    enum Kind { On, Off, ColliderOn, Rotation, Position, Placed } kind;
    eng::Vec3 value{};
    eng::Vec3 angles{};  // Placed
};

struct Row {
    int effect;
    std::vector<const char*> sounds;  // the effect's sounds, in order
    bool soundsAfterASecond;          // its first step is a one-second wait before any sound
    std::vector<Change> changes;      // every object not listed stays as it was
    int dialogue;                     // 0: none shown
    int retired;                      // dialogue trigger switched off; 0: none
};

const std::vector<std::string> kSoundsOfTheKeypad = {"Digital Button", "Right Answer"};
// The triggers checked after every effect. A number in a row's retired column must be listed here,
// or its switching off goes unchecked.
constexpr int kTriggers[] = {3, 6, 7, 8};

// Holds one running scene and the helpers around it. It stands apart from the Effects fixture
// because the table test needs a new scene for each row, while a fixture gives one for each test.
struct EffectsScene {
    // The player types the code 1 2 1 2 and taps enter, with the effect chosen.
    void solveSquareLockWith(int effect) {
        play.find("/Square/Enter Button").get<game::SquaredLockCheck>()->UnlockNumber = effect;
        for (const char* key : {"Key 1", "Key 2", "Key 1", "Key 2", "Enter Button"})
            play.tap(std::string("/Square/") + key);
    }
    std::vector<std::string> effectSounds() {
        std::vector<std::string> out;
        // Every solved lock plays the same two keypad sounds, so they are dropped and the effect's
        // own remain in the order played: effect 1 leaves just "Door Open".
        for (const eng::AudioEvent& e : play.world().audio().events())
            if (e.kind == eng::AudioEvent::Kind::Play && e.clip != "Digital Button" && e.clip != "Right Answer")
                out.push_back(e.clip);
        return out;
    }
    std::map<std::string, Seen> seeEffectObjects() {
        std::map<std::string, Seen> out;
        for (eng::SceneObject* o : play.find("/Effects").children()) out[o->name()] = see(*o);
        return out;
    }
    std::string bubblePicture() {
        return play.find("/Dialogue Canvas/Dialogue Panel/Bubble").get<eng::Image>()->picture;
    }

    Play play{"Effects"};
};

struct Effects : testing::Test, EffectsScene {
    // The check sits in SetUp because ASSERT can't be used in a constructor, and a fatal failure
    // here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(play.started); }
};

void expectNear(eng::Vec3 a, eng::Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

// Builds the expected scene from a snapshot plus the row's changes and compares every child of
// /Effects with it, so an effect that touches something extra fails too.
TEST(UnlockEffects, EachNumberChangesItsObjectsShowsItsDialogueAndRetiresItsTrigger) {
    using C = Change;
    // Row 4 reads: after a one-second wait "Printout" plays, LabSquareLockOff and LabBillUi go
    // off, LabBill is moved and turned, "Dialogue 47" shows and Trigger 6 is switched off.
    const Row rows[] = {
        {1, {"Door Open"}, false,
         {{"HospitalHallway2Door", C::Rotation, {0, 0, 30}}, {"HospitalPrivateDoorCollider", C::On}}, 9, 3},
        {2, {"Drawer Open"}, false,
         {{"HospitalReceptionDrawer", C::Position, {0, 0, -8.15f}}, {"HospitalReceptionDrawer", C::ColliderOn},
          {"HospitalHallway1Key", C::ColliderOn}}, 10, 0},
        {3, {"Otp"}, true, {{"HospitalDentalMobile", C::On}}, 53, 0},
        {4, {"Printout"}, true,
         {{"LabSquareLockOff", C::Off}, {"LabBill", C::Placed, {0.413f, 0.664f, -0.033f}, {90, 0, 0}},
          {"LabBillUi", C::Off}}, 47, 6},
        {5, {"Door Open"}, true,
         {{"LabChemicalDoorUi", C::Off}, {"LabChemicalDoor", C::Rotation, {0, 0, -30}},
          {"LabChemicalDoorCollider", C::ColliderOn}}, 9, 7},
        {6, {"Door Open"}, true,
         {{"LabCloningDoorUi", C::Off}, {"LabCloningDoorCollider", C::On}, {"LabCloningDoor", C::Rotation, {0, 0, 30}}},
         9, 8},
        {7, {"Cupboard Open"}, false, {{"LabMainBoxTop", C::Rotation, {0, -150, 0}}}, 0, 0},
        {8, {"Cupboard Open"}, false, {{"LabSmallBoxTop", C::Rotation, {0, -90, 0}}, {"LabMap", C::On}}, 0, 0},
        {9, {}, false, {{"WarehousePinScreen", C::Off}, {"WarehouseWeightCal", C::On}}, 0, 0},
        {10, {"Door Open"}, false,
         {{"WarehouseMachinesDoor", C::Rotation, {0, 0, 30}}, {"WarehouseMachDoorCollider", C::ColliderOn}}, 47, 3},
        {11, {"Cupboard Open"}, false,
         {{"WarehouseSquareClue", C::On}, {"WarehousePackingBoxTop", C::Rotation, {0, -90, 0}}}, 0, 0},
        {12, {"Door Open"}, true,
         {{"OfficeStationeryDoorCollider", C::On}, {"OfficeStationeryDoor", C::Rotation, {0, 0, 30}}}, 9, 7},
        {13, {"Otp"}, true, {{"OfficeOtpClue", C::On}}, 13, 6},
        {14, {"Printout"}, false,
         {{"OfficePartMap", C::On}, {"OfficePartMap", C::Position, {0.04736f, 1.107f, 0.573f}}}, 43, 0},
        {15, {"Drawer Open"}, false,
         {{"SchoolPcKeypad", C::Off}, {"SchoolBookList", C::On}, {"SchoolDrawer", C::Position, {0, 0.724f, 0}},
          {"SchoolDrawerCollider", C::ColliderOn}, {"SchoolDrawerCollider", C::Position, {0, 17.029f, 0}},
          {"SchoolYellowBook", C::ColliderOn}}, 0, 0},
        {16, {}, false, {}, 0, 0},  // a number outside the table does nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("effect " + std::to_string(row.effect));
        EffectsScene t;
        ASSERT_TRUE(t.play.started);
        // Must come before the lock is solved, as this is the state that unlisted objects are held
        // to.
        const auto before = t.seeEffectObjects();

        t.solveSquareLockWith(row.effect);
        t.play.run("wait 0.5");
        // Half a second lies inside the one-second wait, so a delayed row has played nothing yet,
        // while the others have already played all their sounds.
        EXPECT_EQ(t.effectSounds().size(), row.soundsAfterASecond ? 0u : row.sounds.size()) << "at half a second";
        // Long enough for waits and swings to finish, such as the three-second swing of effect 1,
        // since the end positions are compared next.
        t.play.run("wait 6");

        EXPECT_EQ(t.effectSounds(), std::vector<std::string>(row.sounds.begin(), row.sounds.end()));
        auto expected = before;
        for (const Change& c : row.changes) {
            Seen& s = expected[c.object];
            switch (c.kind) {
                case Change::On: s.active = true; break;
                case Change::Off: s.active = false; break;
                case Change::ColliderOn: s.collider = true; break;
                case Change::Rotation: s.rotation = eng::Quat::euler(c.value); break;
                case Change::Position: s.position = c.value; break;
                case Change::Placed: s.position = c.value, s.rotation = eng::Quat::euler(c.angles); break;
            }
        }
        for (const auto& [name, now] : t.seeEffectObjects()) {
            const Seen& want = expected[name];
            EXPECT_EQ(now.active, want.active) << name << " switched";
            EXPECT_EQ(now.collider, want.collider) << name << "'s collider";
            expectNear(now.position, want.position, name + "'s local position");
            // Compares the angle between the rotations, not their components, since a quaternion
            // and its negative mean the same rotation.
            EXPECT_NEAR(eng::angleBetween(now.rotation, want.rotation), 0, 0.05) << name << "'s local rotation";
        }
        EXPECT_EQ(t.bubblePicture(), row.dialogue ? "Dialogue " + std::to_string(row.dialogue) : "");
        if (row.dialogue) {
            EXPECT_EQ(game::UICharacter::characterImageNumber, 3);
        }
        // With retired 3, Trigger 3 must be off and 6, 7 and 8 still on; with 0 no trigger
        // matches, so all four must stay on.
        for (int k : kTriggers)
            EXPECT_EQ(t.play.find("/Trigger " + std::to_string(k)).activeSelf(), k != row.retired) << "trigger " << k;
        // Reports about a missing object or collider begin with these words, so one such line
        // means a reference in the scene is empty or points at an unsuitable object.
        for (const eng::LogLine& l : eng::log::captured())
            EXPECT_FALSE(l.text.starts_with("Unlock effect")) << "every object of the effect is in the scene: " << l.text;
    }
}

TEST_F(Effects, TheFirstDoorSwingsForTheSceneTime) {
    solveSquareLockWith(1);  // the scene's time is 3 s
    play.run("wait 1.5");
    // This is the angle still left to the end position, not the angle covered.
    const float halfway = eng::angleBetween(play.find("/Effects/HospitalHallway2Door").transform().localRotation(),
                                            eng::Quat::euler(0, 0, 30));
    EXPECT_GT(halfway, 1) << "still swinging";
    // Makes 3.1 s in all, just past the end of the swing.
    play.run("wait 1.6");
    EXPECT_NEAR(eng::angleBetween(play.find("/Effects/HospitalHallway2Door").transform().localRotation(),
                                  eng::Quat::euler(0, 0, 30)),
                0, 0.05);
}

TEST_F(Effects, AMissingObjectIsReportedAndTheRestOfTheEffectRuns) {
    auto* unlock = play.find("/Unlocks").get<game::Unlock>();
    // Cleared before the lock is solved. The checks below cover the other two objects of effect 4,
    // its dialogue and its trigger, so the gap may cost one step only.
    unlock->LabBill.reset();
    solveSquareLockWith(4);
    play.run("wait 6");
    EXPECT_TRUE(
        play.logged("Unlock effect 4 on '/Unlocks' has no LabBill; that step is skipped", eng::LogLevel::Error));
    EXPECT_FALSE(play.find("/Effects/LabSquareLockOff").activeSelf());
    EXPECT_FALSE(play.find("/Effects/LabBillUi").activeSelf());
    EXPECT_EQ(bubblePicture(), "Dialogue 47");
    EXPECT_FALSE(play.find("/Trigger 6").activeSelf());
}

TEST_F(Effects, AnObjectWithoutTheColliderToEnableIsReported) {
    // Points the reference at an object that exists but has no collider, which is reported
    // differently from an empty reference.
    play.find("/Unlocks").get<game::Unlock>()->HospitalHallway1Key = &play.find("/Effects/LabBill");
    solveSquareLockWith(2);
    play.run("wait 2");
    EXPECT_TRUE(play.logged("Unlock effect 2: HospitalHallway1Key '/Effects/LabBill' has no collider to enable",
                            eng::LogLevel::Error));
    EXPECT_EQ(bubblePicture(), "Dialogue 10");
}

// A second lock solved while an effect waits chooses only what the next start runs.
TEST_F(Effects, AnEffectStartedMeanwhileLeavesTheFirstToRunToItsEnd) {
    solveSquareLockWith(3);  // waits a second first
    // The same lock can be solved again at once because it returns to position 1 after a right
    // code.
    solveSquareLockWith(9);  // four taps later, within that second
    play.run("wait 2");
    EXPECT_TRUE(play.find("/Effects/HospitalDentalMobile").activeSelf()) << "effect 3 ran to its end";
    EXPECT_TRUE(play.find("/Effects/WarehouseWeightCal").activeSelf()) << "effect 9 ran too";
    // The second solve set this field to 9 while effect 3 was still waiting, so a running effect
    // must keep the number it started with and not read the field again after its wait.
    EXPECT_EQ(play.find("/Unlocks").get<game::Unlock>()->unlockNumber, 9);
}

// A right code's reward is the scene's: hiding the effect's owner while it
// waits does not take the reward away.
TEST_F(Effects, AnEffectRunsToItsEndThoughItsOwnerIsHiddenMeanwhile) {
    solveSquareLockWith(3);  // waits a second first
    // Hidden while the first wait is still running, before HospitalDentalMobile is switched on.
    play.find("/Unlocks").setActive(false);
    play.run("wait 2");
    EXPECT_TRUE(play.find("/Effects/HospitalDentalMobile").activeSelf());
}

}  // namespace
