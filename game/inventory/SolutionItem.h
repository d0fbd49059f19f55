#pragma once
// A target an item is used on: its object's name equals the item's solName.
// The drop takes the item out of the inventory and plays the effect its
// solution name chooses. Dropping and every sequence it runs are one scene
// routine: having used the item up, it plays to its end even when the player
// walks out of the room meanwhile.
#include <span>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/SceneRules.h"
#include "engine/SceneObject.h"
#include "game/inventory/Item.h"

namespace game {

class SolutionItem : public eng::Behaviour {
public:
    Item* item = nullptr;                      // the item that belongs here
    eng::Ref<eng::SceneObject> object1, object2, object3;  // what the effect moves, shows or hides
    EQ_FIELDS(SolutionItem, item, object1, object2, object3)
    static void describeRules(eng::Rules<SolutionItem>& rules);
    // Every solution name a drop has an effect for.
    static const eng::NameTable& solutionNames();

    static inline int piecesCount = 0;  // shape pieces placed on their board
    static inline int booksCount = 0;   // books placed on their shelf
    EQ_CLASS_VALUES(SolutionItem, piecesCount, booksCount)

    // The drop, started by the tap handler on the tapped target.
    eng::Routine Dropping();
    // Starts Dropping on this target, as a scene routine.
    void Drop();

private:
    struct OneStep;
    struct SequenceRow;
    using Sequence = eng::Routine (SolutionItem::*)();
    static std::span<const OneStep> oneSteps();
    static std::span<const SequenceRow> sequences();
    static const OneStep* findOneStep(std::string_view solName);
    static Sequence findSequence(std::string_view solName);

    void play(const OneStep& step);
    // The drops that take more than one step, each named after what it does.
    eng::Routine PlacePiece();
    eng::Routine PlaceBook();
    eng::Routine ScanBarcode();
    eng::Routine LiftWithCrowbar();
    eng::Routine ScanBag();
    eng::Routine SwipeKeycard();
    eng::Routine FillGoggle();
    eng::Routine InsertCassette();
    eng::Routine HammerOpen();
    eng::Routine ReadFingerprint();
    eng::Routine PourMainFlask();

    // Helpers that report a field left unset, naming this object, and carry on.
    eng::SceneObject* pick(const eng::Ref<eng::SceneObject>& ref, const char* field) const;
    void setActive(const eng::Ref<eng::SceneObject>& ref, const char* field, bool active) const;
    void setCollider(eng::SceneObject* target, const char* field, bool enabled) const;
    void turn(const eng::Ref<eng::SceneObject>& ref, const char* field, eng::Vec3 angles, float duration) const;
    void slide(const eng::Ref<eng::SceneObject>& ref, const char* field, eng::Vec3 position, float duration) const;
    void slideZ(const eng::Ref<eng::SceneObject>& ref, const char* field, float z, float duration) const;
};

}  // namespace game
