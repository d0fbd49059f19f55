#pragma once
// An interface slider: a value between minValue and maxValue, set by pressing
// or dragging along the widget's rectangle from left (minValue) to right
// (maxValue). Each change calls the bound operation with the new value.
#include "engine/OperationBinding.h"
#include "engine/Selectable.h"

namespace eng {

class Slider : public Selectable {
public:
    float value = 0;                   // the current value; default 0
    float minValue = 0;                // the value at the left end; default 0
    float maxValue = 1;                // the value at the right end; default 1
    OperationBinding onValueChanged;   // called with the new value after each change; default nothing
    EQ_FIELDS_EXTENDING(Slider, Selectable, value, minValue, maxValue, onValueChanged)
    static void describeRules(Rules<Slider>& rules) {
        rules.check([](const Slider& self, const RuleScene&, RuleProblems& out) { self.onValueChanged.check(self, "Slider.onValueChanged", out); });
    }

    // Sets the value, kept within the range; a change calls onValueChanged.
    void setValue(float newValue);

protected:
    void pointerDown(Vec2 screenPoint) override;
    void pointerDrag(Vec2 screenPoint) override;

private:
    void setValueAt(Vec2 screenPoint);
};

}  // namespace eng
