#pragma once
// The classes a scene file may name: components (behaviours and the engine's
// own parts) and shared records, each with its settable fields.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/SceneRules.h"

namespace eng {

class Component;

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    // Components: makes one and gives the address its fields are read through.
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<void*(Component*)> fieldsOf;
    // Whether a component is of the class or a class derived from it.
    std::function<bool(const Component&)> isA;
    // Records: makes one, owned through the deleter.
    std::function<std::shared_ptr<void>()> createRecord;
    // What a component of the class requires of its scene (see SceneRules.h).
    ClassRules rules;
    // Records whose class checks more than each field's type (a clip needs
    // frames or shapes): reports each fault as "field: what is wrong".
    std::function<void(const void*, const std::function<void(const std::string&)>&)> checkRecord;

    const FieldInfo* field(std::string_view fieldName) const;
    bool isRecord() const { return static_cast<bool>(createRecord); }
};

class ClassRegistry {
public:
    // The one registry of the run; the engine's classes are in it from the start.
    static ClassRegistry& instance();

    template <typename T>
    void addComponent() {
        ClassInfo info;
        info.name = T::kClassName;
        info.type = typeid(T);
        FieldList<T> list(info.fields);
        T::describeFields(list);
        info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
        info.fieldsOf = [](Component* c) -> void* { return static_cast<T*>(c); };
        info.isA = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        if constexpr (requires(Rules<T>& r) { T::describeRules(r); }) {
            Rules<T> rules(info.name, info.rules);
            T::describeRules(rules);
        }
        // A subclass (a variant, a test's stand-in) shares its base's values.
        if constexpr (requires { typename T::ClassValuesOwner; }) {
            if constexpr (std::is_same_v<typename T::ClassValuesOwner, T>) T::describeClassValues(ClassValues::instance());
        }
        add(std::move(info));
    }

    template <typename R>
    void addRecord() {
        ClassInfo info;
        info.name = R::kRecordClass;
        info.type = typeid(R);
        FieldList<R> list(info.fields);
        R::describeFields(list);
        info.createRecord = [] { return std::shared_ptr<void>(std::make_shared<R>()); };
        if constexpr (requires(const R& r) { r.check([](const std::string&) {}); })
            info.checkRecord = [](const void* r, const std::function<void(const std::string&)>& fault) {
                static_cast<const R*>(r)->check(fault);
            };
        add(std::move(info));
    }

    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;
    // The classes that serve a tag: an object with that tag needs one of them.
    std::vector<const ClassInfo*> servingTag(std::string_view tag) const;

private:
    ClassRegistry();
    void add(ClassInfo info);
    std::map<std::string, ClassInfo, std::less<>> byName_;
};

// Registers the engine's own component classes; the registry calls it once.
void registerEngineClasses(ClassRegistry& registry);

}  // namespace eng
