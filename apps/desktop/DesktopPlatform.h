#pragma once
// The desktop's side of the host's frame: SDL's events become the game's input,
// the renderer draws into the window's framebuffer.
#include "Host.h"
#include "PointerInput.h"

namespace eng::render {
class FrameRenderer;
}

namespace desktop {

class SdlWindow;

class DesktopPlatform : public host::Platform {
public:
    DesktopPlatform(SdlWindow& window, eng::render::FrameRenderer& renderer, eng::Input& input);

    void readInput(eng::Input& input) override;
    void draw(eng::World& world) override;

    // The window was closed, or the player asked to quit.
    bool quitAsked() const { return quit_; }

private:
    SdlWindow& window_;
    eng::render::FrameRenderer& renderer_;
    PointerInput pointer_;
    bool quit_ = false;
};

}  // namespace desktop
