#pragma once
// A field's value as text, for the runner's expectations and for messages:
// numbers as "%g", vectors and colours as comma-separated numbers, rotations
// as Euler angles, enums by name, references by the path of their object
// ("null" for none), lists in brackets. Records and plain structs have no text.
#include <cstdio>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {

template <typename E>
struct EnumNames;

namespace detail {

// The path of a referenced object, or of a referenced component's object; "null" for none.
std::string referenceText(EntityId id);

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};

inline std::string numberText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
inline std::string numbersText(std::initializer_list<float> values) {
    std::string out;
    for (float v : values) out.append(out.empty() ? "" : ",").append(numberText(v));
    return out;
}

template <typename T>
std::optional<std::string> fieldText(const T& v) {
    if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
    else if constexpr (std::is_same_v<T, int>) return std::to_string(v);
    else if constexpr (std::is_same_v<T, float>) return numberText(v);
    else if constexpr (std::is_same_v<T, std::string>) return v;
    else if constexpr (std::is_same_v<T, Vec2>) return numbersText({v.x, v.y});
    else if constexpr (std::is_same_v<T, Vec3>) return numbersText({v.x, v.y, v.z});
    else if constexpr (std::is_same_v<T, Quat>) {
        const Vec3 e = v.eulerAngles();
        return numbersText({e.x, e.y, e.z});
    } else if constexpr (std::is_same_v<T, Color>) return numbersText({v.r, v.g, v.b, v.a});
    else if constexpr (std::is_enum_v<T>) {
        const auto i = static_cast<std::size_t>(v);
        if (i < EnumNames<T>::names.size()) return std::string(EnumNames<T>::names[i]);
        return std::to_string(i);
    } else if constexpr (IsRef<T>::value) {
        return referenceText(v.id());
    } else if constexpr (requires { v.size(); v.begin(); typename T::value_type; }) {
        std::string out = "[";
        for (const auto& element : v) {
            std::optional<std::string> t = fieldText(element);
            if (!t) return std::nullopt;
            out.append(out.size() > 1 ? "," : "").append(*t);
        }
        return out + "]";
    } else {
        return std::nullopt;
    }
}

}  // namespace detail
}  // namespace eng
