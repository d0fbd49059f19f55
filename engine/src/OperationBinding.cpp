/*
 * Links a widget to a named operation on the behaviours of a target object. call runs the
 * operation, while check examines the same link without running it and adds what is wrong to a
 * list of problems. Both pass over a link with neither target nor operation, as one that is not in
 * use.
 */
#include "engine/OperationBinding.h"

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace eng {

std::string OperationBinding::call(const Component& widget, std::string_view widgetClass, float value) const {
    // Reads the stored id instead of resolving the target, so a target that was set but is gone
    // gets its own message below.
    const bool targetSet = target.id().serial != 0;
    if (!targetSet && operation.empty()) return {};
    // The error text is both logged and returned; an empty result means that the operation ran or
    // that nothing was linked.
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
        // The first behaviour that accepts the operation ends the search, so a second one with the
        // same name is not run.
        if (b && !b->destroyPending() && b->invoke(operation, value)) return {};
    }
    return fail("no behaviour on '" + o->path() + "' has an operation '" + operation + "'");
}

void OperationBinding::check(const Component& widget, std::string_view field, RuleProblems& out) const {
    const bool targetSet = static_cast<bool>(target);
    if (!targetSet && operation.empty()) return;
    const std::string where = widget.object().path() + ": " + std::string(field);
    if (!targetSet) return out.push_back(lacks(widget.object(), std::string(field) + ".target",
                                               "name the object whose behaviour runs \"" + operation + "\""));
    if (operation.empty()) return out.push_back(lacks(widget.object(), std::string(field) + ".operation",
                                                      "name what the target is to do, or clear the target"));
    // Gathers the names from all behaviours passed on the way, so that if none matches the message
    // can suggest the closest and list the rest.
    std::vector<std::string> offered;
    for (const auto& c : target->components()) {
        const auto* b = dynamic_cast<const Behaviour*>(c.get());
        const OperationTable* table = b ? b->operations() : nullptr;
        if (!table) continue;
        if (table->find(operation)) return;
        for (const std::string& name : table->names()) offered.push_back(name);
    }
    std::string text = where + ": no behaviour on \"" + target->path() + "\" declares an operation \"" + operation + "\"";
    if (std::string near = closestName(operation, offered); !near.empty()) text += " (did you mean \"" + near + "\"?)";
    if (!offered.empty()) {
        std::string list;
        for (const std::string& name : offered) list.append(list.empty() ? "" : ", ").append(name);
        text += "; it offers " + list;
    }
    out.push_back(text);
}

}  // namespace eng
