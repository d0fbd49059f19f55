#pragma once
// What every way of running the game shares: one world with the game's
// classes, the content folder's build list, the first scene, and the frame
// function the desktop loop, the browser and the headless runner all call.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/World.h"
#include "game/online/GameOnlineCalls.h"
#include "game/online/LocalOnline.h"

namespace eng {
class Input;
}  // namespace eng

namespace host {

// What a platform plugs into the frame: the device's input and its screen (its
// sound device is the world's audio output). Every call returns at once, so a
// frame never sleeps or waits: the desktop paces its loop itself, and a
// browser runs the frame from its animation callback.
class Platform {
public:
    virtual ~Platform() = default;
    // Queues what the device reported since the last frame.
    virtual void readInput(eng::Input& input) = 0;
    // Draws the world as the step left it.
    virtual void draw(eng::World& world) = 0;
};

struct HostOptions {
    std::filesystem::path content = "content";  // the folder holding build.json
    std::filesystem::path dataFolder;           // saves and settings; empty: the engine's stand-in, a temporary folder
    std::string startScene;                     // empty: the menu, build index 0
    int screenWidth = 1280;
    int screenHeight = 720;
    float dotsPerInch = 160;
};

// A new empty folder under the system's temporary folder, named after the
// program and process, for runs that must not touch a player's saves; empty,
// with the reason in `why`, when none can be made: such a run must stop rather
// than fall back to the player's folder. The caller removes it.
std::filesystem::path freshDataFolder(const std::string& program, std::string& why);

class Host {
public:
    // Installs the online services and the flow's online calls for its life.
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Reads the build list and loads the first scene, stepping until it runs.
    // False, with the reason logged, when the content cannot be used.
    bool start();
    // One frame, in this order: the platform's input, the world's step, the
    // drawing, the sound (the sources' settings reach the audio output).
    // Without a platform (headless runs, and while a script plays) the input
    // is what the caller queued and nothing is shown.
    void frame(float deltaTime);
    // The window closing or the page going away: keeps the visit's progress
    // as leaving for the menu does. Game time runs on, undrawn and unheard,
    // until the scene's rewards have ended and its records are written.
    void saveBeforeClose();
    // The platform is the caller's and must outlive its use; null: none.
    void setPlatform(Platform* platform) { platform_ = platform; }
    eng::World& world() { return world_; }
    game::online::LocalOnline& online() { return *online_; }

private:
    HostOptions options_;
    std::unique_ptr<game::online::LocalOnline> online_;
    game::GameOnlineCalls onlineCalls_;
    Platform* platform_ = nullptr;
    eng::World world_;  // last: its scenes go before the services they call
};

}  // namespace host
