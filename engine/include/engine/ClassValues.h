#pragma once
// Class-wide values by name ("PlayerController.inFocus"), so the runner's
// scripts and tests can read and set them as text. A class lists them once,
// beside their declarations:
//
//     static inline int inFocus = 0;
//     static inline bool playerClickOn = true;
//     EQ_CLASS_VALUES(PlayerController, inFocus, playerClickOn)
//
// and registering the class (ClassRegistry::addComponent) registers its values.
// An element of a class-wide std::array is addressed by its index: "ShipAudio.i[1]".
// A name registered twice stops the run, as a class registered twice does.
// Registration keeps each value as it was then, so resetAll() can put every
// value back (tests start each case from it).
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

namespace detail {
// Written as fields are (FieldText.h).
template <typename T>
std::string valueText(const T& v) {
    return fieldText(v).value_or("?");
}
// Text that may be unset (a keypad position nothing was typed into) reads "null".
inline std::string valueText(const std::optional<std::string>& v) { return v ? *v : "null"; }
template <typename T, std::size_t N>
std::string valueText(const std::array<T, N>& a) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) out.append(i ? "," : "").append(valueText(a[i]));
    return out;
}

inline bool parseValue(std::string_view s, bool& out) {
    if (s == "true" || s == "1") return out = true, true;
    if (s == "false" || s == "0") return out = false, true;
    return false;
}
inline bool parseValue(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
inline bool parseValue(std::string_view s, float& out) {
    std::string copy(s);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return !copy.empty() && end == copy.c_str() + copy.size();
}
inline bool parseValue(std::string_view s, std::string& out) { return out = std::string(s), true; }
inline bool parseValue(std::string_view s, std::optional<std::string>& out) {
    out = s == "null" ? std::nullopt : std::optional<std::string>(s);
    return true;
}
template <typename T>
bool parseValue(std::string_view, T&) { return false; }  // read-only kinds
}  // namespace detail

class ClassValues {
public:
    static ClassValues& instance();

    template <typename T>
    void add(std::string name, T* value) {
        insert(std::move(name), {[value] { return detail::valueText(*value); },
                                 [value](std::string_view text) { return detail::parseValue(text, *value); },
                                 [value, initial = *value] { *value = initial; }});
    }

    // A class-wide array: the whole as read-only text under its own name, and
    // each element to read and write by its index, "ShipAudio.i[1]".
    template <typename T, std::size_t N>
    void add(std::string name, std::array<T, N>* value) {
        for (std::size_t k = 0; k < N; ++k) {
            std::string element = name;
            element.append("[").append(std::to_string(k)).append("]");
            add(std::move(element), &(*value)[k]);
        }
        // The elements reset themselves.
        insert(std::move(name), {[value] { return detail::valueText(*value); }, [](std::string_view) { return false; },
                                 [] {}});
    }

    // The value as text, or nothing for an unknown name.
    std::optional<std::string> read(std::string_view name) const;
    // False for an unknown name or text that is not a value of its type.
    bool write(std::string_view name, std::string_view text) const;
    std::vector<std::string> names() const;
    // Every value back to what it was when it was registered.
    void resetAll() const;

private:
    struct Entry {
        std::function<std::string()> read;
        std::function<bool(std::string_view)> write;
        std::function<void()> reset;
    };
    void insert(std::string name, Entry entry);
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace eng

#define EQ_CLASS_VALUE_ENTRY_(v) values.add(prefix_ + #v, &Self_::v);
#define EQ_CLASS_VALUES(Class, ...)                               \
    using ClassValuesOwner = Class;                               \
    static void describeClassValues(::eng::ClassValues& values) { \
        using Self_ = Class;                                      \
        const std::string prefix_ = #Class ".";                   \
        EQ_FOR_EACH_(EQ_CLASS_VALUE_ENTRY_, __VA_ARGS__)          \
    }
