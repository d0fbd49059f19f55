#pragma once
// The game's clips, made from the recipes in content/sounds/clips.json when
// the content is opened (see content/README.md, "Sounds"). Every clip is made
// by our own code; the voices are read from sounds/voices/, where
// scripts/make-voices.sh writes them with espeak-ng from the words the
// recipes give.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/ContentFolder.h"

namespace game {

class ClipLibrary {
public:
    static constexpr std::string_view kRecipes = "sounds/clips.json";
    static constexpr std::string_view kVoiceFolder = "sounds/voices";
    static constexpr int kDefaultRate = 22050;
    // How long the letter stays named after a Morse clip's last tone.
    static constexpr float kMorseLetterSeconds = 0.6f;
    // How long a voice's words stay up after it ends.
    static constexpr float kVoiceLinger = 0.5f;

    explicit ClipLibrary(const eng::ContentFolder& content) : content_(content) {}

    // Makes every clip of the recipes and stores it on `audio`. A bad recipe
    // is reported with its clip and field and the rest still load; the number
    // of clips made. A folder without recipes has no clips and no problem.
    std::size_t loadInto(eng::Audio& audio, const eng::ContentReport& report) const;
    // The words of each voice clip, by clip name, for the voice script.
    std::vector<std::pair<std::string, std::string>> voices(const eng::ContentReport& report) const;

private:
    const eng::ContentFolder& content_;
};

}  // namespace game
