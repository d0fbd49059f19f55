#pragma once
// A story page of the opening: its button dismisses it, uncovering the next.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class StoryClick : public eng::Behaviour {
public:
    EQ_FIELDS(StoryClick)

    void NextPage();
    EQ_OPERATIONS(StoryClick, NextPage)
};

}  // namespace game
