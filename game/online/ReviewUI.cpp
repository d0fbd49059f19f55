/*
 * Decides at start whether to schedule the review question, then opens its panel after the delay
 * and closes it on either answer.
 */
#include "game/online/ReviewUI.h"

#include "game/flow/ChangeChapter.h"
#include "game/flow/Panel.h"
#include "game/online/IARManager.h"
#include "game/save/ScriptDataToSave.h"

namespace game {

void ReviewUI::start() {
    ScriptDataToSave* scriptData = ScriptDataToSave::scriptDataToSaveInstance.get();
    // Comes before the test below, because reviewAskDone is saved with this script data.
    if (scriptData) scriptData->OnLoad();
    if (reviewAskDone != 0 || ChangeChapter::reviewStart != kAfterFirstChapter) return;
    // Consumed here, so a later start() does not act on the same chapter end.
    ChangeChapter::reviewStart = 0;
    startRoutine(ShowReview());
    // Saved before it shows, so leaving within the delay never asks twice.
    reviewAskDone = 1;
    if (scriptData) scriptData->OnSave();
}

eng::Routine ReviewUI::ShowReview() {
    co_await eng::Wait(kShowDelay);
    ReviewButton();
}

void ReviewUI::ReviewButton() {
    openPanel(reviewObject, background, object(), "ReviewUI.reviewObject");
}

void ReviewUI::RateButton() {
    closePanel(reviewObject, background);
    // With no manager the panel still closes and no request is made.
    if (IARManager* review = IARManager::iarMangerInstance.get()) review->Request();
}

void ReviewUI::LaterButton() { closePanel(reviewObject, background); }

}  // namespace game
