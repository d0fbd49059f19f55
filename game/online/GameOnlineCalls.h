#pragma once
// What the game flow asks of the online services, served by them.
#include "game/flow/OnlineCalls.h"
#include "game/online/Achievments.h"

namespace game {

class GameOnlineCalls final : public OnlineCalls {
public:
    // The chapter's achievement, through the scene's Achievments; a scene
    // that holds none unlocks the identifiers the latest one registered.
    void unlockAchievement(std::string_view chapterName) override;
    // Keeps the sign-in and the record step off for the rest of the run.
    void chapterSelected() override;

private:
    Achievments configured_;  // in no scene: the registered identifiers, or the defaults
};

}  // namespace game
