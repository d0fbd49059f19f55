#pragma once
// Plays the camera fixtures (fixtures/scenes/*.json) through the headless
// runner, as a player would: taps, swipes and pinches at screen points.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "Host.h"
#include "Runner.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/camera/CameraChangeHospital.h"
#include "game/camera/CameraChangeHouse.h"
#include "game/camera/CameraChangeLab.h"
#include "game/camera/CameraChangeOffice.h"
#include "game/camera/CameraChangeSchool.h"
#include "game/camera/CameraChangeWarehouse.h"
#include "game/camera/FadeInOut.h"
#include "game/camera/HandleOpen.h"

namespace camera_test {

// Stands in for the Hospital's arrow lock: solving it opens the locked door.
struct OpenOnTap : eng::Behaviour {
    eng::Ref<game::HandleOpen> lock;
    EQ_FIELDS(OpenOnTap, lock)
    void onTapReleased() override {
        if (auto* l = lock.get()) l->Open();
    }
};

// Stands in for the time-jump puzzle (Fade(1, 0, 1)) and the credits (OnlyFade(1, 5)).
struct FadeOnTap : eng::Behaviour {
    bool only = false;
    EQ_FIELDS(FadeOnTap, only)
    void onTapReleased() override {
        auto* fade = game::FadeInOut::fadeInOutInstance.get();
        if (!fade) return;
        if (only)
            fade->OnlyFade(1, 5);
        else
            fade->Fade(1, 0, 1);
    }
};

// Stands in for the chapter-map sequence: shows the map view of the named chapter's rig.
struct MapOnTap : eng::Behaviour {
    std::string rig;
    EQ_FIELDS(MapOnTap, rig)
    template <typename Rig>
    static void map(eng::RegisteredInstance<Rig>& instance) {
        if (auto* r = instance.get()) r->MapCamera();
    }
    void onTapReleased() override {
        using namespace game;
        if (rig == "House") map(CameraChangeHouse::camChangeHouseInstance);
        if (rig == "Lab") map(CameraChangeLab::camChangeLabInstance);
        if (rig == "School") map(CameraChangeSchool::camChangeSchoolInstance);
        if (rig == "Office") map(CameraChangeOffice::camChangeOfficeInstance);
        if (rig == "Warehouse") map(CameraChangeWarehouse::camChangeWarehouseInstance);
        if (rig == "Hospital") map(CameraChangeHospital::camChangeHospitalInstance);
    }
};

inline const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/camera/fixtures";

class CameraPlay : public testing::Test {
protected:
    static void SetUpTestSuite();
    // Class-wide values outlive a test; every test starts from their initial values.
    void SetUp() override;

    void start(const char* scene);
    void run(const std::string& line) { ASSERT_EQ(runner->runLine(line), "") << line << "\n" << trace.str(); }
    void wait(float seconds) { runner->waitSeconds(seconds); }

    eng::World& world() { return host->world(); }
    eng::SceneObject& obj(const std::string& nameOrPath);
    eng::Camera& cameraOf(const std::string& path) { return *obj(path).get<eng::Camera>(); }
    bool active(const std::string& path) { return obj(path).activeInHierarchy(); }
    bool colliderOn(const std::string& path) { return obj(path).get<eng::Collider>()->enabled; }
    float height(const std::string& path) { return obj(path).transform().position().y; }
    float localHeight(const std::string& path) { return obj(path).transform().localPosition().y; }
    int plays(const std::string& clip);
    void clearSounds() { world().audio().clearEvents(); }

    std::unique_ptr<host::Host> host;
    std::ostringstream trace;
    std::unique_ptr<runner::Runner> runner;
};

}  // namespace camera_test
