#pragma once
// The game's last tap: the screen fades and the menu opens on its credits.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class FinishToCredits : public eng::Behaviour {
public:
    std::string sceneName;  // the scene loaded at the end of the game
    EQ_FIELDS(FinishToCredits, sceneName)

    void onTapDown() override;

private:
    eng::Routine ToCredits();
};

}  // namespace game
