// eq_clips: the game's clips, made from content/sounds/clips.json.
//
//     eq_clips CONTENT OUT-FOLDER   writes every clip as OUT-FOLDER/<name>.wav, to listen to
//     eq_clips --voices CONTENT     prints "<name><TAB><words>" per voice, for scripts/make-voices.sh
//
// Exits 1 when a recipe has a problem (each is printed), 2 for bad arguments.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Audio.h"
#include "engine/ContentFolder.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/WavFile.h"

int main(int argc, char** argv) {
    const bool voices = argc == 3 && std::string(argv[1]) == "--voices";
    if (argc != 3) {
        std::fprintf(stderr, "usage: eq_clips CONTENT OUT-FOLDER | eq_clips --voices CONTENT\n");
        return 2;
    }
    int problems = 0;
    const eng::ContentReport report = [&problems](const std::string& m) {
        std::fprintf(stderr, "%s\n", m.c_str());
        ++problems;
    };
    const eng::ContentFolder content(voices ? argv[2] : argv[1]);
    const game::ClipLibrary library(content);
    if (voices) {
        for (const auto& [name, words] : library.voices(report)) std::printf("%s\t%s\n", name.c_str(), words.c_str());
        return problems ? 1 : 0;
    }
    eng::Audio audio;
    library.loadInto(audio, report);
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    for (const auto& [name, clip] : audio.clips())
        if (!game::writeWav(out / (name + ".wav"), clip)) report("cannot write " + (out / (name + ".wav")).string());
    std::printf("%zu clips in %s\n", audio.clips().size(), out.string().c_str());
    return problems ? 1 : 0;
}
