/*
 * Makes a clue transparent at set-up and fades it in and out again on a tap. Glow calls fadeTo
 * twice and waits kFadeTime after each call, so the fade-out begins once the fade-in has had its
 * full time.
 */
#include "game/chapters/hospital/ClueFade.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

namespace {
constexpr eng::Color kBlack{0, 0, 0, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};
}  // namespace

void ClueFade::setUp() {
    auto* renderer = object().get<eng::Renderer>();
    if (!renderer || renderer->materials.empty()) {
        eng::log::error("ClueFade on '" + object().path() + "' has no renderer with a material to fade");
        return;
    }
    // Taken before the alpha is cleared, so fadeMat keeps the authored look.
    fadeMat = renderer->materials[0];
    renderer->materials[0].color.a = 0;
    renderer->materials[0].emission = kBlack;
    renderer->labelColor.a = 0;
}

void ClueFade::start() {
    // setUp has already cleared the alpha by now, so switching the renderer on does not flash the
    // clue.
    if (auto* renderer = object().get<eng::Renderer>()) renderer->enabled = true;
}

void ClueFade::onTapDown() {
    playSound("Electricity");
    startRoutine(Glow());
}

void ClueFade::fadeTo(float alpha, eng::Color emission) {
    auto* renderer = object().get<eng::Renderer>();
    if (!renderer || renderer->materials.empty()) return;
    // Fading from the current alpha avoids a jump: from 0.5 towards 1, the halfway point is 0.75.
    const float from = renderer->materials[0].color.a;
    eng::tween::on(*renderer, eng::TweenValue::Color, kFadeTime, [from, alpha](eng::Renderer& r, float t) {
        const float a = from + (alpha - from) * t;
        r.materials[0].color.a = a;
        r.labelColor.a = a;
    });
    eng::tween::emission(*renderer, emission, kFadeTime);
}

eng::Routine ClueFade::Glow() {
    fadeTo(1, kWhite);
    co_await eng::Wait(kFadeTime);
    fadeTo(0, kBlack);
    co_await eng::Wait(kFadeTime);
}

}  // namespace game
