// Pictures come from content: described shapes, the story's records, and a
// placeholder for the rest; the game's own content describes every picture it
// names, and its speech pictures are readable on a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "TestFolders.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PictureBook.h"

namespace {

using eng::render::Picture;
using eng::render::PictureBook;
using eng::render::PictureShape;

// The game's real content folder. The GamePictures tests read it, while the PictureBook tests
// write small folders of their own, so a fault in the content fails only the former.
const std::filesystem::path kContent = std::filesystem::path(EQ_SOURCE_DIR) / "content";

// A book together with the messages its load reported. Keeping both lets a test check that a fault
// was named and that the rest was still read.
struct Loaded {
    PictureBook book;
    std::vector<std::string> problems;
};

Loaded load(const std::filesystem::path& folder) {
    Loaded l;
    // The callback only collects, so one load shows all its problems to the test instead of the
    // first one.
    l.book.load(eng::ContentFolder(folder), [&](const std::string& m) { l.problems.push_back(m); });
    return l;
}

// Creates the parent folders first, because an ofstream does not make them. The stream is a
// temporary, so the file is flushed and closed by the end of its statement and a load that follows
// sees the whole text.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Gives the text of the first Words shape and skips the other kinds. A picture without words gives
// an empty string, so a comparison with the expected text fails instead of crashing.
std::string wordsOf(const Picture& p) {
    for (const PictureShape& s : p.shapes)
        if (s.kind == PictureShape::Kind::Words) return s.words;
    return {};
}

}  // namespace

TEST(PictureBook, EachBadShapeIsReportedWithItsPictureAndTheRestIsRead) {
    const auto folder = testsupport::freshDataFolder("pictures");
    // "Mixed" holds seven bad shapes, numbered 0 to 6, and a good one at 7. The other entries are
    // wrong as a whole (Bare, Mute, Lost, Carved) or right (Good, Gem).
    write(folder / "pictures.json", R"({ "pictures": {
        "Good": { "shapes": [ { "rect": [0, 0, 1, 1], "color": "#ff0000" },
                              { "words": "Hi", "box": [0, 0, 1, 0.5], "size": 0.4, "align": [0, 1] } ] },
        "Mixed": { "shapes": [
            { "circle": [0, 0, 1, 1] },
            { "rect": [0, 0, 1] },
            { "rect": [1, 0, 0, 1] },
            { "ellipse": [0, 0, 1, 1], "color": "red" },
            { "triangle": [[0, 0], [1, 1]] },
            { "words": "x", "size": 0 },
            { "words": 7 },
            { "ellipse": [0, 0, 1, 1], "color": "#00ff00" } ] },
        "Bare": 5,
        "Mute": { "speech": 3 },
        "Gem": { "prop": "props/Gem" },
        "Lost": { "prop": "props/Nowhere" },
        "Carved": { "prop": 3 }
    } })");
    write(folder / "prefabs/props/Gem.json", R"({ "name": "Gem" })");
    const Loaded l = load(folder);
    const std::string at = (folder / "pictures.json").string();
    // Fragments in the order of Mixed's shapes. They are searched for inside the messages, so a
    // message may say more, as the one about the color does after its colon.
    const std::vector<std::string> expected = {
        "shape 0: a shape is one of rect, ellipse, triangle or words",
        "shape 1: expected [left, bottom, right, top]",
        "shape 2: a box's right and top must not be below its left and bottom",
        "shape 3: color:",
        "shape 4: triangle: expected three points",
        "shape 5: size: must be above 0",
        "shape 6: words: expected a string",
    };
    // The exact count is 7 bad shapes plus Bare, Mute, Lost and Carved, 11 in all. It fails if a
    // fault is reported twice or a good entry draws a complaint, which the searches below would
    // not notice.
    ASSERT_EQ(l.problems.size(), expected.size() + 4) << testing::PrintToString(l.problems);
    // Both the text and the file's name must stand in the same message, so a right complaint about
    // the wrong file does not count.
    auto reported = [&](const std::string& text) {
        return std::any_of(l.problems.begin(), l.problems.end(), [&](const std::string& p) {
            return p.find(text) != std::string::npos && p.find("pictures.json: ") != std::string::npos;
        });
    };
    for (const std::string& e : expected) EXPECT_TRUE(reported("picture \"Mixed\": " + e)) << e;
    EXPECT_TRUE(reported("picture \"Bare\": expected { \"shapes\""));
    EXPECT_TRUE(reported("picture \"Mute\": speech: expected the words"));
    EXPECT_TRUE(reported("picture \"Lost\": prop: no template prefabs/props/Nowhere.json"));
    EXPECT_TRUE(reported("picture \"Carved\": prop: expected the name of a template"));
    ASSERT_NE(l.book.find("Gem"), nullptr);
    EXPECT_EQ(l.book.find("Gem")->prop, "props/Gem") << "a picture of a prop names its template";
    // A prop whose template is missing leaves no picture at all, unlike Mixed, which stays in the
    // book with the shape that could be read.
    EXPECT_EQ(l.book.find("Lost"), nullptr);
    ASSERT_NE(l.book.find("Mixed"), nullptr);
    EXPECT_EQ(l.book.find("Mixed")->shapes.size(), 1u) << "the good shape stays";
    const Picture* good = l.book.find("Good");
    ASSERT_NE(good, nullptr);
    ASSERT_EQ(good->shapes.size(), 2u);
    // Two hex digits make one channel, so ff is 255 / 255 = 1. The description gives no alpha, and
    // the color comes out opaque.
    EXPECT_EQ(good->shapes[0].color, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(good->shapes[1].align, (eng::Vec2{0, 1}));
    EXPECT_EQ(l.book.find("Nobody"), nullptr);
}

TEST(PictureBook, TheStorysRecordsGiveSpeechPicturesAndPortraitsUnlessDescribed) {
    const auto folder = testsupport::freshDataFolder("pictures");
    write(folder / "records/dialogues.json", R"({ "class": "DialogueLine", "records": {
        "1": { "number": 1, "picture": "Dialogue 1", "speaker": 2, "words": "Hello there." },
        "2": { "number": 2, "picture": "Dialogue 2", "words": "Drawn by hand instead." },
        "3": { "number": 3, "picture": "Dialogue 3", "words": 3 } } })");
    write(folder / "records/characters.json", R"({ "class": "Portrait", "records": {
        "1": { "number": 1, "picture": "Portrait 1", "name": "The Driver" } } })");
    write(folder / "pictures.json", R"({ "pictures": { "Dialogue 2": { "shapes": [ { "rect": [0, 0, 1, 1] } ] } } })");
    const Loaded l = load(folder);
    // One message only: record 3 has a number for its words. "Dialogue 2" is both recorded and
    // described, and that must not be reported as a clash.
    ASSERT_EQ(l.problems.size(), 1u);
    EXPECT_NE(l.problems[0].find("dialogues.json: record \"3\": words: expected a string"), std::string::npos);
    ASSERT_NE(l.book.find("Dialogue 1"), nullptr);
    EXPECT_EQ(wordsOf(*l.book.find("Dialogue 1")), "Hello there.");
    ASSERT_NE(l.book.find("Portrait 1"), nullptr);
    EXPECT_EQ(wordsOf(*l.book.find("Portrait 1")), "The Driver");
    ASSERT_NE(l.book.find("Dialogue 2"), nullptr);
    EXPECT_EQ(l.book.find("Dialogue 2")->shapes.size(), 1u) << "the description in pictures.json wins";
    EXPECT_EQ(wordsOf(PictureBook::placeholder("icons/lost")), "icons/lost") << "a placeholder shows the name";
    EXPECT_TRUE(load(testsupport::freshDataFolder("empty")).problems.empty()) << "no pictures is no problem";
}

TEST(GamePictures, EveryPictureTheContentNamesIsDescribed) {
    const Loaded l = load(kContent);
    EXPECT_TRUE(l.problems.empty()) << testing::PrintToString(l.problems);
    // Icons of the item records, and the pictures the story's records and the
    // scenes name. Outside the records an "icon" is an inventory slot's image
    // object, not a picture.
    std::vector<std::string> named{"Logo"};
    // Both patterns hold the value in group 2, so one loop can serve them. The value needs at
    // least one character, which leaves out fields with an empty name.
    const std::regex recordField("\"(icon|picture)\"\\s*:\\s*\"([^\"]+)\"");
    const std::regex sceneField("\"(picture)\"\\s*:\\s*\"([^\"]+)\"");
    const std::filesystem::path records = kContent / "records";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Compares the direct parent, so only files lying in records itself count as records. A
        // file in a folder below it would be searched with the scene pattern.
        const bool isRecord = entry.path().parent_path() == records;
        const std::regex& field = isRecord ? recordField : sceneField;
        // The iterator refers to the text and the regex without copying them, so both must outlive
        // the loop. That is why the regexes are named objects and the field is a reference to one
        // of them.
        for (std::sregex_iterator it(text.begin(), text.end(), field), end; it != end; ++it)
            named.push_back((*it)[2]);
    }
    // Guards the loop below, which would pass on an empty list if the patterns stopped matching.
    // "Logo" is in the list from the start, so at least 30 names must come from the files.
    ASSERT_GT(named.size(), 30u);
    for (const std::string& name : named) EXPECT_NE(l.book.find(name), nullptr) << name << " is not described";
}

TEST(GamePictures, SpeechPicturesAreReadableOnAPhone) {
    // The speech bubble of prefabs/DialoguePanels.json: 40 x 14 canvas units
    // shown at scale 12, on a 1080-unit-high canvas; a phone of 2340 x 1080
    // pixels at 400 dots per inch. Letters of 2 mm are the smallest we accept.
    constexpr float kDpi = 400, kMinMillimetres = 2;
    // 480 x 168 canvas units. The canvas and the phone are both 1080 high, so one unit is one
    // pixel and a size in units can be divided by the dots per inch directly.
    const eng::Rect bubble{{0, 0}, {40 * 12, 14 * 12}};
    eng::render::Font font;
    std::string why;
    ASSERT_TRUE(font.load(kContent / eng::render::FrameRenderer::kFontFile, why)) << why;
    const Loaded l = load(kContent);
    eng::render::CanvasPainter painter(font, l.book);
    int checked = 0;
    for (const auto& [name, picture] : l.book.pictures()) {
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for the prefix.
        if (name.rfind("Dialogue ", 0) != 0) continue;
        for (const PictureShape& s : picture.shapes) {
            if (s.kind != PictureShape::Kind::Words) continue;
            // Pixels to inches to millimetres. The limit of 2 mm works out at 2 / 25.4 * 400,
            // about 31.5 units: words of 32 units pass at 2.03 mm, and words of 31 fail at 1.97
            // mm.
            const float millimetres = painter.wordsSize(s, bubble) / kDpi * 25.4f;
            EXPECT_GE(millimetres, kMinMillimetres) << name << ": \"" << s.words << "\"";
            ++checked;
        }
    }
    // Without this the test would pass unseen if no picture had the prefix or none held words.
    EXPECT_GT(checked, 10);
}
