/*
 * Empties SDL's event queue once a frame into PointerInput, which queues the game's share itself
 * and hands back what concerns the window. A pinch moves on only after the queue is empty, so it
 * takes one step a frame however many events came.
 */
#include "DesktopPlatform.h"

#include "SdlWindow.h"
#include "engine/Input.h"
#include "engine/render/FrameRenderer.h"

namespace desktop {

DesktopPlatform::DesktopPlatform(SdlWindow& window, eng::render::FrameRenderer& renderer, eng::Input& input)
    : window_(window), renderer_(renderer), pointer_(input) {
    pointer_.setWindow(window_.pointSize(), window_.pixelSize());
}

void DesktopPlatform::readInput(eng::Input& input) {
    for (SDL_Event e; SDL_PollEvent(&e);) {
        // Both sizes are renewed before later events are read, so a click queued after the resize
        // is scaled by the new window.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const eng::Vec2 pixels = window_.pixelSize();
            input.setScreen(static_cast<int>(pixels.x), static_cast<int>(pixels.y), window_.dotsPerInch());
            pointer_.setWindow(window_.pointSize(), pixels);
        }
        switch (pointer_.handle(e)) {
            case PointerInput::Action::Quit: quit_ = true; break;
            case PointerInput::Action::ToggleFullscreen: window_.toggleFullscreen(); break;
            case PointerInput::Action::None: break;
        }
    }
    pointer_.beforeFrame();
}

void DesktopPlatform::draw(eng::World& world) { renderer_.draw(world); }

}  // namespace desktop
