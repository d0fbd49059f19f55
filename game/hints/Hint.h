#pragma once
// The hint button. With a hint book it helps in steps: the hint for the
// puzzle the player can work on now, one tier at a time (a nudge, where to
// look, the answer), each a short while after the last; only after the answer
// does it offer the walkthrough. Without a book, or once every puzzle is
// solved, it asks straight away whether to open the walkthrough, and after a
// "Yes" opens the scene's walkthrough: our own page in the content folder
// (content/walkthrough/), or a web address.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"
#include "game/hints/HintBook.h"

namespace game {

class Hint : public eng::Behaviour {
public:
    static constexpr float kLinkDelay = 1;
    static constexpr float kTierWait = 20;  // seconds of play between two tiers of one puzzle

    std::string URL;                        // this scene's walkthrough: a web address or a content page
    eng::Ref<eng::SceneObject> HintObject;  // the confirmation panel
    eng::Ref<eng::SceneObject> background;  // its dimming background
    HintBook* hints = nullptr;              // this chapter's hints; none: the walkthrough only
    eng::Ref<eng::SceneObject> HintText;    // the panel's Text that shows the hint and the question
    EQ_FIELDS(Hint, URL, HintObject, background, hints, HintText)
    static void describeRules(eng::Rules<Hint>& rules);

    void HintButton();
    void YesButton();
    void NoButton();
    void YoutubeVideo();
    EQ_OPERATIONS(Hint, HintButton, YesButton, NoButton)

private:
    eng::Routine YesB();
    // Which puzzle the panel speaks of now, starting over when it changed.
    void followPuzzle();
    void show(const std::string& words);
    bool offersWalkthrough() const;

    const PuzzleHint* puzzle_ = nullptr;  // the puzzle whose tiers are being shown
    std::size_t shown_ = 0;               // how many of its tiers have been shown
    double lastTierAt_ = 0;               // game time the last tier was shown
};

}  // namespace game
