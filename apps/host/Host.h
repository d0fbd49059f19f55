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

namespace host {

struct HostOptions {
    std::filesystem::path content = "content";  // the folder holding build.json
    std::filesystem::path dataFolder;           // saves and settings; empty: the user's data folder
    std::string startScene;                     // empty: the menu, build index 0
    int screenWidth = 1280;
    int screenHeight = 720;
    float dotsPerInch = 160;
};

// A new empty folder under the system's temporary folder, named after the
// program and process, for runs that must not touch a player's saves; empty
// when none can be made. The caller removes it.
std::filesystem::path freshDataFolder(const std::string& program);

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
    void frame(float deltaTime) { world_.step(deltaTime); }
    eng::World& world() { return world_; }
    game::online::LocalOnline& online() { return *online_; }

private:
    HostOptions options_;
    std::unique_ptr<game::online::LocalOnline> online_;
    game::GameOnlineCalls onlineCalls_;
    eng::World world_;  // last: its scenes go before the services they call
};

}  // namespace host
