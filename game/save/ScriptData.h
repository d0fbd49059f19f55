#pragma once
#include <cstdint>

namespace game {

// Root of a script-data record: class-wide puzzle and progress values that no
// scene object shows. Each chapter fills its own members and leaves the rest 0.
struct ScriptData {
    std::int32_t chairCheck = 0;
    std::int32_t guitarCheck = 0;
    std::int32_t knobCheck = 0;
    std::int32_t blockGame = 0;
    std::int32_t MorseAudio = 0;
    std::int32_t doneCupboard = 0;
    std::int32_t bookdone = 0;
    std::int32_t shipi1 = 0;
    std::int32_t shipi2 = 0;
    std::int32_t pieceDone = 0;
    std::int32_t waterDone = 0;
    std::int32_t chapterOpen = 0;
    std::int32_t reviewDone = 0;

    friend bool operator==(const ScriptData&, const ScriptData&) = default;
};

}  // namespace game
