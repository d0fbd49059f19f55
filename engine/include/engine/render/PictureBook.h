#pragma once
// The pictures of a content folder, by name, read from its pictures.json:
//
//     {
//       "pictures": {
//         "Key": { "shapes": [
//           { "ellipse": [0.1, 0.5, 0.5, 0.9], "color": "#d4a017" },
//           { "rect": [0.4, 0.65, 0.9, 0.75], "color": "#d4a017" },
//           { "triangle": [[0.1, 0.1], [0.9, 0.1], [0.5, 0.4]], "color": "#ffffff" },
//           { "words": "KEY", "box": [0, 0, 1, 0.3], "color": "#000000", "size": 0.25, "align": [0.5, 0.5] }
//         ] },
//         "Dialogue 48": { "speech": "This chapter is not open yet." },
//         "icons/hammer": { "prop": "props/items/Hammer" }
//       }
//     }
//
// Boxes are [left, bottom, right, top] in fractions of the picture. "speech"
// makes the game's speech picture: a bubble with a tail and the words as large
// as the bubble allows. "prop" draws a template of prefabs/ (an item's icon:
// the thing itself; see Picture::prop). Colours are written as in scene files.
//
// The story's records add the pictures they name that pictures.json does not
// describe: each dialogue line of records/dialogues.json ("picture", "words")
// becomes a speech picture, each character of records/characters.json
// ("picture", "name") a portrait with the character's name.
#include <map>
#include <string>
#include <string_view>

#include "engine/ContentFolder.h"
#include "engine/render/Picture.h"

namespace eng::render {

class PictureBook {
public:
    static constexpr const char* kFile = "pictures.json";
    static constexpr const char* kDialogueFile = "records/dialogues.json";
    static constexpr const char* kCharacterFile = "records/characters.json";

    // Reads the folder's pictures.json; a folder without one has no pictures.
    // Each problem is reported naming the file and the picture, and the rest
    // is still read.
    void load(const ContentFolder& content, const ContentReport& report);

    // The picture of that name; null when there is none.
    const Picture* find(std::string_view name) const;
    // What stands in for a picture that is not described: a framed grey card
    // with the missing picture's name on it.
    static Picture placeholder(std::string_view name);
    // The speech picture for some words, and a character's portrait.
    static Picture speech(std::string_view name, std::string words);
    static Picture portrait(std::string_view name, std::string character);

    const std::map<std::string, Picture, std::less<>>& pictures() const { return pictures_; }

private:
    void readDescribed(const ContentFolder& content, const ContentReport& report);

    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace eng::render
