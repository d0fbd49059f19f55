/*
 * Reads and writes the access choices through the settings store, keeping no copy here. Both
 * directions use the range given by values(): set() refuses what get() would discard. Text size
 * and mirroring are pushed into a world by applyTo(), while reduced motion is looked up whenever a
 * flight time is asked for.
 */
#include "game/flow/AccessOptions.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Interface.h"
#include "engine/World.h"

namespace game {

std::string_view AccessOptions::key(AccessChoice choice) {
    switch (choice) {
        case AccessChoice::TextSize: return "TextSize";
        case AccessChoice::LeftHanded: return "LeftHanded";
        case AccessChoice::ReducedMotion: return "ReducedMotion";
    }
    return "";
}

int AccessOptions::values(AccessChoice choice) {
    return choice == AccessChoice::TextSize ? static_cast<int>(kTextScales.size()) : 2;
}

int AccessOptions::get(AccessChoice choice) {
    const int first = choice == AccessChoice::TextSize ? kNormalText : 0;
    const int stored = eng::settings::getInt(key(choice), first);
    // A stored TextSize of 3 fails 3 < 3 and gives 1 instead, which lets textScale() index its
    // three scales without a check.
    return stored >= 0 && stored < values(choice) ? stored : first;
}

bool AccessOptions::set(AccessChoice choice, int value, eng::World& world) {
    if (value < 0 || value >= values(choice)) return false;
    eng::settings::setInt(key(choice), value);
    applyTo(world);
    return true;
}

float AccessOptions::flightTime(float seconds) {
    return reducedMotion() ? std::min(seconds, kReducedFlight) : seconds;
}

void AccessOptions::applyTo(eng::World& world) {
    world.ui().setTextScale(textScale());
    world.ui().setMirrored(leftHanded());
}

}  // namespace game
