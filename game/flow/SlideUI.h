#pragma once
// The side panel that slides out and back in: by its own button, by the
// edge swipe and by the map-piece sequences.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/UiRect.h"

namespace game {

class SlideUI : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<SlideUI> slideUIInstance{
        "SlideUI", "More than one instance of slideUIInstance found!"};

    static constexpr eng::Vec2 kOut{75, 0};
    static constexpr eng::Vec2 kIn{-75, 0};
    static constexpr float kSlideTime = 1;

    int x = 0;                         // 0 = in, 1 = out
    eng::Ref<eng::UiRect> UITransform;  // the panel's rectangle
    EQ_FIELDS(SlideUI, x, UITransform)

    void setUp() override { slideUIInstance.claim(*this); }

    // Out when in, in when out.
    void Slide();
    void SlideOut();
    void SlideIn();


    EQ_OPERATIONS(SlideUI, Slide, SlideOut, SlideIn)

private:
    void moveTo(eng::Vec2 goal, int side);
};

}  // namespace game
