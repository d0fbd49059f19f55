#pragma once
// The time portal. Stepping through it (a tap released over it) shows what the
// year on the wheel holds: one of four key cards, the final box or the link
// clue, or one lit symbol of the four-symbol display; then two dialogues.
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class TimePortal : public eng::Behaviour {
public:
    static inline int yearNumber = 1;  // the digit chosen on the year wheel
    EQ_CLASS_VALUES(TimePortal, yearNumber)

    static constexpr int kSymbols = 4;  // materials 0..3 of the display, one symbol each

    eng::Ref<eng::SceneObject> cardOutside, cardCanteen, cardChemical, cardMicro;  // the four key cards
    eng::Ref<eng::SceneObject> FinalBox, LinkClue;
    eng::Ref<eng::SceneObject> Symbol;  // the four-symbol display: one renderer, four materials
    EQ_FIELDS(TimePortal, cardOutside, cardCanteen, cardChemical, cardMicro, FinalBox, LinkClue, Symbol)
    static void describeRules(eng::Rules<TimePortal>& rules);

    eng::Ref<eng::Renderer> ren;  // Symbol's renderer, taken at start; its materials are the symbols

    void start() override;
    void onEnable() override;
    void onTapReleased() override { startSceneRoutine(Teleport()); }

    // Shows the year's object and lights its symbol, hiding and dimming the rest.
    void ApplyYear(int year);

private:
    eng::Routine Teleport();
};

}  // namespace game
