#pragma once
// The one typeface of the game, baked once into a coverage atlas with
// stb_truetype, and laid out into glyph quads at any letter size.
//
// Sizes are letter heights: the font's ascent to descent, in whatever unit the
// caller draws in (pixels for the interface, local units for labels).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng::render {

// One glyph's rectangle, y upward, and where it sits in the atlas.
struct GlyphQuad {
    Vec2 min, max;      // in the layout's units
    Vec2 uvMin, uvMax;  // atlas coordinates, 0 to 1
};

struct TextBlock {
    std::vector<GlyphQuad> glyphs;
    float width = 0;   // of the widest line
    float height = 0;  // from the top of the first line to the bottom of the last
    int lines = 0;
};

class Font {
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr float kBakedSize = 64;  // pixels; larger text is scaled up

    // False, with the reason, when the file cannot be read or is not a font.
    bool load(const std::filesystem::path& file, std::string& why);
    bool loaded() const { return !atlas_.empty(); }

    // Text laid out with its top-left corner at (0, 0), lines running downward
    // (negative y). Lines break at '\n' and, when wrapWidth > 0, between words
    // so no line is wider than wrapWidth (a single longer word stands alone).
    // align places each line across wrapWidth (or the widest line): 0 left,
    // 0.5 centre, 1 right. Characters the font lacks show as '?'.
    TextBlock layout(std::string_view utf8, float size, float wrapWidth, float align) const;
    // The largest letter size up to `size` at which the text, wrapped at the
    // box's width into at most maxLines lines (0: any number), fits the box,
    // to a few percent; at least one unit.
    float fitSize(std::string_view utf8, float size, Vec2 box, int maxLines = 0) const;
    // The size of text authored at `authored` and asked `scale` times larger:
    // as near that as fits the box, but never below the authored size for it
    // (words that spill as authored keep spilling as they did). Words on one
    // line stay on one: a label broken in two reads worse than a smaller one.
    float scaledSize(std::string_view utf8, float authored, float scale, Vec2 box) const;
    // The distance from one line's top to the next, for a letter size.
    float lineAdvance(float size) const { return size * lineFactor_; }

    // The atlas: one coverage byte a texel, kAtlasSize square, with a block of
    // full coverage at whiteUv() so plain shapes can share its texture.
    const std::vector<std::uint8_t>& atlas() const { return atlas_; }
    Vec2 whiteUv() const;

private:
    struct Glyph {
        float advance = 0;
        Vec2 offsetMin, offsetMax;  // y upward from the baseline, at kBakedSize
        Vec2 uvMin, uvMax;
    };
    const Glyph& glyph(std::uint32_t codepoint) const;

    std::vector<std::uint8_t> atlas_;
    std::vector<Glyph> glyphs_;  // the baked ranges, in order
    float ascent_ = 0;           // at kBakedSize, from the top of a line to its baseline
    float lineFactor_ = 1;
};

// Decodes UTF-8; a broken sequence yields U+FFFD and moves on one byte.
std::vector<std::uint32_t> decodeUtf8(std::string_view text);

}  // namespace eng::render
