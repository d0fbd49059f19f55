#pragma once
// What a button or slider calls: an operation, by name, of a behaviour on a
// target object. In a scene file:
//     "onClick": {"target": "/Menu/BackPanel", "operation": "YesButton"}
// The call goes to the first behaviour on the target, in the order they were
// attached, whose class declares the operation (EQ_OPERATIONS, Operations.h),
// whether or not that behaviour is enabled, as a direct call would.
#include <string>
#include <string_view>

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneRules.h"

namespace eng {

class Component;
class SceneObject;

struct OperationBinding {
    Ref<SceneObject> target;  // the object whose behaviour runs the operation; default none
    std::string operation;    // the operation's name; default none
    EQ_FIELDS(OperationBinding, target, operation)

    // Runs the operation. A binding with neither target nor operation does
    // nothing. A missing target or an unknown operation is logged as an error
    // naming the widget and returned; success returns an empty text.
    std::string call(const Component& widget, std::string_view widgetClass, float value) const;
    // The scene check: a binding with a target and an operation that some
    // behaviour there declares, or none at all. field names it in messages,
    // "Button.onClick".
    void check(const Component& widget, std::string_view field, RuleProblems& out) const;
};

}  // namespace eng
