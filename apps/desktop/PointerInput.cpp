/*
 * Translates SDL events into touches, mouse moves and keys on the engine's input. setWindow
 * supplies the two sizes that the position conversions scale by, so it must be called again after
 * a resize. handle deals with one event at a time, while a pinch is only started there and then
 * played out by beforeFrame, one step a call. The mouse, real touches and the pinch use separate
 * finger numbers, so they can be down together.
 */
#include "PointerInput.h"

#include <cmath>

namespace desktop {
namespace {

eng::Key keyOf(SDL_Keycode k) {
    // SDL's codes for letters and digits are their ASCII characters, and the cast relies on
    // eng::Key using the same values. Other keys are mapped by name, and None means the game is
    // not told.
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<eng::Key>(k);
    switch (k) {
        case SDLK_BACKSPACE: return eng::Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return eng::Key::Enter;
        case SDLK_SPACE: return eng::Key::Space;
        case SDLK_LEFT: return eng::Key::Left;
        case SDLK_RIGHT: return eng::Key::Right;
        case SDLK_UP: return eng::Key::Up;
        case SDLK_DOWN: return eng::Key::Down;
        default: return eng::Key::None;
    }
}

}  // namespace

void PointerInput::setWindow(eng::Vec2 points, eng::Vec2 pixels) {
    points_ = points;
    pixels_ = pixels;
}

eng::Vec2 PointerInput::fromPoints(int x, int y) const {
    // The middle of the pixels under the pointer's point.
    const float sx = points_.x > 0 ? pixels_.x / points_.x : 1, sy = points_.y > 0 ? pixels_.y / points_.y : 1;
    // The half point aims at the middle of a point and y is flipped. With 1280x720 points on
    // 2560x1440 pixels, the top-left point (0, 0) becomes pixel (1, 1439).
    return {std::floor((static_cast<float>(x) + 0.5f) * sx), std::floor((points_.y - static_cast<float>(y) - 0.5f) * sy)};
}

eng::Vec2 PointerInput::fromTouch(float x, float y) const {
    // SDL gives touches as fractions of the window, from the top-left.
    return {std::floor(x * pixels_.x), std::floor((1 - y) * pixels_.y)};
}

void PointerInput::startPinch() {
    // Asking again while a pinch is running changes nothing, so its two fingers are never put down
    // twice.
    if (pinchStep_ < 0) pinchStep_ = 0;  // the fingers go down with the next frame
}

void PointerInput::beforeFrame() {
    if (pinchStep_ < 0) return;
    // Two fingers either side of the middle, closing in over a few frames.
    auto at = [&](float spread, int side) {
        return eng::Vec2{std::round(pixels_.x * (0.5f + static_cast<float>(side) * spread)), std::round(pixels_.y * 0.5f)};
    };
    // The spread runs from 0.3 to 0.1 of the width on each side. On 1280 pixels the fingers start
    // at 256 and 1024 and are lifted at 512 and 768.
    const float spread = 0.3f - 0.2f * static_cast<float>(pinchStep_) / kPinchFrames;
    for (int i = 0; i < 2; ++i) {
        const eng::Vec2 p = at(spread, i == 0 ? -1 : 1);
        if (pinchStep_ == 0) input_.touchDown(kPinchFingers[i], p);
        else if (pinchStep_ < kPinchFrames) input_.touchMove(kPinchFingers[i], p);
        else input_.touchUp(kPinchFingers[i], p);
    }
    // Step 0 puts the fingers down, 1 to 5 move them and 6 lifts them, seven frames in all; then
    // -1 marks the pinch as over.
    pinchStep_ = pinchStep_ < kPinchFrames ? pinchStep_ + 1 : -1;
}

PointerInput::Action PointerInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return Action::Quit;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a real touch, handled as one
            const eng::Vec2 p = fromPoints(e.button.x, e.button.y);
            input_.mouseMove(p);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                // The flag pairs each down with one up, so a release whose press was not seen here
                // sends no touch.
                if (down && !mouseFingerDown_) input_.touchDown(kMouseFinger, p);
                if (!down && mouseFingerDown_) input_.touchUp(kMouseFinger, p);
                mouseFingerDown_ = down;
            } else if (e.button.button == SDL_BUTTON_RIGHT && down) {
                startPinch();
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const eng::Vec2 p = fromPoints(e.motion.x, e.motion.y);
            input_.mouseMove(p);
            if (mouseFingerDown_) input_.touchMove(kMouseFinger, p);
            break;
        }
        case SDL_FINGERDOWN: {
            // SDL's finger ids are mapped to small numbers of our own. Each new touch takes the
            // next number, so one is not reused when a finger returns.
            const int id = nextFinger_++;
            fingers_[e.tfinger.fingerId] = id;
            input_.touchDown(id, fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION:
            // Motion or lifting of a finger whose press was not recorded is ignored.
            if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
                input_.touchMove(it->second, fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
                input_.touchUp(it->second, fromTouch(e.tfinger.x, e.tfinger.y));
                fingers_.erase(it);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_F11) return down && !e.key.repeat ? Action::ToggleFullscreen : Action::None;
            if (k == SDLK_ESCAPE) {
                if (down && !e.key.repeat) startPinch();
                break;
            }
            // Holding a key makes SDL repeat the press; the game gets only the first one and the
            // release.
            if (e.key.repeat) break;
            if (eng::Key key = keyOf(k); key != eng::Key::None) input_.key(key, down);
            break;
        }
        default: break;
    }
    return Action::None;
}

}  // namespace desktop
