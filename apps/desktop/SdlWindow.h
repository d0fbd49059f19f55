#pragma once
// The desktop's window: SDL2 with an OpenGL ES 2.0 context, the same GL the
// phones and the browser have, so the renderer runs here unchanged.
#include <string>

#include <SDL.h>

#include "engine/Math.h"

namespace desktop {

class SdlWindow {
public:
    // Samples a pixel of the window has where the display offers multisampling;
    // the renderer turns it off below the top quality level where it can.
    static constexpr int kSamples = 4;

    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Opens a resizable window (hidden when asked, for screenshots) of that
    // size in screen points and makes its GL context current. False, with the
    // reason, when SDL or the GL driver cannot.
    bool open(const std::string& title, int width, int height, bool hidden, std::string& why);

    // The window in screen points and its framebuffer in pixels; they differ
    // on high-density screens.
    eng::Vec2 pointSize() const;
    eng::Vec2 pixelSize() const;
    float dotsPerInch() const;

    void toggleFullscreen();
    // 1: wait for the display's refresh when presenting; 0: do not.
    void setVSync(int interval);
    void present();

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool started_ = false;
};

}  // namespace desktop
