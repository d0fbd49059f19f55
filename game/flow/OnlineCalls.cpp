/*
 * Keeps one pointer that starts at an idle object and returns to it on null, so callers can use
 * the reference unchecked.
 */
#include "game/flow/OnlineCalls.h"

namespace game {
namespace {

class IdleOnlineCalls final : public OnlineCalls {
public:
    void unlockAchievement(std::string_view) override {}
    void chapterSelected() override {}
};

IdleOnlineCalls idleCalls;
OnlineCalls* installed = &idleCalls;

}  // namespace

OnlineCalls& onlineCalls() { return *installed; }
void setOnlineCalls(OnlineCalls* calls) { installed = calls ? calls : &idleCalls; }

}  // namespace game
