#pragma once
// One string of the bedroom guitar. A pluck plays the string's note and writes
// it into the chapter's pluck history; the tune A, B, D, e, E, G ending the
// history opens the wardrobe and shows the map piece. Case matters: "E" is the
// thick string, "e" the thin one.
#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class GuitarCheck : public eng::Behaviour {
public:
    static constexpr int kHistorySize = 100;
    static constexpr int kFallBackFrom = 98;  // the history counter falls back here...
    static constexpr int kFallBackTo = 6;     // ...to here, keeping the latest plucks

    // Pluck history from slot 1; slot 0 is never written.
    static inline std::array<std::string, kHistorySize> GuitarArray{};
    static inline int count = 0;  // the last written slot
    static inline int done = 0;   // 1 once the tune has been played
    EQ_CLASS_VALUES(GuitarCheck, GuitarArray, count, done)

    std::string stringName;                 // the note, and the sound it plays
    eng::Ref<eng::SceneObject> DoorL, DoorR;  // the wardrobe doors
    eng::Ref<eng::SceneObject> mapPart;       // shown inside the wardrobe
    eng::Ref<eng::SceneObject> wardrobeDoorUi;  // the wardrobe's locked prompt
    EQ_FIELDS(GuitarCheck, stringName, DoorL, DoorR, mapPart, wardrobeDoorUi)

    void start() override;
    void onTapDown() override;

private:
    // Whether the history's newest slots hold these notes, newest last.
    template <std::size_t N>
    static bool historyEndsWith(const std::array<const char*, N>& notes);
    void OpenWardrobe();
};

}  // namespace game
