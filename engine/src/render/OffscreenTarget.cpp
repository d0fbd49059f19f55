/*
 * Keeps a framebuffer with a colour texture and a depth buffer to draw into, and reads its pixels
 * back to memory. bind() creates the GL objects on first use and again whenever the size changes,
 * so drawing and both read functions depend on an earlier successful bind(). The read functions
 * bind the framebuffer themselves and leave it bound.
 */
#include "engine/render/OffscreenTarget.h"

#include <cstring>

namespace eng::render {

OffscreenTarget::~OffscreenTarget() { release(); }

void OffscreenTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroing the names makes a second release() do nothing, and bind() then sees that it has to
    // create them anew.
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

// Reuses the existing objects when the size matches. It does not set the viewport, which stays
// with the caller.
bool OffscreenTarget::bind(int width, int height) {
    if (framebuffer_ && width == width_ && height == height_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return true;
    }
    release();
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The null pointer reserves storage without uploading pixels, so the contents are undefined
    // until something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Failure leaves the default framebuffer bound and no objects behind, so a later call
        // starts afresh.
        unbind();
        release();
        return false;
    }
    // Stored only on success, since the size tells the next bind() whether it can reuse the
    // target.
    width_ = width;
    height_ = height;
    return true;
}

void OffscreenTarget::unbind() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

// GL's first row is the bottom one, while the result starts at the top and drops alpha.
std::vector<std::uint8_t> OffscreenTarget::readRgb() const {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const std::size_t from = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
            // In a 2 by 4 target, x = 1 in GL row 0 is read from byte 4 and goes to row 3, at byte
            // (3 * 2 + 1) * 3 = 21.
            const std::size_t to = (static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
            std::memcpy(&rgb[to], &rgba[from], 3);
        }
    return rgb;
}

// Here y counts up from the bottom, unlike the rows of readRgb(). Red lands in the highest byte
// and alpha in the lowest, so 255, 128, 0, 255 gives 0xFF8000FF.
std::uint32_t OffscreenTarget::readPixel(int x, int y) const {
    std::uint8_t p[4] = {};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace eng::render
