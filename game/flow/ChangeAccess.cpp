/*
 * Each button holds the whole row's buttons and marks, so whichever one is tapped can redraw the
 * row by itself. The row starts on the stored choice, and a tap moves the mark only if the store
 * accepted the value.
 */
#include "game/flow/ChangeAccess.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/flow/OptionChoice.h"

namespace game {

void ChangeAccess::setUp() {
    // TextSize needs three buttons and three marks, the other choices two of each. A mismatch is
    // only logged: show() then stops at the shorter list.
    if (buttons.size() != marks.size() || static_cast<int>(buttons.size()) != AccessOptions::values(choice))
        eng::log::warning("ChangeAccess on " + object().path() + ": a " + std::string(AccessOptions::key(choice)) +
                          " row needs " + std::to_string(AccessOptions::values(choice)) +
                          " buttons and as many marks; it has " + std::to_string(buttons.size()) + " and " +
                          std::to_string(marks.size()));
    show(AccessOptions::get(choice));
}

void ChangeAccess::onTapReleased() {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play("Pickup Item");
    if (AccessOptions::set(choice, value, world())) show(value);
}

void ChangeAccess::show(int chosen) const {
    std::vector<OptionButton> row;
    for (std::size_t i = 0; i < buttons.size() && i < marks.size(); ++i) row.push_back({buttons[i], marks[i]});
    showOptionChoice(row, chosen);
}

}  // namespace game
