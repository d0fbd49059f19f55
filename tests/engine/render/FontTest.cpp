// The font lays words out in lines that fit, and reads UTF-8 safely.
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/FrameRenderer.h"

namespace {

using eng::render::Font;

const Font& font() {
    static Font f = [] {
        Font loaded;
        std::string why;
        EXPECT_TRUE(loaded.load(std::filesystem::path(EQ_SOURCE_DIR) / "content" / eng::render::FrameRenderer::kFontFile, why)) << why;
        return loaded;
    }();
    return f;
}

}  // namespace

TEST(Font, WrapsBetweenWordsAndAlignsEachLine) {
    const float size = 20;
    const auto one = font().layout("open the drawer", size, 0, 0);
    ASSERT_GT(one.width, 0);
    EXPECT_FLOAT_EQ(one.height, size) << "one line";
    // Half the width forces a break; no line may be wider than the wrap width.
    const float wrap = one.width * 0.6f;
    const auto two = font().layout("open the drawer", size, wrap, 1);
    EXPECT_FLOAT_EQ(two.height, font().lineAdvance(size) + size) << "two lines";
    EXPECT_LE(two.width, wrap);
    float right = 0;
    for (const auto& g : two.glyphs) {
        EXPECT_LE(g.max.x, wrap + 1) << "right-aligned lines end at the wrap width";
        right = std::max(right, g.max.x);
    }
    EXPECT_GT(right, wrap - size) << "and reach it";
    // A word longer than the wrap width stands alone rather than vanishing.
    EXPECT_EQ(font().layout("Combination", size, 10, 0).glyphs.size(), 11u);
    EXPECT_TRUE(font().layout("text", 0, 0, 0).glyphs.empty()) << "size 0 draws nothing";
}

TEST(Font, CharactersItLacksShowAsAQuestionMark) {
    const auto known = font().layout("?", 30, 0, 0);
    const auto unknown = font().layout("\xe2\x98\x83", 30, 0, 0);  // a snowman, outside the baked ranges
    ASSERT_EQ(unknown.glyphs.size(), 1u);
    EXPECT_EQ(unknown.glyphs[0].uvMin, known.glyphs[0].uvMin);
    EXPECT_EQ(font().layout("\xc3\xa9t\xc3\xa9", 30, 0, 0).glyphs.size(), 3u) << "Latin-1 letters are baked";
}

TEST(Font, DecodesUtf8AndReplacesBrokenSequences) {
    struct Case {
        const char* text;
        std::vector<std::uint32_t> codepoints;
    };
    const Case cases[] = {
        {"ab", {'a', 'b'}},
        {"\xc3\xa9", {0xe9}},
        {"\xe2\x82\xac", {0x20ac}},
        {"\xf0\x9f\x94\x91", {0x1f511}},
        {"\xc3", {0xfffd}},              // cut short at the end
        {"\xe2\x28\xa1", {0xfffd, '(', 0xfffd}},  // a bad continuation byte
        {"\xff" "a", {0xfffd, 'a'}},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::render::decodeUtf8(c.text), c.codepoints) << c.text;
}
