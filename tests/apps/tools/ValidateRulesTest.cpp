// eq_validate as authors run it: on a content folder, its printed problems and
// its exit status.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "TestFolders.h"

namespace fs = std::filesystem;

namespace {

// The status stays -1 when the program couldn't be started or didn't exit by itself. No test
// expects that value, so a crash cannot pass for a refusal.
struct Outcome {
    int status = -1;
    std::string output;
};

// Runs the validator through a shell and collects what it prints. Standard error is merged into
// standard output because popen reads only the latter. The quotes allow spaces in the folder's
// path, but not a single quote.
Outcome validate(const fs::path& folder) {
    const std::string command = std::string(EQ_VALIDATE) + " '" + folder.string() + "' 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    // The loop above reads until the program closes its output, and only then is it waited for.
    // Waiting first could hang on a full pipe, and closing early could end the program in the
    // middle of its report.
    const int raw = pclose(pipe);
    // pclose returns a wait status, not the exit code itself, so it has to be unpacked; a program
    // ended by a signal has no exit code and becomes -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Creates the folders on the way, so callers can write in any order. An existing file is replaced.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A content folder with the given scene as its only scene, and records the
// cases share: an item used on "Drawer", a camera pose, one dialogue line.
fs::path contentWith(const std::string& scene) {
    const fs::path folder = testsupport::freshDataFolder("validate");
    write(folder / "build.json", R"({ "scenes": ["scenes/House.json"] })");
    // Scenes refer to this record as "items/Key", the file's name and the record's key. Its
    // solName is the object name that the SolutionItem and ItemPickup rules look for.
    write(folder / "records/items.json",
          R"({ "class": "Item", "records": { "Key": { "name": "Key", "solName": "Solution Hallway 1" } } })");
    write(folder / "records/cameras.json",
          R"({ "class": "CameraPositions", "records": { "Drawer": { "orthoSize": 2 } } })");
    // Dialogue 9 has words and a picture, 8 only a picture. The passing scene uses 9 and the
    // refused one 8, so the words must stay missing from 8.
    write(folder / "records/dialogues.json",
          R"({ "class": "DialogueLine", "records": { "9": { "number": 9, "picture": "Dialogue 9", "words": "Open!" },
                                                      "8": { "number": 8, "picture": "Dialogue 8" } } })");
    write(folder / "records/characters.json",
          R"({ "class": "Portrait", "records": { "3": { "number": 3, "picture": "Portrait 3" } } })");
    // "Door Open" is the only sound defined here, so the misspelt "Door Opne" matches none.
    write(folder / "prefabs/AudioManager.json",
          R"({ "name": "AudioManager", "components": [ { "class": "AudioManager", "sounds": [ { "name": "Door Open" } ] } ] })");
    // The text is placed between the brackets of the list, so a case may pass several objects
    // separated by commas, as the misspelt button operation does with Exit and Button.
    write(folder / "scenes/House.json", R"({ "objects": [ )" + scene + " ] }");
    return folder;
}

TEST(ValidateRules, RefusesWhatBreaksTheGamesRules) {
    struct Case {
        const char* what;
        const char* objects;  // the scene's top-level objects
        const char* message;  // a line the validator must print
    };
    // Each row breaks one rule against the shared records. The pickup, for example, is a valid
    // item, but its solName asks for an object "Solution Hallway 1" and the scene holds only Key.
    // The misspelt names are close to real ones, so the suggestion in the message is checked as
    // well.
    const Case cases[] = {
        {"a Door-tagged object without a Door",
         R"({ "name": "HouseHallwayToBedroom", "tag": "Door", "components": [ { "class": "BoxCollider" } ] })",
         "House.json: /HouseHallwayToBedroom: lacks a Door; it is tagged \"Door\": add the component or change the tag"},
        {"a misspelt room-change name",
         R"({ "name": "HouseHallwayToBedrom", "tag": "Door", "components": [ { "class": "Door" } ] })",
         "House.json: /HouseHallwayToBedrom: Door.name: \"HouseHallwayToBedrom\" is no room-change name (did you "
         "mean \"HouseHallwayToBedroom\"?)"},
        {"a SolutionItem without its item", R"({ "name": "Solution Hallway 1", "components": [ { "class": "SolutionItem" } ] })",
         "House.json: /Solution Hallway 1: lacks SolutionItem.item; set it to the id of the item record that belongs here"},
        {"a SolutionItem on an object not named after its item",
         R"({ "name": "Drawer", "components": [ { "class": "SolutionItem", "item": "items/Key" } ] })",
         "House.json: /Drawer: SolutionItem.item: the item's solName \"Solution Hallway 1\" is not this object's name"},
        {"a pickup whose item has nowhere to go",
         R"({ "name": "Key", "tag": "Pickup Item", "components": [ { "class": "ItemPickup", "item": "items/Key" } ] })",
         "House.json: /Key: ItemPickup.item: the item's solName \"Solution Hallway 1\" names no object of this scene"},
        {"a FocusObject without its pose",
         R"({ "name": "Drawer", "tag": "Focus Object", "components": [ { "class": "FocusObject" } ] })",
         "House.json: /Drawer: lacks FocusObject.pos; set it to the id of the close-up's camera pose record"},
        {"a button bound to a misspelt operation",
         R"({ "name": "Exit", "components": [ { "class": "Exit", "exitObject": "." } ] },
            { "name": "Button", "components": [ { "class": "UiRect" },
              { "class": "Button", "onClick": { "target": "/Exit", "operation": "ExitButon" } } ] })",
         "House.json: /Button: Button.onClick: no behaviour on \"/Exit\" declares an operation \"ExitButon\" (did you "
         "mean \"ExitButton\"?); it offers ExitButton, YesButton, NoButton"},
        {"a sound the catalogue lacks",
         R"({ "name": "Dial", "components": [ { "class": "RotateObject", "sound": "Door Opne" } ] })",
         "House.json: /Dial: RotateObject.sound: \"Door Opne\" is no sound name of the catalogue"},
        {"a dialogue without words", R"({ "name": "Talk", "components": [ { "class": "DialogueGenerate", "dialogueNum": 8 } ] })",
         "House.json: /Talk: DialogueGenerate.dialogueNum: \"8\" is no dialogue number with words and a picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = validate(contentWith(c.objects));
        // Exactly 1 is asked for, so that problems found can be told from a validator that crashed
        // or never started, which gives -1.
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(ValidateRules, PassesASceneThatKeepsTheRules) {
    // The objects depend on each other, so they can't be trimmed one by one: Key passes because
    // "Solution Hallway 1" is in the same scene, and Button because Exit offers the operation it
    // names.
    const Outcome run = validate(contentWith(R"(
        { "name": "HouseHallwayToBedroom", "tag": "Door", "components": [ { "class": "Door" } ] },
        { "name": "Key", "tag": "Pickup Item", "components": [ { "class": "ItemPickup", "item": "items/Key" } ] },
        { "name": "Solution Hallway 1", "components": [ { "class": "SolutionItem", "item": "items/Key" } ] },
        { "name": "Drawer", "tag": "Focus Object", "components": [ { "class": "FocusObject", "pos": "cameras/Drawer" } ] },
        { "name": "Dial", "components": [ { "class": "RotateObject", "sound": "Door Open" } ] },
        { "name": "Talk", "components": [ { "class": "DialogueGenerate", "dialogueNum": 9 } ] },
        { "name": "Exit", "components": [ { "class": "Exit", "exitObject": "." } ] },
        { "name": "Button", "components": [ { "class": "UiRect" },
          { "class": "Button", "onClick": { "target": "/Exit", "operation": "ExitButton" } } ] })"));
    EXPECT_EQ(run.status, 0) << run.output;
}

// Every example of content/README.md that names its file ("// scenes/House.json"
// as its first line) is written to that file, and the folder must pass.
TEST(ValidateRules, PassesTheContentReadmesExamples) {
    // If the file cannot be opened, the loop ends at once with no files found, and the count check
    // below reports it.
    std::ifstream in(fs::path(EQ_SOURCE_DIR) / "content/README.md");
    std::vector<std::pair<std::string, std::string>> files;
    std::string line;
    bool inFile = false;
    while (std::getline(in, line)) {
        // An empty line counts as part of the example, since JSON blocks may contain some. Only a
        // line of text at the margin ends one.
        const bool indented = line.starts_with("    ") || line.empty();
        if (!indented) {
            inFile = false;
            continue;
        }
        // The prefix "    // " is seven characters long, so the search from 7 sees only the name;
        // a comment with a space in it is a sentence and not a file. Inside an example such a line
        // is taken as content, so two examples need text at the margin between them. Indented
        // blocks without a name are skipped.
        if (!inFile && line.starts_with("    // ") && line.ends_with(".json") && line.find(' ', 7) == std::string::npos) {
            files.push_back({line.substr(7), ""});
            inFile = true;
            continue;
        }
        // Takes off the four spaces of the Markdown indentation. An empty line has none to remove,
        // and substr(4) would throw on it.
        if (inFile) files.back().second += (line.empty() ? "" : line.substr(4)) + "\n";
    }
    // Guards against a README whose layout no longer matches the loop above: with few or no files
    // found, the validation below would prove little.
    ASSERT_GE(files.size(), 3u) << "the README names its example files";

    const fs::path folder = testsupport::freshDataFolder("readme");
    std::string scenes;
    for (const auto& [name, text] : files) {
        write(folder / name, text);
        if (name.starts_with("scenes/")) scenes += std::string(scenes.empty() ? "" : ", ") + "\"" + name + "\"";
    }
    // Written after the loop, when all the scene names are known. It also replaces any build.json
    // among the examples, so that every example scene is listed.
    write(folder / "build.json", "{ \"scenes\": [" + scenes + "] }");
    const Outcome run = validate(folder);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("no problems"), std::string::npos) << run.output;
}

}  // namespace
