#pragma once
#include <string_view>

namespace game {

// What the game flow asks of the online services: the achievement of a
// finished chapter and the note that a chapter was chosen this run. The flow
// calls through this so that it runs, and is tested, without any service; the
// online services install their implementation at start-up.
class OnlineCalls {
public:
    virtual ~OnlineCalls() = default;
    virtual void unlockAchievement(std::string_view chapterName) = 0;
    virtual void chapterSelected() = 0;
};

// The installed implementation; one that does nothing until one is installed.
OnlineCalls& onlineCalls();
// Installs `calls` (not owned; it must outlive its use), or the idle one for null.
void setOnlineCalls(OnlineCalls* calls);

}  // namespace game
