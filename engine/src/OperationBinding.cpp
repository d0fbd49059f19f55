#include "engine/OperationBinding.h"

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace eng {

std::string OperationBinding::call(const Component& widget, std::string_view widgetClass, float value) const {
    const bool targetSet = target.id().serial != 0;
    if (!targetSet && operation.empty()) return {};
    auto fail = [&](const std::string& why) {
        std::string text = std::string(widgetClass) + " '" + widget.object().path() + "': " + why;
        log::error(text);
        return text;
    };
    if (operation.empty()) return fail("it has a target but no operation");
    if (!targetSet) return fail("no target object for operation '" + operation + "'");
    SceneObject* o = target.get();
    if (!o) return fail("the target object of operation '" + operation + "' no longer exists");
    // By index: the operation may add components to the object.
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(o->components()[i].get());
        if (b && !b->destroyPending() && b->invoke(operation, value)) return {};
    }
    return fail("no behaviour on '" + o->path() + "' has an operation '" + operation + "'");
}

}  // namespace eng
