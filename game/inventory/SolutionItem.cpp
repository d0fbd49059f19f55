#include "game/inventory/SolutionItem.h"

#include <span>
#include <string>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/Required.h"
#include "game/camera/SolutionChemical.h"
#include "game/interaction/PlayerController.h"
#include "game/inventory/DropAnimation.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/UIColorReset.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {

// Which of the target's objects a one-step drop touches.
enum : unsigned { kTarget = 1, kObject1 = 2, kObject2 = 4, kObject3 = 8 };

void comeBack() {
    if (auto* chemical = SolutionChemical::solutionChemicalInstance.get()) chemical->ComeBack();
}

// Only a live animation starts: a routine on a switched-off object would be refused silently.
void startChapterAnimation(eng::RegisteredInstance<DropAnimation>& callee) {
    DropAnimation* animation = callee.get();
    if (animation && animation->isActiveAndEnabled() && !animation->destroyPending()) animation->startFromDrop();
}

}  // namespace

// A drop done in one step: a sound, a door or lid turned over 2 s, objects
// shown and hidden, the target's collider switched off, a chapter's animation.
struct SolutionItem::OneStep {
    std::string_view solName{};
    std::string_view sound{};   // none when empty
    unsigned turned = 0;        // the object turned, if any
    eng::Vec3 angles{};         // the local Euler angles it turns to
    unsigned show = 0;
    unsigned hide = 0;
    bool colliderOff = false;   // the target takes no second item
    eng::RegisteredInstance<DropAnimation>* chapterAnimation = nullptr;
};

std::span<const SolutionItem::OneStep> SolutionItem::oneSteps() {
    static constexpr OneStep kTable[] = {
        {.solName = "Solution Hallway 1", .sound = "Door Open", .turned = kObject1, .angles = {0, 0, 30}, .show = kObject2, .colliderOff = true},
        {.solName = "Solution Hallway 2", .sound = "Door Open", .turned = kObject1, .angles = {0, 0, 30}, .show = kObject2, .colliderOff = true},
        {.solName = "Solution Director Door", .sound = "Door Open", .turned = kObject1, .angles = {0, 0, 30}, .show = kObject2, .colliderOff = true},
        {.solName = "Solution House Key1", .sound = "Door Open", .turned = kObject1, .angles = {0, 0, 30}, .show = kObject2, .hide = kTarget},
        {.solName = "Solution House Key2", .sound = "Door Open", .turned = kObject1, .angles = {0, 0, 30}, .show = kObject2, .hide = kTarget},
        {.solName = "Solution Library Key", .sound = "Door Open", .turned = kObject1, .angles = {0, 0, -30}, .show = kObject2, .colliderOff = true},
        {.solName = "Solution Key Classroom", .sound = "Door Open", .turned = kObject1, .angles = {0, 0, -30}, .show = kObject2, .colliderOff = true},
        {.solName = "SolutionKeyHallway1", .sound = "Door Open", .turned = kObject1, .angles = {0, 0, 20}, .show = kObject3, .hide = kObject2},
        {.solName = "SolutionStorageDoor", .sound = "Door Open", .turned = kObject2, .angles = {0, 0, 30}, .hide = kObject1},
        {.solName = "Solution Plastic", .sound = "Light Button", .show = kObject1, .hide = kTarget},
        {.solName = "Solution TV Remote", .sound = "Right Answer", .show = kObject1, .hide = kTarget},
        {.solName = "SolutionBlueCollider", .sound = "Liquid", .show = kObject1, .hide = kObject2},
        {.solName = "SolutionRedCollider", .sound = "Liquid", .show = kObject1, .hide = kObject2 | kObject3},
        {.solName = "Ladder Solution", .show = kObject1, .hide = kObject2},
        {.solName = "Solution Shovel", .colliderOff = true, .chapterAnimation = &DropAnimation::shovelShakeInstance},
        {.solName = "Solution Vent", .colliderOff = true, .chapterAnimation = &DropAnimation::screwOpeninstance},
    };
    return kTable;
}

const SolutionItem::OneStep* SolutionItem::findOneStep(std::string_view solName) {
    for (const OneStep& row : oneSteps())
        if (row.solName == solName) return &row;
    return nullptr;
}

struct SolutionItem::SequenceRow {
    std::string_view solName;
    Sequence run;
};

std::span<const SolutionItem::SequenceRow> SolutionItem::sequences() {
    static constexpr SequenceRow kTable[] = {
        {"Solution Circle", &SolutionItem::PlacePiece},
        {"Solution Traingle", &SolutionItem::PlacePiece},
        {"Solution Hexagon", &SolutionItem::PlacePiece},
        {"Solution Square", &SolutionItem::PlacePiece},
        {"Solution Pink Book", &SolutionItem::PlaceBook},
        {"Solution Blue Book", &SolutionItem::PlaceBook},
        {"Solution Green Book", &SolutionItem::PlaceBook},
        {"Solution Brown Book", &SolutionItem::PlaceBook},
        {"Solution Light Blue Book", &SolutionItem::PlaceBook},
        {"Solution Orange Book", &SolutionItem::PlaceBook},
        {"Solution Grey Book", &SolutionItem::PlaceBook},
        {"Solution Yellow Book", &SolutionItem::PlaceBook},
        {"SolutionBarcode", &SolutionItem::ScanBarcode},
        {"Solution Crowbar", &SolutionItem::LiftWithCrowbar},
        {"Solution Bag", &SolutionItem::ScanBag},
        {"Solution Keycard", &SolutionItem::SwipeKeycard},
        {"SolutionGoggle", &SolutionItem::FillGoggle},
        {"Solution Cassette", &SolutionItem::InsertCassette},
        {"Solution Hammer", &SolutionItem::HammerOpen},
        {"Solution Fingerprint", &SolutionItem::ReadFingerprint},
        {"SolutionMainFlask", &SolutionItem::PourMainFlask},
    };
    return kTable;
}

SolutionItem::Sequence SolutionItem::findSequence(std::string_view solName) {
    for (const SequenceRow& row : sequences())
        if (row.solName == solName) return row.run;
    return nullptr;
}

const eng::NameTable& SolutionItem::solutionNames() {
    static const eng::NameTable table = [] {
        std::vector<std::string> names;
        for (const OneStep& row : oneSteps()) names.emplace_back(row.solName);
        for (const SequenceRow& row : sequences()) names.emplace_back(row.solName);
        return eng::NameTable::fixed("solution name", std::move(names));
    }();
    return table;
}

void SolutionItem::describeRules(eng::Rules<SolutionItem>& rules) {
    rules.required("item", &SolutionItem::item, "set it to the id of the item record that belongs here");
    rules.nameIn("item", solutionNames(), [](const SolutionItem& self) { return self.item ? self.item->solName : ""; });
    // The tap handler hands the drop to the object named after the item's solution.
    rules.check([](const SolutionItem& self, const eng::RuleScene&, eng::RuleProblems& out) {
        if (self.item && !self.item->solName.empty() && self.item->solName != self.object().name())
            out.push_back(self.object().path() + ": SolutionItem.item: the item's solName \"" + self.item->solName +
                          "\" is not this object's name, so no drop reaches it; rename the object or fix the solName");
    });
}

void SolutionItem::Drop() { startSceneRoutine(Dropping()); }

eng::Routine SolutionItem::Dropping() {
    // Clear the slot highlights.
    if (auto* reset = UIColorReset::uiColorResetInstance.get()) reset->ResetColor();
    if (!item) {
        reportUnset(*this, "SolutionItem.item");
        co_return;
    }
    // The item leaves the inventory, whatever its effect.
    if (auto* inventory = Inventory::instance.get()) inventory->Remove(item);
    // Its solution name chooses the effect; an unknown name has none.
    if (const OneStep* step = findOneStep(item->solName))
        play(*step);
    else if (Sequence run = findSequence(item->solName))
        co_await (this->*run)();
}

void SolutionItem::play(const OneStep& step) {
    const auto each = [&](unsigned mask, auto fn) {
        if (mask & kObject1) fn(object1, "object1");
        if (mask & kObject2) fn(object2, "object2");
        if (mask & kObject3) fn(object3, "object3");
    };
    if (!step.sound.empty()) playSound(step.sound);
    each(step.turned, [&](auto& ref, const char* field) { turn(ref, field, step.angles, 2); });
    each(step.show, [&](auto& ref, const char* field) { setActive(ref, field, true); });
    each(step.hide, [&](auto& ref, const char* field) { setActive(ref, field, false); });
    if (step.colliderOff) setCollider(&object(), "the target", false);
    if (step.chapterAnimation) startChapterAnimation(*step.chapterAnimation);
    if (step.hide & kTarget) object().setActive(false);
}

eng::Routine SolutionItem::PlacePiece() {
    // The piece shows on the board.
    playSound("Right Answer");
    setActive(object1, "object1", true);
    setCollider(&object(), "the target", false);
    const int placed = ++piecesCount;
    co_await eng::Wait(0.1f);
    // The fourth piece opens the board, once, however close the drops came.
    if (placed != 4) co_return;
    retireDialogueTrigger(4);
    turn(object2, "object2", {130, 0, 0}, 2);
    setCollider(pick(object3, "object3"), "object3", true);
}

eng::Routine SolutionItem::PlaceBook() {
    // The book appears; the target's own model goes, its collider stays.
    setActive(object1, "object1", true);
    if (auto* model = object().get<eng::Renderer>()) model->enabled = false;
    co_await eng::Wait(1);
    // It slides into the shelf.
    playSound("BookInShelf");
    slide(object1, "object1", transform().localPosition(), 2);
    const int placed = ++booksCount;
    // The eighth book, once, however close the drops came, shows what the
    // shelf gives at once: a return to the menu saves after a few seconds
    // whatever still plays, and the count at 8 must come with it.
    if (placed == 8) setActive(object3, "object3", true);
    co_await eng::Wait(2.1f);
    // Then the camera comes back.
    if (placed != 8) co_return;
    comeBack();
    co_await eng::Wait(1);
    // The paper slides out.
    setActive(object2, "object2", true);
    playSound("Paper Slide");
    slide(object2, "object2", {1.0289723f, 3.10526f, 0.449f}, 2);
    co_await eng::Wait(2);
    // And gives way to what it covered.
    setActive(object2, "object2", false);
}

eng::Routine SolutionItem::ScanBarcode() {
    // The reader scans the code and takes no second one.
    playSound("Electricity");
    setActive(object1, "object1", true);
    setCollider(pick(object2, "object2"), "object2", false);
    co_await eng::Wait(0.5f);
    // Its second beep.
    playSound("Digital Button 3");
}

eng::Routine SolutionItem::LiftWithCrowbar() {
    // The crowbar appears, with input held.
    PlayerController::playerClickOn = false;
    setActive(object1, "object1", true);
    co_await eng::Wait(1);
    // It tips under the lid.
    turn(object1, "object1", {0, 0, -14.7f}, 1);
    co_await eng::Wait(1);
    // The lid lifts and slides away; what it covered can be tapped.
    playSound("Elevator");
    slide(object1, "object1", {-0.23497725f, 0.202f, 0.271f}, 2.5f);
    slide(object2, "object2", {-1.15f, -2.263f, 0}, 2.5f);
    setCollider(pick(object3, "object3"), "object3", true);
    co_await eng::Wait(2.5f);
    // Input back; the crowbar and the target go.
    PlayerController::playerClickOn = true;
    setActive(object1, "object1", false);
    object().setActive(false);
}

eng::Routine SolutionItem::ScanBag() {
    // The bag appears, with input held.
    PlayerController::playerClickOn = false;
    setActive(object1, "object1", true);
    co_await eng::Wait(1);
    // It rides through the scanner.
    playSound("Bag Scan");
    slideZ(object1, "object1", 0.1f, 3);
    co_await eng::Wait(3);
    // What it held shows; the scanner takes no second bag.
    setActive(object2, "object2", true);
    setCollider(&object(), "the target", false);
    PlayerController::playerClickOn = true;
}

eng::Routine SolutionItem::SwipeKeycard() {
    // The card appears, with input and the room turn held. The way on opens
    // now, unseen while input is held, so a save that catches the swipe half
    // done (back to the menu waits only a few seconds) keeps the door the
    // used-up card paid for.
    PlayerController::playerClickOn = false;
    CameraRotation::cameraRotationOn = 1;
    setCollider(pick(object3, "object3"), "object3", true);
    setActive(object1, "object1", true);
    co_await eng::Wait(1);
    // It swipes through the reader.
    playSound("Card Swipe");
    slideZ(object1, "object1", -0.39f, 1);
    co_await eng::Wait(2);
    // The camera's return also releases the turn lock.
    comeBack();
    co_await eng::Wait(1);
    // Card and reader go, input back.
    setActive(object1, "object1", false);
    setActive(object2, "object2", false);
    PlayerController::playerClickOn = true;
}

eng::Routine SolutionItem::FillGoggle() {
    // The goggle fills.
    playSound("Water Inside");
    co_await eng::Wait(2);
    // The empty goggle gives way to the full one; the next part can be tapped.
    setActive(object1, "object1", false);
    setActive(object2, "object2", true);
    setCollider(pick(object3, "object3"), "object3", true);
}

eng::Routine SolutionItem::InsertCassette() {
    // The cassette appears.
    setActive(object1, "object1", true);
    co_await eng::Wait(1);
    // It slides into the player.
    playSound("Cassette Insert");
    slide(object1, "object1", {0, -0.033604622f, 0.007969856f}, 1);
    co_await eng::Wait(1);
    // The lid closes.
    turn(object2, "object2", {60, 0, 0}, 1);
    co_await eng::Wait(1);
    // The player speaks, and the visible cassette is swapped.
    showDialogue(45);
    setActive(object3, "object3", true);
    object().setActive(false);
    startChapterAnimation(DropAnimation::cassetteChangeInstance);
}

eng::Routine SolutionItem::HammerOpen() {
    constexpr eng::Vec3 kRaised{19, 0, 90}, kStruck{-19, 0, 90};
    // The hammer appears.
    setActive(object1, "object1", true);
    co_await eng::Wait(1);
    // It is raised.
    turn(object1, "object1", kRaised, 0.3f);
    co_await eng::Wait(0.3f);
    // Two blows, each struck and raised again.
    for (int blow = 0; blow < 2; ++blow) {
        playSound("Hammer");
        turn(object1, "object1", kStruck, 0.6f);
        co_await eng::Wait(0.6f);
        turn(object1, "object1", kRaised, 0.6f);
        co_await eng::Wait(0.6f);
    }
    // The third blow opens the door.
    playSound("Hammer");
    setActive(object1, "object1", false);
    playSound("Door Open");
    turn(object2, "object2", {0, 0, -30}, 2);
    setActive(object3, "object3", true);
    object().setActive(false);
}

eng::Routine SolutionItem::ReadFingerprint() {
    // The finger goes on the reader, which takes no second one.
    setActive(object1, "object1", true);
    setCollider(&object(), "the target", false);
    showDialogue(30);
    co_await eng::Wait(1);
    // It reads.
    playSound("Fingerprint");
    co_await eng::Wait(2);
    // The door swings open.
    playSound("Door Open");
    turn(object2, "object2", {0, 0, 30}, 2);
    co_await eng::Wait(2);
    // The way on.
    setActive(object3, "object3", true);
}

eng::Routine SolutionItem::PourMainFlask() {
    // The flask pours, with input and the room turn held.
    PlayerController::playerClickOn = false;
    CameraRotation::cameraRotationOn = 1;
    playSound("Water Pour");
    setCollider(&object(), "the target", false);
    setActive(object1, "object1", true);
    setActive(object2, "object2", false);
    co_await eng::Wait(4);
    // The camera's return also releases the turn lock.
    setActive(object1, "object1", false);
    playSound("Door Open");
    turn(object3, "object3", {0, 0, -30}, 2);
    comeBack();
    co_await eng::Wait(1);
    // Input back; the door can be tapped.
    PlayerController::playerClickOn = true;
    setCollider(pick(object3, "object3"), "object3", true);
}

eng::SceneObject* SolutionItem::pick(const eng::Ref<eng::SceneObject>& ref, const char* field) const {
    return required(ref, *this, std::string("SolutionItem.") + field);
}

void SolutionItem::setActive(const eng::Ref<eng::SceneObject>& ref, const char* field, bool active) const {
    if (auto* target = pick(ref, field)) target->setActive(active);
}

void SolutionItem::setCollider(eng::SceneObject* target, const char* field, bool enabled) const {
    if (!target) return;
    if (auto* collider = target->get<eng::Collider>())
        collider->enabled = enabled;
    else
        eng::log::error("SolutionItem on \"" + object().path() + "\": " + field + " has no collider");
}

void SolutionItem::turn(const eng::Ref<eng::SceneObject>& ref, const char* field, eng::Vec3 angles,
                        float duration) const {
    if (auto* target = pick(ref, field)) eng::tween::localRotate(*target, angles, duration);
}

void SolutionItem::slide(const eng::Ref<eng::SceneObject>& ref, const char* field, eng::Vec3 position,
                         float duration) const {
    if (auto* target = pick(ref, field)) eng::tween::localMove(*target, position, duration);
}

void SolutionItem::slideZ(const eng::Ref<eng::SceneObject>& ref, const char* field, float z, float duration) const {
    if (auto* target = pick(ref, field)) eng::tween::localMoveAxis(*target, 2, z, duration);
}

}  // namespace game
