#pragma once
// A framebuffer of its own to draw into and read back: for screenshots and the
// object pass that tells which object is drawn at a pixel, and render
// textures (pictures, video, a camera's view) that shapes show. Colour is an RGBA
// texture and depth a 16-bit buffer, both of which OpenGL ES 2.0 guarantees.
#include <cstdint>
#include <vector>

#include <GLES2/gl2.h>

namespace eng::render {

class OffscreenTarget {
public:
    OffscreenTarget() = default;
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget();

    // Makes the target the size given (keeping it when it already is) and
    // draws go into it from now on. False when the driver refuses it.
    bool bind(int width, int height);
    // Back to the window's framebuffer.
    static void unbind();

    int width() const { return width_; }
    // The colour texture, to show what was drawn on a shape; filtered smoothly.
    GLuint texture() const { return colour_; }
    int height() const { return height_; }
    // Rows from the top down, three bytes a pixel, as image files store them.
    std::vector<std::uint8_t> readRgb() const;
    // One pixel, (x, y) from the bottom-left corner: r, g, b, a.
    std::uint32_t readPixel(int x, int y) const;

private:
    void release();

    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace eng::render
