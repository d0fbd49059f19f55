#pragma once
// Carries the class-wide puzzle and progress values that no scene object shows
// across scene loads and restarts. Each scene reads and writes one group of
// them, chosen by its chapterName.
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"
#include "engine/Routine.h"
#include "game/save/ScriptData.h"

namespace game {

// One row of the member table: the record member that carries a class-wide
// value in the scenes of one chapterName. The value is found by its registered
// name (eng::ClassValues), so a chapter class connects by registering it.
// A saved value outside [lowest, highest] is not applied: the file is outside
// input, and a counter far past its end would overflow at the next step. A
// capped row takes a value above highest as highest instead, for progress that
// must never fall back to its start.
struct ScriptValueBinding {
    std::string_view chapterName;
    std::int32_t ScriptData::*member;
    std::string_view classValue;
    std::int32_t lowest = 0;  // no value is ever negative
    std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    bool capped = false;
};

class ScriptDataToSave : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<ScriptDataToSave> scriptDataToSaveInstance{
        "ScriptDataToSave", "More than one instance of scriptDataInstance found!"};

    std::string fileScriptName;  // this scene's script-data save name
    std::string chapterName;     // the member group of this scene; any other text has none
    EQ_FIELDS(ScriptDataToSave, fileScriptName, chapterName)

    ScriptData getScriptData;  // read by the last load
    ScriptData setScriptData;  // what saves write; other groups' members stay 0

    // Capture and apply go through a group's rows in this order.
    static constexpr std::array<ScriptValueBinding, 13> memberTable{{
        {"House", &ScriptData::knobCheck, "KnobCheck.done"},
        {"House", &ScriptData::guitarCheck, "GuitarCheck.done"},
        {"House", &ScriptData::chairCheck, "ChairPattern.done"},
        {"Lab", &ScriptData::blockGame, "BlockArrowClick.once"},
        {"School", &ScriptData::MorseAudio, "MorseCode.i"},
        {"School", &ScriptData::doneCupboard, "LockerObjects.done"},
        {"School", &ScriptData::bookdone, "SolutionItem.booksCount", 0, 8},  // the eighth book ends the shelf
        {"Warehouse", &ScriptData::shipi1, "ShipAudio.i[1]"},
        {"Warehouse", &ScriptData::shipi2, "ShipAudio.i[2]"},
        {"Warehouse", &ScriptData::pieceDone, "SolutionItem.piecesCount", 0, 4},  // the fourth piece ends the board
        {"Hospital", &ScriptData::waterDone, "PipeCheck.done", 0, 1},  // drained or not
        {"Main Menu", &ScriptData::chapterOpen, "SelectChapter.localNextChapter", 1, 6, true},  // House 1 .. Hospital 6
        {"Main Menu", &ScriptData::reviewDone, "ReviewUI.reviewAskDone", 0, 1},           // asked or not
    }};

    void setUp() override { scriptDataToSaveInstance.claim(*this); }
    void start() override { startRoutine(LateStart()); }

    // Captures this scene's group and writes the script-data record.
    void OnSave();
    // Reads the record, if there is one, and applies this scene's group.
    void OnLoad();
    // The load a puzzle asks for at its own start, on the registered instance.
    // It does nothing once this scene has loaded its record (or found none): a
    // puzzle whose room is first entered minutes in must not lower a flag
    // solved since. The chapter's reset and the later start-up load keep the
    // saved values winning whatever order the starts ran in.
    static void loadAtPuzzleStart();
    // Capture into setScriptData and apply from getScriptData, for one group.
    void GetValues(std::string_view group);
    void SetValues(std::string_view group);

    // Capture and apply over any rows. A value that is not registered as an
    // integer is skipped with a warning naming it: on capture its member stays
    // as it was, on apply the value keeps its own. On apply, a saved value out
    // of its row's range is skipped the same way, with a warning naming the
    // member and the value.
    static void captureValues(std::span<const ScriptValueBinding> rows, std::string_view group, ScriptData& record);
    static void applyValues(std::span<const ScriptValueBinding> rows, std::string_view group,
                            const ScriptData& record);

private:
    bool loadedThisVisit_ = false;

    // After the chapter's reset and the puzzles' own start-time loads, so the
    // saved values win whatever order those ran in. An object routine.
    eng::Routine LateStart();
};

}  // namespace game
