/*
 * Holds one ClassInfo per class name and looks classes up by name, by C++ type or by the tag they
 * serve. The shared registry fills itself with the engine's classes when instance() is first
 * called.
 */
#include "engine/ClassRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace eng {

const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

// Registration must work on the reference passed in: calling instance() from here would re-enter
// the static's own initialisation.
ClassRegistry::ClassRegistry() { registerEngineClasses(*this); }

void ClassRegistry::add(ClassInfo info) {
    // Two classes under one name would make scene files ambiguous: a build error
    // in all but form, so stop at once.
    if (byName_.contains(info.name)) {
        std::fprintf(stderr, "Class %s is registered twice\n", info.name.c_str());
        std::abort();
    }
    // Copied first, because info is moved away in the same call that needs its name as the key.
    std::string name = info.name;
    byName_.emplace(std::move(name), std::move(info));
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

// Walks all the classes, as the map is keyed by name; null if the type was not registered.
const ClassInfo* ClassRegistry::find(std::type_index type) const {
    for (const auto& [name, info] : byName_)
        if (info.type == type) return &info;
    return nullptr;
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : byName_) out.push_back(name);
    return out;
}

std::vector<const ClassInfo*> ClassRegistry::servingTag(std::string_view tag) const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : byName_)
        if (std::find(info.rules.tags.begin(), info.rules.tags.end(), tag) != info.rules.tags.end()) out.push_back(&info);
    return out;
}

}  // namespace eng
