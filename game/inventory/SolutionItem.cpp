#include "game/inventory/SolutionItem.h"

#include <string>
#include <typeindex>

#include "engine/ClassRegistry.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/SolutionChemical.h"
#include "game/interaction/PlayerController.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/UIColorReset.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {

// Which of the target's objects a one-step drop touches.
enum : unsigned { kTarget = 1, kObject1 = 2, kObject2 = 4, kObject3 = 8 };

void sound(std::string_view name) {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play(name);
}

void comeBack() {
    if (auto* chemical = SolutionChemical::solutionChemicalInstance.get()) chemical->ComeBack();
}

// The chapters' own animations (the shovel, the vent screws, the cassette swap)
// are started by class and operation name, so a drop needs none of their headers.
void startChapterAnimation(std::string_view className, std::string_view operation) {
    if (const eng::ClassInfo* info = eng::ClassRegistry::instance().find(className)) {
        for (eng::Behaviour* b : eng::World::current().findAll<eng::Behaviour>()) {
            // Only a live one: a routine on a switched-off object would be refused silently.
            if (std::type_index(typeid(*b)) != info->type || !b->isActiveAndEnabled() || b->destroyPending()) continue;
            if (!b->invoke(operation, 0))
                eng::log::error(std::string(className) + " on \"" + b->object().path() + "\" has no operation " +
                                std::string(operation));
            return;
        }
    }
    eng::log::error("No " + std::string(className) + " instance in this scene; the call is skipped");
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
    std::string_view chapterClass{}, chapterOperation{};
};

const SolutionItem::OneStep* SolutionItem::findOneStep(std::string_view solName) {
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
        {.solName = "Solution Shovel", .colliderOff = true, .chapterClass = "ShovelShake", .chapterOperation = "Movement"},
        {.solName = "Solution Vent", .colliderOff = true, .chapterClass = "ScrewOpen", .chapterOperation = "StartAnim"},
    };
    for (const OneStep& row : kTable)
        if (row.solName == solName) return &row;
    return nullptr;
}

SolutionItem::Sequence SolutionItem::findSequence(std::string_view solName) {
    static constexpr struct {
        std::string_view solName;
        Sequence run;
    } kTable[] = {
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
    for (const auto& row : kTable)
        if (row.solName == solName) return row.run;
    return nullptr;
}

void SolutionItem::Drop() { startSceneRoutine(Dropping()); }

eng::Routine SolutionItem::Dropping() {
    // 1. Clear the slot highlights.
    if (auto* reset = UIColorReset::uiColorResetInstance.get()) reset->ResetColor();
    if (!item) {
        eng::log::error("SolutionItem on \"" + object().path() + "\" names no item");
        co_return;
    }
    // 2. The item leaves the inventory, whatever its effect.
    if (auto* inventory = Inventory::instance.get()) inventory->Remove(item);
    // 3. Its solution name chooses the effect; an unknown name has none.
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
    if (!step.sound.empty()) sound(step.sound);
    each(step.turned, [&](auto& ref, const char* field) { turn(ref, field, step.angles, 2); });
    each(step.show, [&](auto& ref, const char* field) { setActive(ref, field, true); });
    each(step.hide, [&](auto& ref, const char* field) { setActive(ref, field, false); });
    if (step.colliderOff) setCollider(&object(), "the target", false);
    if (!step.chapterClass.empty()) startChapterAnimation(step.chapterClass, step.chapterOperation);
    if (step.hide & kTarget) object().setActive(false);
}

eng::Routine SolutionItem::PlacePiece() {
    // 1. The piece shows on the board.
    sound("Right Answer");
    setActive(object1, "object1", true);
    setCollider(&object(), "the target", false);
    const int placed = ++piecesCount;
    co_await eng::Wait(0.1f);
    // 2. The fourth piece opens the board, once, however close the drops came.
    if (placed != 4) co_return;
    retireDialogueTrigger(4);
    turn(object2, "object2", {130, 0, 0}, 2);
    setCollider(pick(object3, "object3"), "object3", true);
}

eng::Routine SolutionItem::PlaceBook() {
    // 1. The book appears; the target's own model goes, its collider stays.
    setActive(object1, "object1", true);
    if (auto* model = object().get<eng::Renderer>()) model->enabled = false;
    co_await eng::Wait(1);
    // 2. It slides into the shelf.
    sound("BookInShelf");
    slide(object1, "object1", transform().localPosition(), 2);
    const int placed = ++booksCount;
    co_await eng::Wait(2.1f);
    // 3. The eighth book, once, however close the drops came: the camera comes back.
    if (placed != 8) co_return;
    comeBack();
    co_await eng::Wait(1);
    // 4. The paper slides out.
    setActive(object2, "object2", true);
    sound("Paper Slide");
    slide(object2, "object2", {1.0289723f, 3.10526f, 0.449f}, 2);
    co_await eng::Wait(2);
    // 5. And is replaced by what it hid.
    setActive(object2, "object2", false);
    setActive(object3, "object3", true);
}

eng::Routine SolutionItem::ScanBarcode() {
    // 1.
    sound("Electricity");
    setActive(object1, "object1", true);
    setCollider(pick(object2, "object2"), "object2", false);
    co_await eng::Wait(0.5f);
    // 2.
    sound("Digital Button 3");
}

eng::Routine SolutionItem::LiftWithCrowbar() {
    // 1.
    PlayerController::playerClickOn = false;
    setActive(object1, "object1", true);
    co_await eng::Wait(1);
    // 2.
    turn(object1, "object1", {0, 0, -14.7f}, 1);
    co_await eng::Wait(1);
    // 3.
    sound("Elevator");
    slide(object1, "object1", {-0.23497725f, 0.202f, 0.271f}, 2.5f);
    slide(object2, "object2", {-1.15f, -2.263f, 0}, 2.5f);
    setCollider(pick(object3, "object3"), "object3", true);
    co_await eng::Wait(2.5f);
    // 4.
    PlayerController::playerClickOn = true;
    setActive(object1, "object1", false);
    object().setActive(false);
}

eng::Routine SolutionItem::ScanBag() {
    // 1.
    PlayerController::playerClickOn = false;
    setActive(object1, "object1", true);
    co_await eng::Wait(1);
    // 2.
    sound("Bag Scan");
    slideZ(object1, "object1", 0.1f, 3);
    co_await eng::Wait(3);
    // 3.
    setActive(object2, "object2", true);
    setCollider(&object(), "the target", false);
    PlayerController::playerClickOn = true;
}

eng::Routine SolutionItem::SwipeKeycard() {
    // 1.
    PlayerController::playerClickOn = false;
    CameraRotation::cameraRotationOn = 1;
    setActive(object1, "object1", true);
    co_await eng::Wait(1);
    // 2.
    sound("Card Swipe");
    slideZ(object1, "object1", -0.39f, 1);
    co_await eng::Wait(2);
    // 3. The camera's return also releases the turn lock.
    comeBack();
    co_await eng::Wait(1);
    // 4.
    setActive(object1, "object1", false);
    setActive(object2, "object2", false);
    setCollider(pick(object3, "object3"), "object3", true);
    PlayerController::playerClickOn = true;
}

eng::Routine SolutionItem::FillGoggle() {
    // 1.
    sound("Water Inside");
    co_await eng::Wait(2);
    // 2.
    setActive(object1, "object1", false);
    setActive(object2, "object2", true);
    setCollider(pick(object3, "object3"), "object3", true);
}

eng::Routine SolutionItem::InsertCassette() {
    // 1.
    setActive(object1, "object1", true);
    co_await eng::Wait(1);
    // 2.
    sound("Cassette Insert");
    slide(object1, "object1", {0, -0.033604622f, 0.007969856f}, 1);
    co_await eng::Wait(1);
    // 3.
    turn(object2, "object2", {60, 0, 0}, 1);
    co_await eng::Wait(1);
    // 4.
    showDialogue(45);
    setActive(object3, "object3", true);
    object().setActive(false);
    startChapterAnimation("CassetteChange", "hide");
}

eng::Routine SolutionItem::HammerOpen() {
    constexpr eng::Vec3 kRaised{19, 0, 90}, kStruck{-19, 0, 90};
    // 1. The hammer appears.
    setActive(object1, "object1", true);
    co_await eng::Wait(1);
    // 2. It is raised.
    turn(object1, "object1", kRaised, 0.3f);
    co_await eng::Wait(0.3f);
    // 3.-6. Two blows, each struck and raised again.
    for (int blow = 0; blow < 2; ++blow) {
        sound("Hammer");
        turn(object1, "object1", kStruck, 0.6f);
        co_await eng::Wait(0.6f);
        turn(object1, "object1", kRaised, 0.6f);
        co_await eng::Wait(0.6f);
    }
    // 7. The third blow opens the door.
    sound("Hammer");
    setActive(object1, "object1", false);
    sound("Door Open");
    turn(object2, "object2", {0, 0, -30}, 2);
    setActive(object3, "object3", true);
    object().setActive(false);
}

eng::Routine SolutionItem::ReadFingerprint() {
    // 1.
    setActive(object1, "object1", true);
    setCollider(&object(), "the target", false);
    showDialogue(30);
    co_await eng::Wait(1);
    // 2.
    sound("Fingerprint");
    co_await eng::Wait(2);
    // 3.
    sound("Door Open");
    turn(object2, "object2", {0, 0, 30}, 2);
    co_await eng::Wait(2);
    // 4.
    setActive(object3, "object3", true);
}

eng::Routine SolutionItem::PourMainFlask() {
    // 1.
    PlayerController::playerClickOn = false;
    CameraRotation::cameraRotationOn = 1;
    sound("Water Pour");
    setCollider(&object(), "the target", false);
    setActive(object1, "object1", true);
    setActive(object2, "object2", false);
    co_await eng::Wait(4);
    // 2. The camera's return also releases the turn lock.
    setActive(object1, "object1", false);
    sound("Door Open");
    turn(object3, "object3", {0, 0, -30}, 2);
    comeBack();
    co_await eng::Wait(1);
    // 3.
    PlayerController::playerClickOn = true;
    setCollider(pick(object3, "object3"), "object3", true);
}

eng::SceneObject* SolutionItem::pick(const eng::Ref<eng::SceneObject>& ref, const char* field) const {
    if (!ref) eng::log::error("SolutionItem on \"" + object().path() + "\": " + field + " is not set");
    return ref.get();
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
