#include "game/online/ReviewUI.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/online/IARManager.h"
#include "game/save/ScriptDataToSave.h"

namespace game {

namespace {
constexpr eng::Vec3 kOpenScale{15.49411f, 8.71544f, 1};
constexpr float kPanelSeconds = 0.2f;
}  // namespace

void ReviewUI::start() {
    ScriptDataToSave* scriptData = ScriptDataToSave::scriptDataToSaveInstance.get();
    if (scriptData) scriptData->OnLoad();
    const auto reviewStart = eng::ClassValues::instance().read(kReviewStartValue);
    if (!reviewStart) {
        eng::log::warning(std::string("ReviewUI: ") + kReviewStartValue + " is not registered; the review question waits");
        return;
    }
    if (reviewAskDone != 0 || *reviewStart != std::to_string(kAfterFirstChapter)) return;
    eng::ClassValues::instance().write(kReviewStartValue, "0");
    startRoutine(ShowReview());
    // Saved before it shows, so leaving within the delay never asks twice.
    reviewAskDone = 1;
    if (scriptData) scriptData->OnSave();
}

eng::Routine ReviewUI::ShowReview() {
    co_await eng::Wait(kShowDelay);
    ReviewButton();
}

bool ReviewUI::invoke(std::string_view operation, float value) {
    if (operation == "ReviewButton") return ReviewButton(), true;
    if (operation == "RateButton") return RateButton(), true;
    if (operation == "LaterButton") return LaterButton(), true;
    return eng::Behaviour::invoke(operation, value);
}

void ReviewUI::ReviewButton() {
    if (eng::SceneObject* panel = reviewObject.get())
        eng::tween::scale(*panel, kOpenScale, kPanelSeconds);
    else
        eng::log::error(object().path() + ": ReviewUI.reviewObject is not set in the scene");
    if (eng::SceneObject* dim = background.get()) dim->setActive(true);
}

void ReviewUI::RateButton() {
    closePanel();
    if (IARManager* review = IARManager::iarMangerInstance.get()) review->Request();
}

void ReviewUI::LaterButton() { closePanel(); }

void ReviewUI::closePanel() {
    if (eng::SceneObject* panel = reviewObject.get()) eng::tween::scale(*panel, {0, 0, 0}, kPanelSeconds);
    if (eng::SceneObject* dim = background.get()) dim->setActive(false);
}

}  // namespace game
