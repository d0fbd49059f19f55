#include "WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

// The page's side, in shell/index.html: a message over the canvas, and the
// moment the first frame is drawn (the browser tests time it).
EM_JS(void, eq_show_message, (const char* text), { Module.eqShowMessage(UTF8ToString(text)); });
EM_JS(void, eq_first_frame_drawn, (), { Module.eqFirstFrameDrawn(); });

// Links open in a new tab, cut off from the game's page; openLink has already
// refused anything but http and https addresses.
EM_JS(void, eq_open_link, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
// A page shipped in the content package opens from the package itself, so it
// needs no network.
EM_JS(void, eq_open_page, (const char* file), {
    const page = new Blob([FS.readFile(UTF8ToString(file))], { type: "text/html" });
    window.open(URL.createObjectURL(page), "_blank", "noopener");
});

// Stores the data folder in IndexedDB now; a write during a store is stored
// by another one right after, so the last write always lands.
EM_JS(void, eq_store_data_folder, (), {
    if (Module.eqStoring) { Module.eqStoreAgain = true; return; }
    Module.eqStoring = true;
    FS.syncfs(false, function stored(error) {
        if (error) {
            console.error("IndexedDB:", error);
            Module._eq_web_store_failed();
        }
        else Module.eqStores = (Module.eqStores || 0) + 1;
        if (Module.eqStoreAgain) {
            Module.eqStoreAgain = false;
            FS.syncfs(false, stored);
        } else {
            Module.eqStoring = false;
        }
    });
});

// Whether the page found WebGL drawn on the processor (shell/index.html).
EM_JS(bool, eq_software_gl, (), { return !!Module.eqSoftwareGl; });

// Browsers start sound only from a player's gesture: resume the OpenAL context's
// audio there, in the event handler itself.
EM_JS(void, eq_resume_audio, (), {
    if (typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx.state !== "running")
        AL.currentCtx.audioCtx.resume();
});

extern "C" EMSCRIPTEN_KEEPALIVE void eq_web_store_failed() {
    eng::log::error("The saves could not be stored in IndexedDB; the page keeps them and stores them again with the next save");
}

namespace web {
namespace {

eng::Key keyOf(unsigned long code) {
    if (code >= 'A' && code <= 'Z') return static_cast<eng::Key>(code - 'A' + 'a');
    if (code >= '0' && code <= '9') return static_cast<eng::Key>(code);
    switch (code) {
        case 8: return eng::Key::Backspace;
        case 13: return eng::Key::Enter;
        case 27: return eng::Key::Escape;
        case 32: return eng::Key::Space;
        case 37: return eng::Key::Left;
        case 38: return eng::Key::Up;
        case 39: return eng::Key::Right;
        case 40: return eng::Key::Down;
        default: return eng::Key::None;
    }
}

}  // namespace

bool WebGame::start() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.depth = EM_TRUE;
    // Multisampling is nearly free on a phone's graphics chip and doubles the
    // cost of every frame where the processor draws.
    attributes.antialias = eq_software_gl() ? EM_FALSE : EM_TRUE;
    attributes.alpha = EM_FALSE;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context_ <= 0) {
        eq_show_message("This browser cannot draw the game: WebGL is switched off or missing.");
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    fitCanvas();

    host::HostOptions options;
    options.content = kContentFolder;
    options.dataFolder = kDataFolder;
    options.startScene = startScene_;
    options.screenWidth = width_;
    options.screenHeight = height_;
    options.dotsPerInch = kCssDotsPerInch * static_cast<float>(pixelRatio());
    eng::app::setLinkOpener([](const std::string& url) { eq_open_link(url.c_str()); });
    eng::app::setPageOpener([](const std::filesystem::path& file, const std::string&) { eq_open_page(file.c_str()); });
    eng::app::setPersistentDataChangedHook(eq_store_data_folder);
    host_ = std::make_unique<host::Host>(options);
    renderer_ = std::make_unique<eng::render::FrameRenderer>();
    if (!renderer_->start(kContentFolder) || !host_->start()) {
        eq_show_message("The game could not start: its content is damaged.");
        return false;
    }
    host_->setPlatform(this);
    listen();
    return true;
}

void WebGame::listen() {
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, onMouse);
    // Moves and releases outside the canvas still end a drag.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onResize);
    emscripten_set_orientationchange_callback(this, EM_TRUE,
                                              [](int, const EmscriptenOrientationChangeEvent*, void* self) {
                                                  static_cast<WebGame*>(self)->fitCanvas();
                                                  return EM_FALSE;
                                              });
    // A page going away (closed, reloaded, or left for another app on a
    // phone) is hidden first, and may never run again after it.
    emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, onContextRestored);
}

double WebGame::pixelRatio() const {
    const double device = emscripten_get_device_pixel_ratio(), css = cssWidth_ * cssHeight_;
    if (!eq_software_gl() || css <= 0) return device;
    return std::min(device, std::sqrt(kSoftwareGlPixels / css));
}

// The canvas's drawing buffer matches its size on the screen in device
// pixels (fewer of them where WebGL is drawn on the processor).
void WebGame::fitCanvas() {
    emscripten_get_element_css_size(kCanvas, &cssWidth_, &cssHeight_);
    const double ratio = pixelRatio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth_ * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight_ * ratio)));
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    emscripten_set_canvas_element_size(kCanvas, width_, height_);
    if (host_) host_->world().input().setScreen(width_, height_, kCssDotsPerInch * static_cast<float>(ratio));
}

// The page reports CSS pixels from the canvas's top-left; the game wants the
// canvas pixel under them, counted from the bottom-left, as whole pixels (the
// runner's taps name pixels so too).
eng::Vec2 WebGame::toPixels(double cssX, double cssY) const {
    const double sx = cssWidth_ > 0 ? width_ / cssWidth_ : 1, sy = cssHeight_ > 0 ? height_ / cssHeight_ : 1;
    return {static_cast<float>(std::floor(cssX * sx)), static_cast<float>(std::floor((cssHeight_ - cssY) * sy))};
}

void WebGame::startSound() {
    eq_resume_audio();
    if (soundTried_) return;
    soundTried_ = true;
    sound_ = eng::OpenAlOutput::openDevice();
    host_->world().audio().setOutput(sound_.get());
    eq_resume_audio();
}

EM_BOOL WebGame::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& game = *static_cast<WebGame*>(self);
    eng::Input& input = game.host_->world().input();
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) game.startSound();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const eng::Vec2 p = game.toPixels(t.targetX, t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            const int id = game.nextFinger_++;
            game.fingers_[t.identifier] = id;
            input.touchDown(id, p);
            continue;
        }
        const auto it = game.fingers_.find(t.identifier);
        if (it == game.fingers_.end()) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            input.touchMove(it->second, p);
            continue;
        }
        if (type == EMSCRIPTEN_EVENT_TOUCHEND) input.touchUp(it->second, p);
        else input.touchCancel(it->second);
        game.fingers_.erase(it);
    }
    // Handled: no scrolling, no zoom, and no mouse events made up after the touch.
    return EM_TRUE;
}

// The left button is a finger, as on the desktop.
EM_BOOL WebGame::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& game = *static_cast<WebGame*>(self);
    eng::Input& input = game.host_->world().input();
    const eng::Vec2 p = game.toPixels(e->targetX, e->targetY);
    input.mouseMove(p);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (game.mouseFingerDown_) input.touchMove(kMouseFinger, p);
        return EM_FALSE;
    }
    if (e->button != 0) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    if (down == game.mouseFingerDown_) return EM_FALSE;
    if (down) {
        input.touchDown(kMouseFinger, p);
    } else {
        input.touchUp(kMouseFinger, p);
        game.startSound();
    }
    game.mouseFingerDown_ = down;
    return EM_TRUE;
}

// Only the game's own keys are taken; the browser keeps its shortcuts.
EM_BOOL WebGame::onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto& game = *static_cast<WebGame*>(self);
    const eng::Key key = keyOf(e->keyCode);
    if (key == eng::Key::None || e->ctrlKey || e->metaKey || e->altKey) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYUP) game.startSound();
    if (!e->repeat) game.host_->world().input().key(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;
}

EM_BOOL WebGame::onResize(int, const EmscriptenUiEvent*, void* self) {
    static_cast<WebGame*>(self)->fitCanvas();
    return EM_FALSE;
}

// Hidden: the visit is saved as going back to the menu would save it, and the
// saves go on to IndexedDB. Shown again, the visit plays on.
EM_BOOL WebGame::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    if (e->hidden) static_cast<WebGame*>(self)->host_->saveBeforeClose();
    return EM_FALSE;
}

// Handled, so the browser gives the context back when it can; the game plays
// on undrawn until then.
EM_BOOL WebGame::onContextLost(int, const void*, void* self) {
    auto& game = *static_cast<WebGame*>(self);
    game.contextLost_ = true;
    eng::log::warning("The WebGL context was lost; drawing stops until the browser restores it");
    return EM_TRUE;
}

// Everything on the GPU went with the context: a new renderer uploads it again.
EM_BOOL WebGame::onContextRestored(int, const void*, void* self) {
    auto& game = *static_cast<WebGame*>(self);
    emscripten_webgl_make_context_current(game.context_);
    game.renderer_ = std::make_unique<eng::render::FrameRenderer>();
    game.contextLost_ = !game.renderer_->start(kContentFolder);
    if (!game.contextLost_) eng::log::info("The WebGL context is back");
    return EM_TRUE;
}

void WebGame::frame(double nowMs) {
    const float dt = lastMs_ < 0 ? eng::Time::kFixedStep
                                 : std::min(static_cast<float>((nowMs - lastMs_) / 1000), kLongestFrame);
    const bool first = lastMs_ < 0;
    lastMs_ = nowMs;
    // A page cannot close itself: quitting goes back to the menu.
    if (eng::app::quitRequested()) {
        eng::app::clearQuitRequest();
        host_->world().scenes().loadAsync(0);
    }
    host_->frame(dt);
    if (first) eq_first_frame_drawn();
}

void WebGame::draw(eng::World& world) {
    if (!contextLost_) renderer_->draw(world);
}

}  // namespace web
