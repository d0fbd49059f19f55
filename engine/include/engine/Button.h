#pragma once
// An interface button: pressed when a pointer goes down on it and is released
// over it, it calls its bound operation.
#include "engine/OperationBinding.h"
#include "engine/Selectable.h"

namespace eng {

class Button : public Selectable {
public:
    OperationBinding onClick;  // what a press calls; default nothing
    EQ_FIELDS_EXTENDING(Button, Selectable, onClick)
    static void describeRules(Rules<Button>& rules) {
        rules.check([](const Button& self, const RuleScene&, RuleProblems& out) { self.onClick.check(self, "Button.onClick", out); });
    }

    // Runs the bound operation now; the error text, empty on success.
    std::string click();

protected:
    void pointerUp(bool over) override;
};

}  // namespace eng
