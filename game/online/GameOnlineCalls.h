#pragma once
// What the game flow asks of the online services, served by them.
#include "game/flow/OnlineCalls.h"

namespace game {

class GameOnlineCalls final : public OnlineCalls {
public:
    // The chapter's achievement, through the registered Achievments.
    void unlockAchievement(std::string_view chapterName) override;
    // Keeps the sign-in and the record step off for the rest of the run.
    void chapterSelected() override;
};

}  // namespace game
