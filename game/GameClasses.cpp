/*
 * Gathers the per-folder registration functions behind one call that takes effect once per
 * process, and separately prepares a world's audio groups and access options. The folder functions
 * are declared here by hand and defined beside their classes, so a new folder needs both a
 * declaration and a call.
 */
#include "game/GameClasses.h"

#include "engine/Audio.h"
#include "engine/ClassRegistry.h"
#include "engine/World.h"
#include "game/audio/Mixer.h"
#include "game/flow/AccessOptions.h"

namespace game {

// Each folder registers its own classes beside their code.
void registerSaveClasses(eng::ClassRegistry& registry);
void registerInteractionClasses(eng::ClassRegistry& registry);
void registerCameraClasses(eng::ClassRegistry& registry);
void registerInventoryClasses(eng::ClassRegistry& registry);
// Must match the definition in game/audio/AudioClasses.cpp in namespace and signature, or the
// program will not link.
void registerAudioClasses(eng::ClassRegistry& registry);
void registerStoryClasses(eng::ClassRegistry& registry);
void registerLocksClasses(eng::ClassRegistry& registry);
void registerFlowClasses(eng::ClassRegistry& registry);
void registerHintsClasses(eng::ClassRegistry& registry);
void registerOnlineClasses(eng::ClassRegistry& registry);
void registerLabClasses(eng::ClassRegistry& registry);
void registerHouseClasses(eng::ClassRegistry& registry);
void registerOfficeClasses(eng::ClassRegistry& registry);
void registerSchoolClasses(eng::ClassRegistry& registry);
void registerHospitalClasses(eng::ClassRegistry& registry);
void registerWarehouseClasses(eng::ClassRegistry& registry);

// The flag belongs to the process and not to the registry: after the first call, a call with a
// different registry returns without adding anything to it.
void registerGameClasses(eng::ClassRegistry& registry) {
    static bool done = false;  // the registry refuses a class twice
    if (done) return;
    done = true;
    registerSaveClasses(registry);
    registerInteractionClasses(registry);
    registerCameraClasses(registry);
    registerInventoryClasses(registry);
    registerAudioClasses(registry);
    registerStoryClasses(registry);
    registerLocksClasses(registry);
    registerFlowClasses(registry);
    registerHintsClasses(registry);
    registerOnlineClasses(registry);
    registerLabClasses(registry);
    registerHouseClasses(registry);
    registerOfficeClasses(registry);
    registerSchoolClasses(registry);
    registerHospitalClasses(registry);
    registerWarehouseClasses(registry);
}

// Works on the world it is given and keeps no flag, so each new world needs its own call.
void setUpWorld(eng::World& world) {
    world.audio().defineGroups(mixer::groups());
    AccessOptions::applyTo(world);
}

}  // namespace game
