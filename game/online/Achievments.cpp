#include "game/online/Achievments.h"

#include "game/online/OnlineServices.h"

namespace game {

std::string Achievments::identifierFor(std::string_view name) const {
    const std::string* const fields[] = {&House, &Lab, &School, &Office, &Warehouse, &Hospital};
    for (std::size_t i = 0; i < kChapterNames.size(); ++i)
        if (name == kChapterNames[i]) return *fields[i];
    return std::string(name);
}

void Achievments::Unlock(std::string_view Complete) {
    if (auto* services = online::services()) services->gameServices->unlockAchievement(identifierFor(Complete));
}

}  // namespace game
