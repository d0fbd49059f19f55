#pragma once
// Fields that scene files may set, declared once in each class beside the
// members themselves:
//
//     class SolutionItem : public eng::Behaviour {
//     public:
//         Item* item = nullptr;                // defaults live here only
//         eng::Ref<eng::SceneObject> object1;
//         EQ_FIELDS(SolutionItem, item, object1)
//     };
//
// A class that extends another class with fields lists the base as well:
//     EQ_FIELDS_EXTENDING(BoxCollider, Collider, center, size)
//
// A field's scene-file key is the member's name. What a value may be is fixed by
// the member's type; see FieldValue below.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FieldText.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {

class SceneObject;
class Component;

// What the scene loader offers a field while it reads a value.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Resolves a path once every object of the file exists: "/A/B" from the
    // scene root, "Child/Grandchild", "./Child" or "../Sibling" from the object
    // being read, "." for that object itself. The callback returns false when the
    // object found is not what the field needs (it names what it wanted).
    virtual void referObject(std::string path, std::string wanted,
                             std::function<bool(SceneObject*)> assign) = 0;
    // A shared record by its id ("items/Key"); null when there is none.
    virtual void* findRecord(std::type_index type, std::string_view id) = 0;
};

using FieldJson = nlohmann::json;

// FieldValue<T>::read turns a scene-file value into a member of type T, or
// returns an error that says what was expected.
template <typename T, typename = void>
struct FieldValue;

// Enums are written by name; a class lists its names with EnumNames.
template <typename E>
struct EnumNames;

namespace detail {
template <typename T, typename = void>
struct IsRecord : std::false_type {};
template <typename T>
struct IsRecord<T, std::void_t<decltype(T::kRecordClass)>> : std::true_type {};
std::string jsonKind(const FieldJson& j);
// Every number a field, a record or the settings store reads goes through
// these: a value of the wrong kind, or one the type cannot hold, is refused
// rather than wrapped or rounded to infinity.
std::string readNumber(const FieldJson& j, int& out);
std::string readNumber(const FieldJson& j, float& out);
std::string readFloats(const FieldJson& j, float* out, int n, const char* what);
}  // namespace detail

template <>
struct FieldValue<bool> {
    static std::string read(const FieldJson& j, bool& out, FieldContext&) {
        if (!j.is_boolean()) return "expected true or false, found " + detail::jsonKind(j);
        out = j.get<bool>();
        return {};
    }
};

template <>
struct FieldValue<int> {
    static std::string read(const FieldJson& j, int& out, FieldContext&) { return detail::readNumber(j, out); }
};

template <>
struct FieldValue<float> {
    static std::string read(const FieldJson& j, float& out, FieldContext&) { return detail::readNumber(j, out); }
};

template <>
struct FieldValue<std::string> {
    static std::string read(const FieldJson& j, std::string& out, FieldContext&) {
        if (!j.is_string()) return "expected a string, found " + detail::jsonKind(j);
        out = j.get<std::string>();
        return {};
    }
};

template <>
struct FieldValue<Vec2> {
    static std::string read(const FieldJson& j, Vec2& out, FieldContext&) {
        return detail::readFloats(j, &out.x, 2, "[x, y]");
    }
};

template <>
struct FieldValue<Vec3> {
    static std::string read(const FieldJson& j, Vec3& out, FieldContext&) {
        return detail::readFloats(j, &out.x, 3, "[x, y, z]");
    }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldValue<Quat> {
    static std::string read(const FieldJson& j, Quat& out, FieldContext&) {
        Vec3 e;
        std::string err = detail::readFloats(j, &e.x, 3, "Euler angles [x, y, z]");
        if (err.empty()) out = Quat::euler(e);
        return err;
    }
};

// Colours are [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldValue<Color> {
    static std::string read(const FieldJson& j, Color& out, FieldContext&);
};

template <typename E>
struct FieldValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string read(const FieldJson& j, E& out, FieldContext&) {
        std::string list;
        for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
            if (j.is_string() && j.get<std::string>() == EnumNames<E>::names[i]) {
                out = static_cast<E>(i);
                return {};
            }
            list += (i ? ", " : "") + std::string(EnumNames<E>::names[i]);
        }
        return "expected one of " + list + ", found " + (j.is_string() ? '"' + j.get<std::string>() + '"' : detail::jsonKind(j));
    }
};

std::string readObjectRef(const FieldJson& j, Ref<SceneObject>& out, FieldContext& ctx);
std::string readComponentRef(const FieldJson& j, std::string wanted,
                             std::function<bool(SceneObject*)> assign, FieldContext& ctx);
Component* firstComponent(SceneObject* object, bool (*matches)(Component*));

// A reference to a scene object by path; null for none.
template <>
struct FieldValue<Ref<SceneObject>> {
    static std::string read(const FieldJson& j, Ref<SceneObject>& out, FieldContext& ctx) {
        return readObjectRef(j, out, ctx);
    }
};

// A reference to a component: the path of its object, and the first component
// of the wanted class there is taken.
template <typename T>
struct FieldValue<Ref<T>, std::enable_if_t<!std::is_same_v<T, SceneObject>>> {
    static std::string read(const FieldJson& j, Ref<T>& out, FieldContext& ctx) {
        return readComponentRef(j, T::kClassName, [&out](SceneObject* o) {
            Component* c = firstComponent(o, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
            out = Ref<T>(dynamic_cast<T*>(c));
            return c != nullptr;
        }, ctx);
    }
};

// A shared record by id; the record lives for the whole run.
template <typename R>
struct FieldValue<R*, std::enable_if_t<detail::IsRecord<R>::value>> {
    static std::string read(const FieldJson& j, R*& out, FieldContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return {};
        }
        if (!j.is_string()) return std::string("expected the id of a ") + R::kRecordClass + " record, found " + detail::jsonKind(j);
        void* r = ctx.findRecord(typeid(R), j.get<std::string>());
        if (!r) return std::string("no ") + R::kRecordClass + " record \"" + j.get<std::string>() + "\"";
        out = static_cast<R*>(r);
        return {};
    }
};

template <typename T>
struct FieldValue<std::vector<T>> {
    static std::string read(const FieldJson& j, std::vector<T>& out, FieldContext& ctx) {
        if (!j.is_array()) return "expected a list, found " + detail::jsonKind(j);
        out.assign(j.size(), T{});  // sized once: deferred references point into it
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (std::string err = FieldValue<T>::read(j[i], out[i], ctx); !err.empty())
                return "item " + std::to_string(i) + ": " + err;
        }
        return {};
    }
};

// One settable field of a class.
struct FieldInfo {
    std::string name;
    std::function<std::string(void* object, const FieldJson& value, FieldContext& ctx)> read;
    // The member's value as text (FieldText.h); nothing for kinds without one.
    std::function<std::optional<std::string>(const void* object)> text;
};

template <typename Owner>
class FieldList {
public:
    explicit FieldList(std::vector<FieldInfo>& out) : out_(out) {}
    template <typename M, typename C>
    void add(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, Owner> || std::is_same_v<C, Owner>);
        out_.push_back({name,
                        [member](void* object, const FieldJson& value, FieldContext& ctx) {
                            return FieldValue<M>::read(value, static_cast<Owner*>(object)->*member, ctx);
                        },
                        [member](const void* object) {
                            return detail::fieldText(static_cast<const Owner*>(object)->*member);
                        }});
    }

private:
    std::vector<FieldInfo>& out_;
};

namespace detail {
template <typename T, typename = void>
struct HasFields : std::false_type {};
template <typename T>
struct HasFields<T, std::void_t<decltype(T::kClassName)>> : std::true_type {};
std::string readFieldObject(const FieldJson& j, void* object, const std::vector<FieldInfo>& fields,
                            FieldContext& ctx);
}  // namespace detail

// A plain struct with its own EQ_FIELDS (a material in a renderer's list) is
// written as an object, key by key; keys left out keep their defaults.
template <typename T>
struct FieldValue<T, std::enable_if_t<detail::HasFields<T>::value && !detail::IsRecord<T>::value &&
                                      !std::is_base_of_v<Entity, T>>> {
    static std::string read(const FieldJson& j, T& out, FieldContext& ctx) {
        static const std::vector<FieldInfo> fields = [] {
            std::vector<FieldInfo> list;
            FieldList<T> adder(list);
            T::describeFields(adder);
            return list;
        }();
        return detail::readFieldObject(j, &out, fields, ctx);
    }
};

}  // namespace eng

// Argument-list iteration for EQ_FIELDS (up to 256 names).
#define EQ_PARENS_ ()
#define EQ_EXPAND_(...) EQ_EXPAND4_(EQ_EXPAND4_(EQ_EXPAND4_(EQ_EXPAND4_(__VA_ARGS__))))
#define EQ_EXPAND4_(...) EQ_EXPAND3_(EQ_EXPAND3_(EQ_EXPAND3_(EQ_EXPAND3_(__VA_ARGS__))))
#define EQ_EXPAND3_(...) EQ_EXPAND2_(EQ_EXPAND2_(EQ_EXPAND2_(EQ_EXPAND2_(__VA_ARGS__))))
#define EQ_EXPAND2_(...) EQ_EXPAND1_(EQ_EXPAND1_(EQ_EXPAND1_(EQ_EXPAND1_(__VA_ARGS__))))
#define EQ_EXPAND1_(...) __VA_ARGS__
#define EQ_FOR_EACH_(macro, ...) __VA_OPT__(EQ_EXPAND_(EQ_FOR_EACH_STEP_(macro, __VA_ARGS__)))
#define EQ_FOR_EACH_STEP_(macro, a1, ...) macro(a1) __VA_OPT__(EQ_FOR_EACH_AGAIN_ EQ_PARENS_(macro, __VA_ARGS__))
#define EQ_FOR_EACH_AGAIN_() EQ_FOR_EACH_STEP_
#define EQ_FIELD_ENTRY_(member) fields.add(#member, &Self_::member);

#define EQ_FIELDS(Class, ...)                                   \
    static constexpr const char* kClassName = #Class;           \
    template <typename Fields>                                  \
    static void describeFields([[maybe_unused]] Fields& fields) { \
        using Self_ [[maybe_unused]] = Class;                   \
        EQ_FOR_EACH_(EQ_FIELD_ENTRY_, __VA_ARGS__)              \
    }

#define EQ_FIELDS_EXTENDING(Class, Base, ...)                   \
    static constexpr const char* kClassName = #Class;           \
    template <typename Fields>                                  \
    static void describeFields([[maybe_unused]] Fields& fields) { \
        Base::describeFields(fields);                           \
        using Self_ [[maybe_unused]] = Class;                   \
        EQ_FOR_EACH_(EQ_FIELD_ENTRY_, __VA_ARGS__)              \
    }

// Records (shared data such as item records) add their class name for messages.
#define EQ_RECORD(Class, ...)                                   \
    static constexpr const char* kRecordClass = #Class;         \
    EQ_FIELDS(Class, __VA_ARGS__)
