#pragma once
// The shovel used on the playground's loose earth ("Solution Shovel"): it digs
// four times, throwing mud each time, then the earth is gone and the key it
// hid shows. Taps are held while it digs. A scene routine: the key shows even
// if the player walks away. The key is in place, unseen, from the first dig,
// so a save made while it digs keeps it reachable.
#include "engine/Fields.h"
#include "engine/ParticleEmitter.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/inventory/DropAnimation.h"

namespace game {

class ShovelShake : public DropAnimation {
public:
    static constexpr int kDigs = 4;

    eng::Ref<eng::SceneObject> Shovel;  // the digging shovel; its model is off until used
    int i = 1;                          // dig counter
    eng::Ref<eng::ParticleEmitter> mudParticles;  // the mud each dig throws
    eng::Ref<eng::SceneObject> groundPart;        // the earth dug away
    eng::Ref<eng::SceneObject> key;               // shown at the end
    EQ_FIELDS(ShovelShake, Shovel, i, mudParticles, groundPart, key)

    void setUp() override;
    void startFromDrop() override { Movement(); }

    void Movement();

private:
    eng::Routine Digging();
};

}  // namespace game
