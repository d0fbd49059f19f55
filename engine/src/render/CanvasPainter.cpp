/*
 * Flattens the active canvases into one list of coloured triangles, in drawing order. paint()
 * sorts the canvases and walks each object tree, passing every child the frame it is laid out in;
 * an object's own images and text come before its children, which therefore lie over it. Flat
 * shapes and letters both take their texture coordinates from the font. Pictures backed by a prop
 * are also noted in props_ with the place of their vertices in the list.
 */
#include "engine/render/CanvasPainter.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Interface.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace eng::render {
namespace {

constexpr int kEllipseSegments = 40;
constexpr float kBackingPad = 0.25f;  // a text plate's margin around its words, in letter heights

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Turns fractions of a rect into a point: (0.5, 0.5) in a rect from (100, 0) to (300, 100) is
// (200, 50).
Vec2 at(Rect r, Vec2 f) { return {r.min.x + r.size().x * f.x, r.min.y + r.size().y * f.y}; }

}  // namespace

void CanvasPainter::triangle(Vec2 a, Vec2 b, Vec2 c, Color k, std::vector<UiVertex>& out) const {
    // All three corners share one texture point, so a flat shape has an even colour and can stand
    // in the same list as letters.
    const Vec2 uv = font_.whiteUv();
    for (Vec2 p : {a, b, c}) out.push_back({p.x, p.y, uv.x, uv.y, k.r, k.g, k.b, k.a});
}

void CanvasPainter::rect(Rect r, Color c, std::vector<UiVertex>& out) const {
    triangle(r.min, {r.max.x, r.min.y}, r.max, c, out);
    triangle(r.min, r.max, {r.min.x, r.max.y}, c, out);
}

void CanvasPainter::text(const TextBlock& block, Vec2 topLeft, Color k, std::vector<UiVertex>& out) const {
    for (const GlyphQuad& g : block.glyphs) {
        const float x0 = topLeft.x + g.min.x, x1 = topLeft.x + g.max.x;
        const float y0 = topLeft.y + g.min.y, y1 = topLeft.y + g.max.y;
        const UiVertex a{x0, y0, g.uvMin.x, g.uvMin.y, k.r, k.g, k.b, k.a};
        const UiVertex b{x1, y0, g.uvMax.x, g.uvMin.y, k.r, k.g, k.b, k.a};
        const UiVertex c{x1, y1, g.uvMax.x, g.uvMax.y, k.r, k.g, k.b, k.a};
        const UiVertex d{x0, y1, g.uvMin.x, g.uvMax.y, k.r, k.g, k.b, k.a};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

void CanvasPainter::backing(const TextBlock& block, Vec2 topLeft, float size, Color c, std::vector<UiVertex>& out) const {
    // The rect below starts inside out and takes its shape from the glyphs, so a block without
    // glyphs must not get that far.
    if (block.glyphs.empty()) return;
    Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const GlyphQuad& g : block.glyphs) {
        r.min = {std::min(r.min.x, topLeft.x + g.min.x), std::min(r.min.y, topLeft.y + g.min.y)};
        r.max = {std::max(r.max.x, topLeft.x + g.max.x), std::max(r.max.y, topLeft.y + g.max.y)};
    }
    const float pad = size * kBackingPad;
    rect({{r.min.x - pad, r.min.y - pad}, {r.max.x + pad, r.max.y + pad}}, c, out);
}

float CanvasPainter::wordsSize(const PictureShape& words, Rect screen) const {
    // Both the box and the letter size are fractions of the screen rect: a size of 0.5 in a rect
    // 80 high asks for 40, which fitSize() is given along with the room available.
    const Vec2 box{screen.size().x * words.box.size().x, screen.size().y * words.box.size().y};
    return font_.fitSize(words.words, words.size * screen.size().y, box);
}

void CanvasPainter::paintPicture(const Picture& picture, Rect screen, Color tint, std::vector<UiVertex>& out) const {
    for (const PictureShape& s : picture.shapes) {
        const Color c = times(s.color, tint);
        const Rect box{at(screen, s.box.min), at(screen, s.box.max)};
        switch (s.kind) {
            case PictureShape::Kind::Rect: rect(box, c, out); break;
            case PictureShape::Kind::Triangle:
                triangle(at(screen, s.points[0]), at(screen, s.points[1]), at(screen, s.points[2]), c, out);
                break;
            case PictureShape::Kind::Ellipse: {
                const Vec2 centre = box.center(), radius = box.size() * 0.5f;
                // A fan around the centre: 40 triangles of 9 degrees each, every one starting at
                // the angle where the last ended.
                for (int i = 0; i < kEllipseSegments; ++i) {
                    const float a0 = 2 * kPi * static_cast<float>(i) / kEllipseSegments;
                    const float a1 = 2 * kPi * static_cast<float>(i + 1) / kEllipseSegments;
                    triangle(centre, centre + Vec2{std::cos(a0) * radius.x, std::sin(a0) * radius.y},
                             centre + Vec2{std::cos(a1) * radius.x, std::sin(a1) * radius.y}, c, out);
                }
                break;
            }
            case PictureShape::Kind::Words: {
                const float size = wordsSize(s, screen);
                const TextBlock block = font_.layout(s.words, size, box.size().x, s.align.x);
                // An align.y of 1 puts the words at the top of the box and 0 at the bottom. For a
                // box from 0 to 100 and words 40 high, 0.5 gives 100 - 60 * 0.5 = 70, leaving 30
                // above and below.
                const float top = box.max.y - (box.size().y - block.height) * (1 - s.align.y);
                text(block, {box.min.x, top}, c, out);
                break;
            }
        }
    }
}

void CanvasPainter::paintObject(const SceneObject& o, const UiFrame& frame, std::vector<UiVertex>& out) {
    const Rect screen = frame.screen();
    const bool hasArea = screen.size().x > 0 && screen.size().y > 0;
    for (const auto& c : o.components()) {
        // An object without area draws nothing itself, but its children are still visited below,
        // as their own frames may have area.
        if (!hasArea) break;
        if (c->destroyPending()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get()); image && image->enabled) {
            if (image->color.a <= 0) continue;
            // Without a picture name the image is a plain rectangle in its colour. A named picture
            // is drawn as a prop or from its shapes, and an unknown name gets a placeholder.
            if (image->picture.empty()) {
                rect(screen, image->color, out);
            } else if (const Picture* p = pictures_.find(image->picture); p && !p->prop.empty()) {
                const Color k = image->color;
                const UiVertex bl{screen.min.x, screen.min.y, 0, 0, k.r, k.g, k.b, k.a};
                const UiVertex br{screen.max.x, screen.min.y, 1, 0, k.r, k.g, k.b, k.a};
                const UiVertex tr{screen.max.x, screen.max.y, 1, 1, k.r, k.g, k.b, k.a};
                const UiVertex tl{screen.min.x, screen.max.y, 0, 1, k.r, k.g, k.b, k.a};
                // Must come before the insert: out.size() is then the index of the first of the
                // six vertices. Their texture coordinates run from 0 to 1 over the whole rect,
                // unlike those of the font.
                props_.push_back({out.size(), p->prop});
                out.insert(out.end(), {bl, br, tr, bl, tr, tl});
            } else if (p) {
                paintPicture(*p, screen, image->color, out);
            } else {
                // insert() succeeds once for each pair of object and picture, so the error is not
                // repeated every frame.
                if (reported_.insert(o.path() + "|" + image->picture).second)
                    log::error("Image on " + o.path() + " shows picture \"" + image->picture + "\", which " +
                               PictureBook::kFile + " does not describe; drawing a placeholder");
                paintPicture(PictureBook::placeholder(image->picture), screen, image->color, out);
            }
        } else if (const auto* t = dynamic_cast<const Text*>(c.get()); t && t->enabled && !t->text.empty()) {
            // The alignment value is read as row * 3 + column. A value of 5 is column 2, a
            // horizontal alignment of 1, and row 1, which puts half of the spare height above the
            // text.
            const auto a = static_cast<int>(t->alignment);
            const float scale = t->followsTextSize ? textScale_ : 1;
            const float size = font_.scaledSize(t->text, t->fontSize * std::abs(frame.scale.y), scale, screen.size());
            const TextBlock block = font_.layout(t->text, size, screen.size().x, static_cast<float>(a % 3) * 0.5f);
            const float slack = screen.size().y - block.height;
            const float top = screen.max.y - slack * static_cast<float>(a / 3) * 0.5f;
            // The plate goes into the list before the words, so that it lies behind them.
            if (t->backing.a > 0) backing(block, {screen.min.x, top}, size, t->backing, out);
            text(block, {screen.min.x, top}, t->color, out);
        }
    }
    for (const SceneObject* child : o.children()) {
        // A child with a Canvas of its own is reached from paint() through the list of canvases;
        // going into it here as well would draw it twice.
        if (!child->activeInHierarchy() || child->destroyPending() || child->get<Canvas>()) continue;
        const UiRect* r = child->get<UiRect>();
        // A child without a UiRect is laid out in its parent's frame unchanged.
        paintObject(*child, r ? r->frameIn(frame) : frame, out);
    }
}

void CanvasPainter::paint(World& world, std::vector<UiVertex>& out) {
    out.clear();
    props_.clear();
    textScale_ = world.ui().textScale();
    std::vector<Canvas*> order;
    for (Canvas* c : world.ui().canvases())
        if (c->object().activeInHierarchy() && !c->destroyPending()) order.push_back(c);
    // A stable sort keeps canvases of equal sortOrder in the order the interface lists them, so
    // which one lies on top does not depend on the sort.
    std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : order) paintObject(c->object(), c->frame(), out);
}

}  // namespace eng::render
