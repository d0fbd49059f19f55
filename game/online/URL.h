#pragma once
// A tappable object that opens a web link.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class URL : public eng::Behaviour {
public:
    std::string linkURL;  // an http or https address; anything else is refused
    EQ_FIELDS(URL, linkURL)

    void onTapReleased() override;
};

}  // namespace game
