/*
 * Walks the player through one puzzle's tiers in a confirmation panel. HintButton picks the puzzle
 * and opens the panel; YesButton then moves to the next tier or, with none left, closes the panel
 * and starts the walkthrough. puzzle_, shown_ and lastTierAt_ carry the progress between presses,
 * so reopening the panel on the same puzzle returns to the same tier.
 */
#include "game/hints/Hint.h"

#include <cmath>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "game/flow/Panel.h"

namespace game {

void Hint::describeRules(eng::Rules<Hint>& rules) {
    rules.required("HintObject", &Hint::HintObject, "set it to the hint confirmation panel");
    rules.check([](const Hint& self, const eng::RuleScene& scene, eng::RuleProblems& out) {
        // Without a book the panel keeps its own question, so HintText is needed only with one.
        if (!self.hints) return;
        if (!self.HintText) out.push_back(eng::lacks(self.object(), "Hint.HintText", "set it to the panel's Text that shows the hint"));
        auto exists = [&](const std::string& name) { return scene.findNamed(name) != nullptr; };
        for (const std::string& problem : self.hints->problems(exists))
            out.push_back(self.object().path() + ": Hint.hints: " + problem);
    });
}

void Hint::HintButton() {
    followPuzzle();
    if (puzzle_ && shown_ == 0) {
        shown_ = 1;
        lastTierAt_ = eng::gameTime().time;
    }
    if (puzzle_) show(puzzle_->tiers[shown_ - 1]);
    else show({});
    openPanel(HintObject, background, object(), "Hint.HintObject");
}

void Hint::NoButton() { closePanel(HintObject, background); }

void Hint::YesButton() {
    // Past this check puzzle_ is set and shown_ is below its tier count, so raising shown_ by one
    // keeps the index below in range.
    if (offersWalkthrough()) {
        closePanel(HintObject, background);
        startRoutine(YesB());
        return;
    }
    const double waited = eng::gameTime().time - lastTierAt_;
    // A press after 12 s changes no tier; it redraws the current one with "Another hint in 8 s."
    if (waited >= kTierWait) {
        ++shown_;
        lastTierAt_ = eng::gameTime().time;
    }
    show(puzzle_->tiers[shown_ - 1]);
}

eng::Routine Hint::YesB() {
    co_await eng::Wait(kLinkDelay);
    YoutubeVideo();
}

// A web address goes to the link opener, which never goes through a shell;
// anything else names a page shipped in the content folder.
void Hint::YoutubeVideo() {
    if (URL.starts_with("https://") || URL.starts_with("http://")) eng::app::openLink(URL);
    else eng::app::openContentPage(URL);
}

void Hint::followPuzzle() {
    const PuzzleHint* now = hints ? hints->next(world()) : nullptr;
    // A book with broken entries was reported at load; its short entries are passed over here.
    if (now && now->tiers.empty()) now = nullptr;
    // The same puzzle keeps its tier; a different one starts again from none shown.
    if (now == puzzle_) return;
    puzzle_ = now;
    shown_ = 0;
}

bool Hint::offersWalkthrough() const { return !puzzle_ || shown_ >= puzzle_->tiers.size(); }

void Hint::show(const std::string& words) {
    if (!hints) return;  // the panel's own question stands
    auto* text = HintText ? HintText->get<eng::Text>() : nullptr;
    if (!text) {
        eng::log::warning(object().path() + ": Hint.HintText has no Text to show the hint in");
        return;
    }
    std::string question;
    // Rounding up keeps the countdown from reading 0 while time is left: 0.3 s shows as 1.
    if (offersWalkthrough()) question = "Still stuck? Watch the walkthrough?";
    else if (const double left = kTierWait - (eng::gameTime().time - lastTierAt_); left > 0)
        question = "Another hint in " + std::to_string(static_cast<int>(std::ceil(left))) + " s.";
    else question = "Another hint?";
    text->text = words.empty() ? question : words + "\n\n" + question;
}

}  // namespace game
