#include "game/hints/Hint.h"

#include "engine/App.h"
#include "game/flow/Panel.h"

namespace game {

void Hint::HintButton() { openPanel(HintObject, background, object(), "Hint.HintObject"); }

void Hint::NoButton() { closePanel(HintObject, background); }

void Hint::YesButton() {
    closePanel(HintObject, background);
    startRoutine(YesB());
}

eng::Routine Hint::YesB() {
    co_await eng::Wait(kLinkDelay);
    YoutubeVideo();
}

// The link opener accepts only web addresses and never goes through a shell.
void Hint::YoutubeVideo() { eng::app::openLink(URL); }

}  // namespace game
