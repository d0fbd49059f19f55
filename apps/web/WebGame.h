#pragma once
// The game in a browser page: the shared host inside the browser's animation
// frames, a WebGL 1 canvas at the device's pixel ratio (with fewer pixels where
// WebGL is drawn on the processor), touches, mouse and keys from the page,
// OpenAL sound once the player first touches, and saves in a folder kept in
// IndexedDB.
//
// The page (shell/index.html) shows the loading bar and the messages; the
// content arrives as a preloaded package mounted at kContentFolder.
#include <emscripten/html5.h>

#include <map>
#include <memory>
#include <string>

#include "Host.h"
#include "engine/OpenAlOutput.h"
#include "engine/SceneManager.h"
#include "engine/render/FrameRenderer.h"

namespace web {

class WebGame : public host::Platform {
public:
    static constexpr const char* kCanvas = "#canvas";
    static constexpr const char* kContentFolder = "/content";
    static constexpr const char* kDataFolder = "/data";
    // A CSS pixel is a 96th of an inch, whatever the device's pixel ratio.
    static constexpr float kCssDotsPerInch = 96;
    // Where WebGL is drawn on the processor a frame costs by the pixel: the
    // canvas holds at most this many (a 1920x1080 page gets 768x432), and the
    // browser stretches it over the page. Fewer cost the words their shapes:
    // at 640x360 letters lose strokes. tests/apps/web/figures.mjs gives the
    // frame rates this makes.
    static constexpr double kSoftwareGlPixels = 768 * 432;
    // Fingers get small numbers in the order they touch; the mouse is finger 0.
    static constexpr int kMouseFinger = 0;
    static constexpr int kFirstTouchFinger = 1;
    static constexpr float kLongestFrame = 0.1f;  // a hidden tab is not a leap in game time

    // Runs once the data folder has been read back from IndexedDB; false, with
    // the reason shown on the page, when WebGL or the content cannot be used.
    bool start();
    void setStartScene(std::string name) { startScene_ = std::move(name); }
    void frame(double nowMs);
    // The page's events reach the input as they come: its queue holds them
    // for the frame.
    void readInput(eng::Input&) override {}
    void draw(eng::World& world) override;
    double gameTime() const { return host_ ? host_->world().time().time : 0; }
    // Empty until the game has started.
    const std::string& sceneName() const {
        static const std::string none;
        return host_ ? host_->world().scenes().activeSceneName() : none;
    }

private:
    void fitCanvas();
    // Canvas pixels to a CSS pixel, for the canvas's CSS size.
    double pixelRatio() const;
    eng::Vec2 toPixels(double cssX, double cssY) const;
    void startSound();
    void listen();

    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL onResize(int type, const EmscriptenUiEvent* e, void* self);
    static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
    static EM_BOOL onContextLost(int type, const void* reserved, void* self);
    static EM_BOOL onContextRestored(int type, const void* reserved, void* self);

    std::unique_ptr<eng::OpenAlOutput> sound_;  // before the host, so it outlives the world's sources
    std::unique_ptr<host::Host> host_;
    std::unique_ptr<eng::render::FrameRenderer> renderer_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    bool contextLost_ = false;
    bool soundTried_ = false;
    bool mouseFingerDown_ = false;
    int width_ = 0, height_ = 0;        // the canvas's pixels
    double cssWidth_ = 0, cssHeight_ = 0;
    double lastMs_ = -1;
    std::string startScene_;            // empty: the menu
    std::map<long, int> fingers_;       // the page's touch identifiers to ours
    int nextFinger_ = kFirstTouchFinger;
};

}  // namespace web
