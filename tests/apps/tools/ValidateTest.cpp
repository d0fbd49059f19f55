// eq_validate run as a content author runs it, on folders broken the ways a
// careless edit or a hostile file breaks them: each is refused with a message
// naming the file and where in it, and the program ends normally.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "ShellRun.h"
#include "TestFolders.h"

namespace {

using Files = std::map<std::string, std::string>;

// Writes the files into a fresh content folder and validates it.
testsupport::ShellRun validate(const std::string& name, const Files& files) {
    // The files go into a subfolder called content because the expected messages begin with that
    // name, as in "content/scenes/S.json".
    const auto root = testsupport::freshDataFolder(name) / "content";
    for (const auto& [relative, text] : files) {
        // For a file at the top, such as build.json, the parent is the content folder itself, so
        // this also creates the root.
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    return testsupport::runShell(std::string("'") + EQ_VALIDATE + "' '" + root.string() + "'");
}

// These two make the smallest valid folder. A case that adds one broken file to them has only that
// file to be refused for.
const std::string kBuild = R"({ "scenes": ["scenes/S.json"] })";
const std::string kScene = R"({ "objects": [ { "name": "A" } ] })";

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Builds a scene of objects placed one in another. nested(1) gives one object N with an empty
// children list. Each opened level is closed again, so the text is well-formed at any depth and
// only the depth can be refused.
std::string nested(int levels) {
    std::string text = R"({ "objects": [ )";
    for (int i = 0; i < levels; ++i) text += R"({ "name": "N", "children": [ )";
    for (int i = 0; i < levels; ++i) text += "] }";
    return text + " ] }";
}

}  // namespace

TEST(Validate, RefusesNumbersNoFieldCanHold) {
    struct Case {
        const char* name;
        Files files;
        std::string says;
    };
    // Two limits are tested. 1e309 and the like exceed a double, about 1.8e308, and are refused by
    // their place in the JSON, as /objects/0/position/1. The last two rows are valid JSON numbers
    // that don't fit their field: 18446744073709551615 is 2^64 - 1, and 3.5e38 fits a double but
    // not a float. Those are reported by object and field, as /A: Inventory.space.
    const Case cases[] = {
        {"scene", {{"build.json", kBuild}, {"scenes/S.json", R"({ "objects": [ { "name": "A", "position": [0, 1e309, 0] } ] })"}},
         "content/scenes/S.json: /objects/0/position/1: the number 1e309 is out of range (line 1, column "},
        {"template", {{"build.json", kBuild}, {"scenes/S.json", kScene}, {"prefabs/P.json", R"({ "name": "P", "scale": [-1e400, 1, 1] })"}},
         "content/prefabs/P.json: /scale/0: the number -1e400 is out of range"},
        {"records", {{"build.json", kBuild}, {"scenes/S.json", kScene},
                     {"records/items.json", R"({ "class": "Item", "records": { "Key": { "dialogueObjectNo": 1e999 } } })"}},
         "content/records/items.json: /records/Key/dialogueObjectNo: the number 1e999 is out of range"},
        {"build list", {{"build.json", R"({ "scenes": ["scenes/S.json"], "version": 2e308 })"}, {"scenes/S.json", kScene}},
         "content/build.json: /version: the number 2e308 is out of range"},
        {"pictures", {{"build.json", kBuild}, {"scenes/S.json", kScene},
                      {"pictures.json", R"({ "pictures": { "Key": { "shapes": [ { "rect": [0, 0, 1e309, 1] } ] } } })"}},
         "content/pictures.json: /pictures/Key/shapes/0/rect/2: the number 1e309 is out of range"},
        {"unsigned integer", {{"build.json", kBuild},
                              {"scenes/S.json", R"({ "objects": [ { "name": "A", "components": [ { "class": "Inventory", "space": 18446744073709551615 } ] } ] })"}},
         "content/scenes/S.json: /A: Inventory.space: 18446744073709551615 does not fit an integer (-2147483648 to 2147483647)"},
        {"float", {{"build.json", kBuild}, {"scenes/S.json", R"({ "objects": [ { "name": "A", "position": [3.5e38, 0, 0] } ] })"}},
         "content/scenes/S.json: /A: position: [x, y, z]: 3.5e+38 does not fit a float (at most 3.4e38)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows use the same folder name and rely on getting it empty: a prefabs/P.json left
        // from one row would add its problem to the next.
        const auto run = validate("numbers", c.files);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
    }
}

// The numbers here are all in range. What is wrong is how they relate: the last two, 0 and 0, are
// below the first two, 1 and 1.
TEST(Validate, ChecksThePictures) {
    const auto run = validate("pictures", {{"build.json", kBuild}, {"scenes/S.json", kScene},
                                          {"pictures.json", R"({ "pictures": { "Key": { "shapes": [ { "rect": [1, 1, 0, 0] } ] } } })"}});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("content/pictures.json: picture \"Key\": shape 0: a box's right and top must not be below "
                           "its left and bottom"),
              std::string::npos)
        << run.out;
}

// Depth and size are bounded wherever they come from: one deep file, a long
// chain of templates, or templates that each place the next one twice.
TEST(Validate, BoundsNestingAndExpansion) {
    Files chain{{"build.json", kBuild}, {"scenes/S.json", R"({ "objects": [ { "prefab": "T0" } ] })"}};
    // Pass 0 writes { "name": "T0", "children": [ { "prefab": "T1" } ] }. Every file is shallow by
    // itself, so the limit on nesting within a file never applies and the depth appears only when
    // the templates are expanded.
    for (int i = 0; i < 300; ++i)
        chain["prefabs/T" + std::to_string(i) + ".json"] =
            R"({ "name": "T)" + std::to_string(i) + R"(", "children": [ { "prefab": "T)" + std::to_string(i + 1) + R"(" } ] })";
    // Ends the chain with a template that exists, so that its length is the only thing wrong with
    // it.
    chain["prefabs/T300.json"] = R"({ "name": "T300" })";
    Files doubling{{"build.json", kBuild}, {"scenes/S.json", R"({ "objects": [ { "prefab": "D0" } ] })"}};
    // Seventeen levels already place twice the bound.
    for (int i = 0; i < 17; ++i)
        doubling["prefabs/D" + std::to_string(i) + ".json"] =
            R"({ "name": "D", "children": [ { "prefab": "D)" + std::to_string(i + 1) + R"(" }, { "prefab": "D)" +
            std::to_string(i + 1) + R"(" } ] })";
    // D17 places nothing further. The last level holds 2^17 = 131072 objects and all levels
    // together 2^18 - 1 = 262143, well over 100000. The depth is only 18, so the limit of 64 isn't
    // what stops it.
    doubling["prefabs/D17.json"] = R"({ "name": "D" })";
    struct Case {
        const char* name;
        Files files;
        std::string says;
    };
    // In the deep file, /objects/0 is at level 3, after the outer object and its list, and each
    // /children/0 adds two more. 3 + 2 * 127 = 257 is the first level past 256, hence the 127
    // repeats. The other two messages leave out the path in front.
    const Case cases[] = {
        {"deep file", {{"build.json", kBuild}, {"scenes/S.json", nested(20000)}},
         "content/scenes/S.json: /objects/0" + repeat("/children/0", 127) + ": nested deeper than 256 levels (line 1, column "},
        {"template chain", chain, ": objects nest deeper than 64 levels; the children here are left out"},
        {"doubling templates", doubling,
         ": the scene expands to more than 100000 objects; this one and any after it are left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = validate("bounds", c.files);
        // The output can be very long here, so only its first 2000 characters are shown on
        // failure; the search below still covers all of it.
        EXPECT_EQ(run.exitCode, 1) << run.out.substr(0, 2000);
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out.substr(0, 2000);
    }
}
