/*
 * Pairs each row with the chapter at the same index, turns the chapter's name into an identifier
 * through the registered Achievments, and asks the game services for the unlock date that rowText
 * puts into words. Open refreshes before it shows the panel, so old texts are replaced first.
 */
#include "game/online/AchievementsPanel.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/flow/Panel.h"
#include "game/online/Achievments.h"
#include "game/online/OnlineServices.h"

namespace game {

std::string AchievementsPanel::rowText(std::string_view chapter, const std::optional<std::string>& unlockedOn) {
    std::string text(chapter);
    return unlockedOn ? text.append(": unlocked ").append(*unlockedOn) : text.append(": locked");
}

void AchievementsPanel::Refresh() {
    auto* services = online::services();
    Achievments* achievements = Achievments::achievmentsInstance.get();
    // Without the services or a registered Achievments the rows keep the text they had.
    if (!services || !achievements) return;
    if (rows.size() != Achievments::kChapterNames.size())
        eng::log::warning(object().path() + ": AchievementsPanel has " + std::to_string(rows.size()) +
                          " rows for the six chapters");
    // Both bounds are needed: four rows show House to Office, and of eight rows the last two stay
    // untouched.
    for (std::size_t i = 0; i < rows.size() && i < Achievments::kChapterNames.size(); ++i) {
        eng::Text* row = rows[i].get();
        if (!row) continue;
        const std::string_view chapter = Achievments::kChapterNames[i];
        row->text = rowText(chapter, services->gameServices->achievementUnlockedDate(achievements->identifierFor(chapter)));
    }
}

void AchievementsPanel::Open() {
    Refresh();
    openPanel(panel, background, object(), "AchievementsPanel.panel");
}

void AchievementsPanel::Close() { closePanel(panel, background); }

}  // namespace game
