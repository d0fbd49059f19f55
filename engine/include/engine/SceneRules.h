#pragma once
// What a class requires of the scene it sits in, declared beside its fields:
//
//     class FocusObject : public eng::Behaviour {
//     public:
//         CameraPositions* pos = nullptr;
//         EQ_FIELDS(FocusObject, pos)
//         static void describeRules(eng::Rules<FocusObject>& rules) {
//             rules.servesTag("Focus Object");
//             rules.required("pos", &FocusObject::pos, "set it to the close-up's camera pose record");
//         }
//     };
//
// The tag a class serves: an object with that tag must carry the class (or
// another class that serves the same tag). Required fields: a reference or
// record that is not null, a text that is not empty. Names in a table: the
// field's text must be an entry of a fixed table (room-change names, sound
// names, dialogue numbers). Anything else is a check of its own.
//
// Every scene check (eq_validate) and every scene load reports a broken rule
// with the file, the object path and the field, and the scene is used as it is.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/SceneObject.h"

namespace eng {

class Component;
class RecordStore;
class SceneObject;

// The one wording of "this object lacks something": the object, what it lacks
// (a field "FocusObject.pos" or a component "a Door") and what to do.
//     "/Hall/Drawer: lacks FocusObject.pos; set it to the close-up's camera pose record"
std::string lacks(const SceneObject& object, std::string_view what, std::string_view remedy);
std::string lacks(std::string_view objectPath, std::string_view what, std::string_view remedy);

// "a Door", "an ItemPickup": a class name with its article, for lacks().
std::string aClass(std::string_view className);

// The candidate closest to a misspelt name (a letter or two off), or empty.
std::string closestName(std::string_view name, const std::vector<std::string>& candidates);

// What a rule sees of the scene being checked.
class RuleScene {
public:
    virtual ~RuleScene() = default;
    // The first object of the scene with exactly that name; null for none.
    virtual SceneObject* findNamed(std::string_view name) const = 0;
    // The content's records and files.
    virtual RecordStore& records() const = 0;
};

// A table of names that content must use exactly.
class NameTable {
public:
    using Lookup = std::function<bool(std::string_view name, const RuleScene& scene)>;
    // what names one entry in messages: "room-change name".
    NameTable(std::string what, Lookup lookup, std::vector<std::string> known = {});
    // A table fixed in code.
    static NameTable fixed(std::string what, std::vector<std::string> names);

    bool contains(std::string_view name, const RuleScene& scene) const { return lookup_(name, scene); }
    const std::string& what() const { return what_; }
    // "\"ExitButon\" is no operation (did you mean \"ExitButton\"?)": the hint
    // names the closest known entry, when one is close.
    std::string unknown(std::string_view name) const;

private:
    std::string what_;
    Lookup lookup_;
    std::vector<std::string> known_;
};

// A check adds one text per broken rule: the object's path, the field and
// what is wrong, "/Hall/Door: Door.name: ...", or a lacks() text.
using RuleProblems = std::vector<std::string>;
using RuleCheck = std::function<void(const Component&, const RuleScene&, RuleProblems&)>;

struct ClassRules {
    std::vector<std::string> tags;  // tags whose objects need this class
    std::vector<RuleCheck> checks;
};

namespace detail {
template <typename M>
bool fieldIsSet(const M& value) {
    if constexpr (std::is_pointer_v<M>) return value != nullptr;
    else if constexpr (requires { value.empty(); }) return !value.empty();
    else return static_cast<bool>(value);  // references
}
}  // namespace detail

template <typename T>
class Rules {
public:
    Rules(std::string className, ClassRules& out) : class_(std::move(className)), out_(out) {}

    void servesTag(std::string tag) { out_.tags.push_back(std::move(tag)); }

    template <typename M, typename C>
    void required(const char* field, M C::*member, std::string remedy) {
        check([=, what = class_ + "." + field](const T& self, const RuleScene&, RuleProblems& out) {
            if (!detail::fieldIsSet(self.*member)) out.push_back(lacks(self.object(), what, remedy));
        });
    }

    // The text the getter reads (a field, or the object's name) must be an
    // entry of the table; an empty text is left to required().
    void nameIn(const char* field, const NameTable& table, std::function<std::string(const T&)> name) {
        check([=, where = class_ + "." + field, &table](const T& self, const RuleScene& scene, RuleProblems& out) {
            const std::string text = name(self);
            if (text.empty() || table.contains(text, scene)) return;
            out.push_back(self.object().path() + ": " + where + ": " + table.unknown(text));
        });
    }

    void check(std::function<void(const T&, const RuleScene&, RuleProblems&)> fn) {
        out_.checks.push_back([fn = std::move(fn)](const Component& c, const RuleScene& scene, RuleProblems& out) {
            fn(static_cast<const T&>(c), scene, out);
        });
    }

    const std::string& className() const { return class_; }

private:
    std::string class_;
    ClassRules& out_;
};

}  // namespace eng
