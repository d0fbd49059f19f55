#pragma once
// The game's last tap: the chapter ends as every chapter does (its
// achievement, its records, the progress), then the screen fades and the menu
// opens on its credits.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class FinishToCredits : public eng::Behaviour {
public:
    std::string currentSceneName = "Hospital";  // the chapter this tap ends, for its achievement
    std::string sceneName;                      // the scene loaded at the end of the game
    EQ_FIELDS(FinishToCredits, currentSceneName, sceneName)

    void onTapDown() override;

private:
    // A scene routine, as a chapter end is: it plays on if the tapped object
    // is hidden, and waits for the rewards still playing before it saves.
    eng::Routine ToCredits();
};

}  // namespace game
