#include "engine/ClassValues.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

ClassValues& ClassValues::instance() {
    static ClassValues values;
    return values;
}

void ClassValues::insert(std::string name, Entry entry) {
    // Two values under one name would make saves and scripts reach the wrong
    // one: a build error in all but form, so stop at once.
    if (entries_.contains(name)) {
        std::fprintf(stderr, "Class value %s is registered twice\n", name.c_str());
        std::abort();
    }
    entries_.emplace(std::move(name), std::move(entry));
}

void ClassValues::resetAll() const {
    for (const auto& [name, entry] : entries_) entry.reset();
}

std::optional<std::string> ClassValues::read(std::string_view name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second.read();
}

bool ClassValues::write(std::string_view name, std::string_view text) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.write(text);
}

std::vector<std::string> ClassValues::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace eng
