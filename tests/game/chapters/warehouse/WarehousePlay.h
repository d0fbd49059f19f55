#pragma once
// The Warehouse fixtures (tests/game/chapters/warehouse/fixtures) played
// through the headless runner, with every class-wide value put back first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FixturePlay.h"
#include "TestFolders.h"
#include "engine/Audio.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace warehousetest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/chapters/warehouse/fixtures";

inline void resetClassValues() {
    eng::ClassValues::instance().resetAll();
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

struct Play : testsupport::FixturePlay {
    explicit Play(const char* scene)
        : FixturePlay(kFixtures, scene, testsupport::freshDataFolder("warehouse"), resetClassValues) {}

    // A path from the root, or the first object of that name.
    eng::SceneObject& find(const std::string& path) {
        eng::SceneObject* o = path.starts_with("/") ? world().findByPath(path) : world().findByName(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    template <typename T>
    T& get(const std::string& path) {
        T* c = find(path).get<T>();
        if (!c) ADD_FAILURE() << path << " has no such component";
        return *c;
    }
    bool colliderOn(const std::string& path) {
        const eng::Collider* c = find(path).get<eng::Collider>();
        return c && c->enabled;
    }
    void wait(float seconds) { run("wait " + std::to_string(seconds)); }
    int stops(const std::string& sound) {
        int n = 0;
        for (const eng::AudioEvent& e : host.world().audio().events())
            n += e.kind == eng::AudioEvent::Kind::Stop && e.clip == sound;
        return n;
    }
    static std::string complaints() {
        std::string out;
        for (const eng::LogLine& line : eng::log::captured())
            if (line.level != eng::LogLevel::Info) out += line.text + "\n";
        return out;
    }
};

}  // namespace warehousetest
