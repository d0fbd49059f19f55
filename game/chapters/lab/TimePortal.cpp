/*
 * Turns the year chosen on the wheel into what the player finds, by looking it up in a table of
 * ten years. A released tap runs Teleport, which starts the fade, applies the year and then spaces
 * out two dialogues. The symbol display's renderer is taken in start(), so that has to run before
 * a year can light a symbol. The portal's own collider is off while the routine runs.
 */
#include "game/chapters/lab/TimePortal.h"

#include <string>

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/camera/FadeInOut.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {

// What each year shows: the index of one of the six objects and the lit symbol, -1 for none.
struct YearScene {
    int shown;
    int lit;
};
// These values index the objects array in ApplyYear, so both lists must keep the same order.
enum Shown { kCardOutside, kCardCanteen, kCardChemical, kCardMicro, kFinalBox, kLinkClue };
// The index is the year. Year 4 shows the outside card and lights symbol 1, year 2 shows no object
// but lights symbol 3, and year 3 shows and lights nothing.
constexpr YearScene kYears[10] = {
    {kFinalBox, -1}, {kCardMicro, -1}, {-1, 3},           {-1, -1},         {kCardOutside, 1},
    {-1, 2},         {kLinkClue, -1},  {kCardChemical, -1}, {kCardCanteen, -1}, {-1, 0},
};

constexpr eng::Color kLit{0, 0, 1, 1};  // blue
constexpr eng::Color kDim{1, 1, 1, 1};  // white

}  // namespace

void TimePortal::describeRules(eng::Rules<TimePortal>& rules) {
    rules.required("cardOutside", &TimePortal::cardOutside, "set it to the key card year 4 shows");
    rules.required("cardCanteen", &TimePortal::cardCanteen, "set it to the key card year 8 shows");
    rules.required("cardChemical", &TimePortal::cardChemical, "set it to the key card year 7 shows");
    rules.required("cardMicro", &TimePortal::cardMicro, "set it to the key card year 1 shows");
    rules.required("FinalBox", &TimePortal::FinalBox, "set it to the final box year 0 shows");
    rules.required("LinkClue", &TimePortal::LinkClue, "set it to the link clue year 6 shows");
    rules.required("Symbol", &TimePortal::Symbol, "set it to the four-symbol display");
    rules.check([](const TimePortal& self, const eng::RuleScene&, eng::RuleProblems& out) {
        const eng::SceneObject* symbol = self.Symbol.get();
        if (!symbol) return;
        const auto* r = symbol->get<eng::Renderer>();
        if (!r || r->materials.size() < kSymbols)
            out.push_back(self.object().path() + ": TimePortal.Symbol: '" + symbol->path() +
                          "' needs a Renderer with four materials, one per symbol");
    });
}

void TimePortal::start() {
    if (eng::SceneObject* symbol = Symbol.get()) ren = symbol->get<eng::Renderer>();
}

// Teleport switches the collider off and back on at its end; enabling the object also turns it on,
// even if that last step was not reached.
void TimePortal::onEnable() { steps::setOwnCollider(object(), true); }

void TimePortal::ApplyYear(int year) {
    // This return comes before kYears is indexed, and leaves objects and symbols as they were.
    if (year < 0 || year > 9) {
        eng::log::error("TimePortal on '" + object().path() + "': year " + std::to_string(year) +
                        " is no digit; the portal shows nothing");
        return;
    }
    const YearScene& scene = kYears[year];
    const eng::Ref<eng::SceneObject>* objects[] = {&cardOutside, &cardCanteen, &cardChemical,
                                                   &cardMicro,   &FinalBox,    &LinkClue};
    // With shown at -1 no k matches, so all six objects are hidden. An unset reference is passed
    // over.
    for (int k = 0; k < 6; ++k)
        if (eng::SceneObject* o = objects[k]->get()) o->setActive(k == scene.shown);
    eng::Renderer* display = ren.get();
    // The objects are already switched by now, so a missing display costs only the symbols.
    if (!display || display->materials.size() < kSymbols) {
        eng::log::error("TimePortal on '" + object().path() + "': no four-material symbol display; no symbol lights");
        return;
    }
    for (int s = 0; s < kSymbols; ++s) {
        eng::Material& m = display->materials[static_cast<std::size_t>(s)];
        m.color = m.emission = s == scene.lit ? kLit : kDim;
    }
}

eng::Routine TimePortal::Teleport() {
    if (FadeInOut* fade = FadeInOut::fadeInOutInstance.get()) fade->Fade(1, 0, 1);
    playSound("Teleport");
    // The collider stays off through the waits of 1, 4 and 4 seconds, about nine in all, so
    // further taps do not start a second run over this one.
    steps::setOwnCollider(object(), false);
    ApplyYear(yearNumber);
    co_await eng::Wait(1);
    showDialogue(34, 2);
    co_await eng::Wait(4);
    showDialogue(2, 2);
    co_await eng::Wait(4);
    steps::setOwnCollider(object(), true);
}

}  // namespace game
