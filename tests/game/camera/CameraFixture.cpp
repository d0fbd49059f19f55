/*
 * Gives the camera tests a clean game for each scene and the lookups they check it with. SetUp
 * clears class-wide values and the log, then start() builds a host on a fixture scene and a runner
 * that drives it. Sounds are cleared last, so plays() counts from the moment the scene is ready.
 */
#include "CameraFixture.h"

#include "engine/ClassRegistry.h"
#include "game/camera/CameraChangeMenu.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/FocusObject.h"
#include "game/camera/SetWallsPos.h"
#include "game/interaction/PlayerController.h"
#include "game/interaction/SwipeDetection.h"

namespace camera_test {

void CameraPlay::SetUpTestSuite() {
    // Suite setup runs once for each fixture class derived from this one, and the static keeps the
    // registration to a single time.
    static bool registered = [] {
        auto& r = eng::ClassRegistry::instance();
        r.addComponent<OpenOnTap>();
        r.addComponent<FadeOnTap>();
        r.addComponent<MapOnTap>();
        return true;
    }();
    (void)registered;
}

void CameraPlay::SetUp() {
    eng::ClassValues::instance().resetAll();
    game::FocusObject::focusCollider.reset();
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

void CameraPlay::start(const char* scene) {
    host = std::make_unique<host::Host>(
        host::HostOptions{kFixtures, testing::TempDir() + "camera-data", scene, 1280, 720, 160});
    ASSERT_TRUE(host->start());
    runner = std::make_unique<runner::Runner>(*host, trace);
    clearSounds();
}

eng::SceneObject& CameraPlay::obj(const std::string& nameOrPath) {
    eng::SceneObject* o = nameOrPath.starts_with('/') ? world().findByPath(nameOrPath) : world().findByName(nameOrPath);
    // Throwing fails the test with the name looked for, where a null would crash the many callers
    // that dereference the result.
    if (!o) throw std::runtime_error("no object " + nameOrPath);
    return *o;
}

int CameraPlay::plays(const std::string& clip) {
    int n = 0;
    // Counts events since the last clearSounds(), each match adding 1.
    for (const auto& e : world().audio().events()) n += e.kind == eng::AudioEvent::Kind::Play && e.clip == clip;
    return n;
}

}  // namespace camera_test
