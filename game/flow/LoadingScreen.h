#pragma once
// The run-long curtain every scene change happens behind: two panels that
// slide together from the screen edges with the logo fading in on them.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/UiRect.h"

namespace game {

class LoadingScreen : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<LoadingScreen> loadingScreenInstance{"LoadingScreen", ""};

    static constexpr float kOpenX = 480;  // the panels' anchored x when open (left at -, right at +)
    static constexpr float kMoveTime = 1;
    static constexpr float kLogoTime = 1;

    eng::Ref<eng::UiRect> leftSide, rightSide;  // the two panels
    eng::Ref<eng::Image> Logo;                  // shown on the closed curtain
    float widthCanvas = 0, heightCanvas = 0, ratio = 0;  // measured at set-up
    float insidePos = 600;  // the panels' anchored x when closed; set from the screen's shape
    EQ_FIELDS(LoadingScreen, leftSide, rightSide, Logo, widthCanvas, heightCanvas, ratio, insidePos)

    void setUp() override;

    // Each starts its own routine and returns at once.
    void LoadingIn();   // close
    void LoadingOut();  // open

    // Where the closed panels stand for a canvas of this width / height: wider
    // screens need the panels further in to meet.
    static float insidePosFor(float ratio);

private:
    eng::Routine Close();
    eng::Routine Open();
    void slidePanels(float leftX);
};

}  // namespace game
