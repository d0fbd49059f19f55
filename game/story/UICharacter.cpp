/*
 * Shows a portrait by fading two images together. ShowCharacter starts a routine that reads the
 * class-wide characterImageNumber, so callers set that number first. Both setUp and start fade the
 * images to zero, so the panel begins hidden.
 */
#include "game/story/UICharacter.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/camera/Required.h"

namespace game {

namespace {
constexpr float kFade = 0.5f;
constexpr float kHold = 3;
}  // namespace

void UICharacter::setUp() {
    UICharacterinstance.claim(*this);
    if (!backgroundImage) reportUnset(*this, "UICharacter.backgroundImage");
    if (!characterImage) reportUnset(*this, "UICharacter.characterImage");
    fadeBoth(0, 0.1f);
}

void UICharacter::start() { fadeBoth(0, 0.1f); }

void UICharacter::fadeBoth(float alpha, float duration) {
    if (characterImage) eng::tween::fade(*characterImage, alpha, duration);
    if (backgroundImage) eng::tween::fade(*backgroundImage, alpha, duration);
}

void UICharacter::ShowCharacter() { startRoutine(Showing()); }

eng::Routine UICharacter::Showing() {
    if (!characterImage) co_return;
    // An empty name counts as missing: with four filled entries, 0 to 3 pass and 4 is logged.
    if (characterImageNumber < 0 || characterImageNumber >= static_cast<int>(characterSprite.size()) ||
        characterSprite[static_cast<std::size_t>(characterImageNumber)].empty()) {
        eng::log::error("UICharacter on '" + object().path() + "' has no portrait " +
                        std::to_string(characterImageNumber));
        co_return;
    }
    characterImage->picture = characterSprite[static_cast<std::size_t>(characterImageNumber)];
    fadeBoth(1, kFade);
    // The fade-in runs inside this wait, leaving about 2.5 seconds at full opacity.
    co_await eng::Wait(kHold);
    fadeBoth(0, kFade);
}

}  // namespace game
