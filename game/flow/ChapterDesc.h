#pragma once
// A chapter's description page: its button dismisses the page behind the
// curtain and switches the player's touch handler on.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class ChapterDesc : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> player;  // holds the touch handler
    eng::Ref<eng::SceneObject> Desc;    // the description page
    EQ_FIELDS(ChapterDesc, player, Desc)

    void ClickUI();
    EQ_OPERATIONS(ChapterDesc, ClickUI)

private:
    eng::Routine Dismiss();
};

}  // namespace game
