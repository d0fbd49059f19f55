/*
 * Bakes a TrueType file into a one-byte-per-texel coverage atlas and lays UTF-8 text out as quads
 * that sample it. Font::load packs kRanges in order and glyphIndex walks them in the same order,
 * so a glyph's metrics are found by position alone. Font::layout scales those metrics from the
 * baked size to the asked one, and fitSize and scaledSize call it repeatedly to find a size that
 * suits a box. Until a load has succeeded, layout gives back an empty block.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace eng::render {
namespace {

// Printable ASCII and Latin-1: the letters the game's words need; dashes,
// quotes and bullets; and the music notes that captions mark a tune with.
struct Range {
    std::uint32_t first;
    int count;
};
// The browser package keeps only these characters of the font (apps/web/WebBuild.cmake).
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2010, 24}, {0x2669, 5}};
constexpr int kWhiteRows = 8;  // a full-coverage strip along the atlas's last rows

// Gives the place in glyphs_: 'A' (65) is 33, 160 is 95, 0x2010 is 95 + 96 = 191 and 0x2669 is
// 215. A codepoint outside the ranges gives -1.
int glyphIndex(std::uint32_t cp) {
    int base = 0;
    for (const Range& r : kRanges) {
        if (cp >= r.first && cp < r.first + static_cast<std::uint32_t>(r.count))
            return base + static_cast<int>(cp - r.first);
        base += r.count;
    }
    return -1;
}

}  // namespace

// A byte that starts no complete sequence becomes 0xfffd and only that one byte is skipped, so
// decoding picks up again at the next good byte. For C3 A9, the lead byte leaves 3, and 3 << 6 |
// 0x29 is 0xE9.
std::vector<std::uint32_t> decodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        std::uint32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1fu : extra == 2 ? c & 0x0fu : c & 0x07u;
        // A sequence cut off by the end of the text is refused here, before the loop reads its
        // later bytes.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size() + (extra == 0 ? 1 : 0);
        for (int k = 1; ok && k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (n >> 6) == 2;
            cp = (cp << 6) | (n & 0x3fu);
        }
        if (!ok) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Works in locals and touches the members only once all the glyphs fit, so a failed load leaves
// the font as it was and puts the reason in why.
bool Font::load(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read " + file.string();
        return false;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
        !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        why = file.string() + " is not a TrueType font";
        return false;
    }
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
    std::vector<stbtt_packedchar> packed;
    for (const Range& r : kRanges) packed.resize(packed.size() + static_cast<std::size_t>(r.count));
    stbtt_pack_context pack;
    // The packer is told the atlas is kWhiteRows shorter than it is, which keeps glyphs out of the
    // white strip filled in below.
    if (!stbtt_PackBegin(&pack, atlas.data(), kAtlasSize, kAtlasSize - kWhiteRows, kAtlasSize, 1, nullptr)) {
        why = "cannot bake " + file.string();
        return false;
    }
    bool fits = true;
    std::size_t at = 0;
    for (const Range& r : kRanges) {
        // The call stands left of && so that it runs for each range, even after one did not fit.
        fits = stbtt_PackFontRange(&pack, data.data(), 0, kBakedSize, static_cast<int>(r.first), r.count,
                                   packed.data() + at) && fits;
        at += static_cast<std::size_t>(r.count);
    }
    stbtt_PackEnd(&pack);
    if (!fits) {
        why = file.string() + " does not fit the glyph atlas";
        return false;
    }
    std::fill(atlas.end() - kWhiteRows * kAtlasSize, atlas.end(), std::uint8_t{255});

    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
    ascent_ = static_cast<float>(ascent) * scale;
    // Line pitch over pixel height: ascent 1900, descent -500 and gap 120 give 2520 / 2400 = 1.05.
    lineFactor_ = static_cast<float>(ascent - descent + gap) / static_cast<float>(ascent - descent);
    glyphs_.clear();
    const float texel = 1.0f / kAtlasSize;
    // The baked offsets run down and layout's y runs up, so the signs flip and the glyph's bottom
    // edge becomes its minimum, paired with the larger v.
    for (const stbtt_packedchar& p : packed)
        glyphs_.push_back({p.xadvance, {p.xoff, -p.yoff2}, {p.xoff2, -p.yoff},
                           {p.x0 * texel, p.y1 * texel}, {p.x1 * texel, p.y0 * texel}});
    atlas_ = std::move(atlas);
    return true;
}

// Aims at the middle of the white strip, so linear filtering mixes in no glyph texels.
Vec2 Font::whiteUv() const {
    const float half = static_cast<float>(kWhiteRows) * 0.5f;
    return {0.5f, (static_cast<float>(kAtlasSize) - half) / kAtlasSize};
}

const Font::Glyph& Font::glyph(std::uint32_t codepoint) const {
    int i = glyphIndex(codepoint);
    if (i < 0) i = glyphIndex('?');
    return glyphs_[static_cast<std::size_t>(i)];
}

// Halves the interval until it is within 3% and returns the low end, the last size known to fit,
// or 1 when none did. From 40 with a true limit of 20 it ends at about 19.9.
float Font::fitSize(std::string_view utf8, float size, Vec2 box, int maxLines) const {
    auto fits = [&](float s) {
        const TextBlock block = layout(utf8, s, box.x, 0);
        return block.height <= box.y && block.width <= box.x && (maxLines <= 0 || block.lines <= maxLines);
    };
    if (size <= 1 || fits(size)) return size;
    float low = 1, high = size;
    while (high - low > high * 0.03f) {
        const float mid = (low + high) * 0.5f;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

// Enlarged text may shrink back to its authored size but not below it, and a text that took one
// line as authored stays on one.
float Font::scaledSize(std::string_view utf8, float authored, float scale, Vec2 box) const {
    const float asked = authored * scale;
    if (scale <= 1) return asked;
    const bool oneLine = layout(utf8, authored, box.x, 0).lines == 1;
    return std::max(authored, fitSize(utf8, asked, box, oneLine ? 1 : 0));
}

TextBlock Font::layout(std::string_view utf8, float size, float wrapWidth, float align) const {
    TextBlock block;
    if (!loaded() || size <= 0) return block;
    const float k = size / kBakedSize;
    const std::vector<std::uint32_t> text = decodeUtf8(utf8);

    // Break into lines: each a range of the text, ending before '\n' or the space it broke at.
    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    auto widthOf = [&](std::size_t b, std::size_t e) {
        float w = 0;
        for (std::size_t i = b; i < e; ++i) w += glyph(text[i]).advance * k;
        return w;
    };
    std::size_t begin = 0;
    // The <= gives an empty text one line, and a text ending in a newline an empty last line.
    while (begin <= text.size()) {
        std::size_t end = begin;
        std::size_t lastSpace = std::string::npos;
        while (end < text.size() && text[end] != '\n') {
            if (text[end] == ' ') lastSpace = end;
            // Breaks only at a space already passed on this line, so a word wider than the wrap
            // stays whole and makes the block wider.
            if (wrapWidth > 0 && widthOf(begin, end + 1) > wrapWidth && lastSpace != std::string::npos &&
                text[end] != ' ') {
                end = lastSpace;
                break;
            }
            ++end;
        }
        lines.push_back({begin, end, widthOf(begin, end)});
        if (end >= text.size()) break;
        begin = end + 1;
    }
    for (const Line& l : lines) block.width = std::max(block.width, l.width);
    const float span = wrapWidth > 0 ? wrapWidth : block.width;
    const float advance = lineAdvance(size);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // The block's top left is the origin and y runs up, so baselines are negative.
        const float baseline = -(ascent_ * k + advance * static_cast<float>(n));
        float x = (span - lines[n].width) * align;
        for (std::size_t i = lines[n].begin; i < lines[n].end; ++i) {
            const Glyph& g = glyph(text[i]);
            if (text[i] != ' ')
                block.glyphs.push_back({{x + g.offsetMin.x * k, baseline + g.offsetMin.y * k},
                                        {x + g.offsetMax.x * k, baseline + g.offsetMax.y * k}, g.uvMin, g.uvMax});
            x += g.advance * k;
        }
    }
    block.height = advance * static_cast<float>(lines.size() - 1) + size;
    block.lines = static_cast<int>(lines.size());
    return block;
}

}  // namespace eng::render
