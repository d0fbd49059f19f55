#pragma once
// The menu's achievements panel: one row a chapter, in chapter order, showing
// whether its achievement is unlocked and on which date. It reads the rows
// again each time it is switched on or opened. It opens and closes as the
// menu's confirmation panels do.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace game {

class AchievementsPanel : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Text>> rows;  // six texts: House .. Hospital
    eng::Ref<eng::SceneObject> panel;       // the panel holding the rows, opened by Open
    eng::Ref<eng::SceneObject> background;  // dims the menu behind it
    EQ_FIELDS(AchievementsPanel, rows, panel, background)

    // At start, once the scene's Achievments has registered; again at each switch-on.
    void start() override {
        started = true;
        Refresh();
    }
    void onEnable() override {
        if (started) Refresh();
    }
    EQ_OPERATIONS(AchievementsPanel, Refresh, Open, Close)

    void Refresh();
    void Open();   // reads the rows and opens the panel
    void Close();
    bool started = false;
    // "Lab: unlocked 2026-12-23" or "Lab: locked".
    static std::string rowText(std::string_view chapter, const std::optional<std::string>& unlockedOn);
};

}  // namespace game
