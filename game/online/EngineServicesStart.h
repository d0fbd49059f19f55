#pragma once
// Starts the engine's online services each time its scene starts.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

namespace game {

class EngineServicesStart : public eng::Behaviour {
public:
    std::string environment = "production";
    EQ_FIELDS(EngineServicesStart, environment)

    void start() override { startRoutine(Initialize()); }

private:
    // Waits for the start without holding a frame; no failure reaches the game.
    eng::Routine Initialize();
};

}  // namespace game
