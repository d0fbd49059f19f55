/*
 * Owns the SDL video system, one window and its GL context. open must succeed before the other
 * methods are used, as they work on the window or the current context. The destructor releases
 * only what open got as far as making, so it also serves after a failed open.
 */
#include "SdlWindow.h"

namespace desktop {

SdlWindow::~SdlWindow() {
    // The order matters: the context belongs to the window, and both need SDL still running.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (started_) SDL_Quit();
}

bool SdlWindow::open(const std::string& title, int width, int height, bool hidden, std::string& why) {
    // A mouse stays a mouse and a finger a finger; the game makes taps of both itself.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("SDL cannot start its video: ") + SDL_GetError();
        return false;
    }
    started_ = true;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    // Multisampled edges where the display offers them; a plain window where not.
    for (const int samples : {kSamples, 0}) {
        // The sample count is fixed when the window is created, so a failed context means
        // destroying the window and making a new one for the second try.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!window_) {
            why = std::string("SDL cannot open a window: ") + SDL_GetError();
            continue;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        why = std::string("no OpenGL ES 2.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!context_) return false;
    return true;
}

eng::Vec2 SdlWindow::pointSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

eng::Vec2 SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float SdlWindow::dotsPerInch() const {
    float dpi = 0;
    // Some displays report no density or zero; 96 then keeps the result positive.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = 96;
    return dpi;
}

void SdlWindow::toggleFullscreen() {
    // The desktop flag includes SDL's plain fullscreen bit, so the test is true in either
    // fullscreen mode.
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// A count above 1 still waits for a single refresh.
void SdlWindow::setVSync(int interval) { SDL_GL_SetSwapInterval(interval > 0 ? 1 : 0); }

void SdlWindow::present() { SDL_GL_SwapWindow(window_); }

}  // namespace desktop
