/*
 * Translates chapter names into achievement identifiers and passes unlocks to the game services;
 * with no services an unlock is dropped silently.
 */
#include "game/online/Achievments.h"

#include "game/online/OnlineServices.h"

namespace game {

std::string Achievments::identifierFor(std::string_view name) const {
    const Identifiers ids = identifiers();
    for (std::size_t i = 0; i < kChapterNames.size(); ++i)
        if (name == kChapterNames[i]) return ids[i];
    return std::string(name);
}

void Achievments::setIdentifiers(const Identifiers& ids) {
    // Same order as kChapterNames and identifiers(): identifierFor matches by index alone, so
    // another order here would unlock the wrong chapter.
    std::string* const fields[] = {&House, &Lab, &School, &Office, &Warehouse, &Hospital};
    for (std::size_t i = 0; i < ids.size(); ++i) *fields[i] = ids[i];
}

void Achievments::Unlock(std::string_view Complete) {
    if (auto* services = online::services()) services->gameServices->unlockAchievement(identifierFor(Complete));
}

}  // namespace game
