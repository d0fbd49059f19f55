#include "engine/ClassValues.h"

namespace eng {

ClassValues& ClassValues::instance() {
    static ClassValues values;
    return values;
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
