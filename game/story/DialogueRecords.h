#pragma once
// What the speech pictures and portraits say and show, as content
// (content/records/dialogues.json, characters.json), so a renderer can draw
// the pictures the panels name.
#include <string>

#include "engine/Fields.h"
#include "engine/SceneRules.h"

namespace game {

// One speech picture: its number, the picture name the panel shows, who
// usually says it (a character number) and the words it carries.
struct DialogueLine {
    int number = 0;
    std::string picture;
    int speaker = 3;
    std::string words;
    EQ_RECORD(DialogueLine, number, picture, speaker, words)
};

// One character: its number, the portrait picture and who it is.
struct Portrait {
    int number = 0;
    std::string picture;
    std::string name;
    EQ_RECORD(Portrait, number, picture, name)
};

// Speech picture numbers with words and a picture in records/dialogues.json,
// and character numbers with a portrait in records/characters.json, for fields
// that name one (DialogueGenerate).
const eng::NameTable& dialogueNumbers();
const eng::NameTable& characterNumbers();

}  // namespace game
