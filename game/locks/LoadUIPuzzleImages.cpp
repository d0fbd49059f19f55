/*
 * Shows the picture at z on each press, then moves z on, whether or not a picture could be set.
 */
#include "game/locks/LoadUIPuzzleImages.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace game {

void LoadUIPuzzleImages::ChangeImagePuzzle() {
    const std::string where = "LoadUIPuzzleImages on '" + object().path() + "'";
    if (z < 0 || z >= static_cast<int>(images.size()))
        eng::log::error(where + " has no picture " + std::to_string(z));
    else if (!changingObject)
        eng::log::error(where + " has no changingObject to show picture " + std::to_string(z) + " on");
    else
        changingObject->picture = m = images[static_cast<std::size_t>(z)];
    eng::log::info("Value of z is " + std::to_string(z));
    // Wraps after index 3: from the default z of 1, presses show 1, 2, 3, 0 and then 1 again.
    z = z >= 3 ? 0 : z + 1;
}

}  // namespace game
