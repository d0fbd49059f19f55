// The browser's entry: reads the saves back from IndexedDB, then hands the
// page's animation frames to the game.
#include <emscripten.h>

#include <string_view>

#include "WebGame.h"

// An IndexedDB that cannot be read (private browsing in some browsers) still
// lets the game start, with saves that last only for the visit.
EM_JS(void, eq_mount_data_folder, (const char* folder), {
    const path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error) console.error("The saves could not be read from IndexedDB:", error);
        Module._eq_web_start();
    });
});

namespace {
web::WebGame webGame;

void frame() { webGame.frame(emscripten_get_now()); }
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void eq_web_start() {
    if (webGame.start()) emscripten_set_main_loop(frame, 0, false);
}

// The game clock and the active scene, for the browser tests, which tap at
// the runner's game times and check where a walkthrough ended.
extern "C" EMSCRIPTEN_KEEPALIVE double eq_web_game_time() { return webGame.gameTime(); }
extern "C" EMSCRIPTEN_KEEPALIVE const char* eq_web_scene_name() { return webGame.sceneName().c_str(); }

// The page passes "--scene NAME" to open on a scene other than the menu.
int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--scene") webGame.setStartScene(argv[2]);
    eq_mount_data_folder(web::WebGame::kDataFolder);
    return 0;
}
