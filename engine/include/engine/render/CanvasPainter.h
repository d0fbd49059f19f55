#pragma once
// Lays out the interface as triangles in screen pixels, bottom layer first:
// canvases by sort order (later-created on top on equal orders), each widget
// before its children, siblings in order, the same order in which the
// interface finds the widget under a tap. Images show their picture tinted by
// their colour (or a plain rectangle of it), texts their words. A picture of a
// prop is a quad of its own texture, which the caller binds: see props().
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/UiRect.h"
#include "engine/render/Font.h"
#include "engine/render/PictureBook.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace eng::render {

// One corner of an interface triangle: screen pixel, atlas coordinate, colour.
struct UiVertex {
    float x, y, u, v, r, g, b, a;
};

// The quad of a prop picture among the triangles: six vertices from first,
// drawn from the prop's texture instead of the atlas.
struct PropQuad {
    std::size_t first;
    std::string prop;
};

class CanvasPainter {
public:
    CanvasPainter(const Font& font, const PictureBook& pictures) : font_(font), pictures_(pictures) {}

    // Replaces out with the world's interface. An image whose picture is not
    // described gets the placeholder, and an error naming the image's object
    // is logged once.
    void paint(World& world, std::vector<UiVertex>& out);
    // The prop pictures of the last paint(), in drawing order.
    const std::vector<PropQuad>& props() const { return props_; }
    void paintPicture(const Picture& picture, Rect screen, Color tint, std::vector<UiVertex>& out) const;

    // The letter height a picture's words get when the picture covers the
    // screen rectangle: their authored size, made smaller until they fit.
    float wordsSize(const PictureShape& words, Rect screen) const;

private:
    void paintObject(const SceneObject& object, const UiFrame& frame, std::vector<UiVertex>& out);
    void rect(Rect r, Color c, std::vector<UiVertex>& out) const;
    void triangle(Vec2 a, Vec2 b, Vec2 c, Color color, std::vector<UiVertex>& out) const;
    void text(const TextBlock& block, Vec2 topLeft, Color c, std::vector<UiVertex>& out) const;
    void backing(const TextBlock& block, Vec2 topLeft, float size, Color c, std::vector<UiVertex>& out) const;

    const Font& font_;
    const PictureBook& pictures_;
    std::set<std::string> reported_;  // "object path|picture" already logged as missing
    std::vector<PropQuad> props_;
    float textScale_ = 1;  // the world's, for the paint in progress
};

}  // namespace eng::render
