/*
 * Turns JSON values into typed fields and explains what does not fit. The readers return an empty
 * string on success and a message otherwise, and callers put their own key or context in front as
 * it travels outwards. References are not resolved here: their paths go to the FieldContext along
 * with a callback that assigns the object.
 */
#include "engine/Fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace eng {

std::string detail::jsonKind(const FieldJson& j) {
    switch (j.type()) {
        case FieldJson::value_t::null: return "null";
        case FieldJson::value_t::boolean: return "a boolean";
        case FieldJson::value_t::string: return "a string";
        case FieldJson::value_t::array: return "a list";
        case FieldJson::value_t::object: return "an object";
        case FieldJson::value_t::number_float: return "a number";
        // Signed and unsigned integers both end up here.
        default: return "an integer";
    }
}

std::string detail::readNumber(const FieldJson& j, int& out) {
    // 2.0 is refused as well, since the parser stores it as a floating-point number.
    if (!j.is_number_integer()) return "expected an integer, found " + jsonKind(j);
    // Unsigned and signed are told apart: 18446744073709551615 is not -1.
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                             : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                   j.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return j.dump() + " does not fit an integer (-2147483648 to 2147483647)";
    out = j.get<int>();
    return {};
}

std::string detail::readNumber(const FieldJson& j, float& out) {
    if (!j.is_number()) return "expected a number, found " + jsonKind(j);
    const double v = j.get<double>();
    // Checked as a double before narrowing: 1e39 is refused instead of overflowing the float. The
    // negated test also refuses NaN.
    if (!(std::abs(v) <= std::numeric_limits<float>::max())) return j.dump() + " does not fit a float (at most 3.4e38)";
    out = static_cast<float>(v);
    return {};
}

// Needs exactly n numbers. They are written one by one, so those before a bad element have already
// changed in out.
std::string detail::readFloats(const FieldJson& j, float* out, int n, const char* what) {
    if (!j.is_array() || j.size() != static_cast<std::size_t>(n))
        return std::string("expected ") + what + ", found " + jsonKind(j);
    for (int i = 0; i < n; ++i) {
        const FieldJson& item = j[static_cast<std::size_t>(i)];
        if (!item.is_number()) return std::string("expected ") + what + " of numbers";
        if (std::string err = readNumber(item, out[i]); !err.empty()) return std::string(what) + ": " + err;
    }
    return {};
}

static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string FieldValue<Color>::read(const FieldJson& j, Color& out, FieldContext&) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1 and stays so for the six-digit form.
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            // Each round reads the two digits after position i: "#ff8000" gives 255, 128 and 0, so
            // about 1, 0.5 and 0.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
                // A bad digit still leaves a number in c, but out is written only if all the
                // digits were good.
                if (hi < 0 || lo < 0) ok = false;
                c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                out = {c[0], c[1], c[2], c[3]};
                return {};
            }
        }
        return "expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"";
    }
    if (j.is_array() && j.size() == 3) {
        out.a = 1;
        // Reading through &out.r relies on Color keeping r, g, b and a as adjacent floats in that
        // order.
        return detail::readFloats(j, &out.r, 3, "[r, g, b]");
    }
    return detail::readFloats(j, &out.r, 4, "a colour [r, g, b, a]");
}

std::string readObjectRef(const FieldJson& j, Ref<SceneObject>& out, FieldContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return {};
    }
    if (!j.is_string()) return "expected an object path, found " + detail::jsonKind(j);
    // The callback holds out by reference, so the field must stay in place until the context has
    // run it.
    ctx.referObject(j.get<std::string>(), "an object", [&out](SceneObject* o) {
        out = Ref<SceneObject>(o);
        return true;
    });
    return {};
}

std::string readComponentRef(const FieldJson& j, std::string wanted,
                             std::function<bool(SceneObject*)> assign, FieldContext& ctx) {
    // Unlike readObjectRef(), null leaves the field as it was; assign is not called.
    if (j.is_null()) return {};
    if (!j.is_string()) return "expected the path of an object with a " + wanted + ", found " + detail::jsonKind(j);
    ctx.referObject(j.get<std::string>(), "a " + wanted, std::move(assign));
    return {};
}

// Keys absent from the JSON leave their fields untouched. Reading stops at the first unknown key
// or bad value, with the earlier fields already set. Nested objects chain their keys: "a": "b":
// expected a number, found null.
std::string detail::readFieldObject(const FieldJson& j, void* object, const std::vector<FieldInfo>& fields,
                                    FieldContext& ctx) {
    if (!j.is_object()) return "expected an object, found " + jsonKind(j);
    for (const auto& [key, value] : j.items()) {
        const std::string& name = key;  // lambdas may not capture a structured binding on every compiler
        auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == name; });
        if (it == fields.end()) return "unknown key \"" + key + "\"";
        if (std::string err = it->read(object, value, ctx); !err.empty()) return "\"" + key + "\": " + err;
    }
    return {};
}

// A component is written as its object's path, the form readComponentRef() expects. An id that
// resolves to nothing fails both casts and gives "null".
std::string detail::referenceText(EntityId id) {
    Entity* e = resolveEntity(id);
    if (auto* o = dynamic_cast<SceneObject*>(e)) return o->path();
    if (auto* c = dynamic_cast<Component*>(e)) return c->object().path();
    return "null";
}

// The object must not be null; the first match in component order wins.
Component* firstComponent(SceneObject* object, bool (*matches)(Component*)) {
    for (const auto& c : object->components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

}  // namespace eng
