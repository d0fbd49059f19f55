#pragma once
// The hint button: after a confirmation it opens the scene's walkthrough link.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class Hint : public eng::Behaviour {
public:
    static constexpr float kLinkDelay = 1;

    std::string URL;                        // this scene's walkthrough link (configuration)
    eng::Ref<eng::SceneObject> HintObject;  // the confirmation panel
    eng::Ref<eng::SceneObject> background;  // its dimming background
    EQ_FIELDS(Hint, URL, HintObject, background)

    void HintButton();
    void YesButton();
    void NoButton();
    void YoutubeVideo();
    EQ_OPERATIONS(Hint, HintButton, YesButton, NoButton)

private:
    eng::Routine YesB();
};

}  // namespace game
