/*
 * Turns scene and prefab JSON into live objects in stages. Reading checks the top level and passes
 * the scene's records to the record store. Expanding parses one top-level entry at a time into a
 * node tree, with prefabs inlined and overrides applied. Building creates objects and components
 * from these trees, then connects references and runs the class rules. Each value carries the file
 * it was written in, so a late stage can still name that file; a faulty piece is reported and left
 * out while the rest goes on.
 */
#include "engine/SceneFile.h"

#include <algorithm>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/ClassRegistry.h"
#include "engine/RecordStore.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"
#include "engine/World.h"

namespace eng {

// Where a piece of content was written: messages name that file, and
// references written in a template must be relative.
struct SceneFile::Source {
    std::string file;
    // Goes with the value, not the object: a field that a scene overrides on a prefab instance
    // counts as scene content and may use an absolute path.
    bool prefab = false;
};

// The source is kept per value because one component can mix template values with overrides from
// other files.
struct SceneFile::Value {
    FieldJson json;
    Source source;
};

struct SceneFile::ComponentNode {
    std::string className;
    Source source;
    std::vector<std::pair<std::string, Value>> fields;  // in the order written, overrides in place
};

// One object with every template expanded and every override applied.
struct SceneFile::Node {
    std::string name;
    std::map<std::string, Value> properties;  // tag, active, position, rotation, scale
    std::vector<ComponentNode> components;
    std::vector<std::unique_ptr<Node>> children;
};

// An object reference held back until all objects exist. Relative paths start at holder; assign
// returns false when the target does not suit, and wanted then says in the report what was
// expected.
struct SceneFile::Reference {
    SceneObject* holder;
    std::string path;
    std::string wanted;
    std::function<bool(SceneObject*)> assign;
    std::string where;
};

namespace {

// The special scene index a check-only build uses, so removing it afterwards
// touches nothing else in the world.
constexpr int kCheckScene = -2;

// A key added here needs its own branch in setProperty, whose last branch takes whatever is left
// for a scale.
bool isProperty(const std::string& key) {
    return key == "tag" || key == "active" || key == "position" || key == "rotation" || key == "scale";
}

std::string at(const std::string& file, const std::string& path) { return file + ": " + (path.empty() ? "/" : path); }

// Calls fn on an object and every object below it.
template <typename Fn>
void visit(SceneObject& object, const Fn& fn) {
    fn(object);
    for (SceneObject* child : object.children()) visit(*child, fn);
}

// The objects a build made, as the class rules see them.
class BuiltScene : public RuleScene {
public:
    // Keeps a reference to the list of roots, which must therefore outlive this object.
    BuiltScene(const std::vector<SceneObject*>& roots, RecordStore& records) : roots_(roots), records_(records) {}
    // Gives the first match depth first, a parent before its children. The walk cannot stop early,
    // so the test on found keeps later matches from replacing it.
    SceneObject* findNamed(std::string_view name) const override {
        SceneObject* found = nullptr;
        for (SceneObject* root : roots_)
            visit(*root, [&](SceneObject& o) {
                if (!found && o.name() == name) found = &o;
            });
        return found;
    }
    RecordStore& records() const override { return records_; }

private:
    const std::vector<SceneObject*>& roots_;
    RecordStore& records_;
};

// "a Door", "a Lock16Numbers or a SquareLockButton".
std::string anyOf(const std::vector<const ClassInfo*>& classes) {
    std::string out;
    for (const ClassInfo* info : classes) out.append(out.empty() ? "" : " or ").append(aClass(info->name));
    return out;
}

// Makes the prefix of a scene's record ids: "scenes/intro.json" becomes "intro".
std::string stem(std::string_view relative, std::string_view folder) {
    if (relative.starts_with(folder)) relative.remove_prefix(folder.size());
    if (relative.ends_with(".json")) relative.remove_suffix(5);
    return std::string(relative);
}

}  // namespace

SceneFile::SceneFile(RecordStore& records, ContentReport report) : records_(records), report_(std::move(report)) {}

// Defined here because destroying the node trees needs the complete Node type, which only this
// source has.
SceneFile::~SceneFile() = default;

// Counts the top-level entries, not the objects they expand to, and is 0 until a valid list has
// been read.
std::size_t SceneFile::objectCount() const { return entries_ ? entries_->size() : 0; }

bool SceneFile::read(std::string_view relative) {
    auto document = records_.content().readJson(relative, report_);
    return document && readDocument(std::move(*document), std::string(relative));
}

// Wraps the prefab in a document with a single instance, so it takes the same path as a scene. The
// relative path given is the prefab's own file, which messages then name.
bool SceneFile::readPrefab(std::string_view name) {
    FieldJson document = {{"objects", FieldJson::array({{{"prefab", name}}})}};
    return readDocument(std::move(document), "prefabs/" + std::string(name) + ".json");
}

bool SceneFile::readDocument(FieldJson document, std::string relative) {
    file_ = records_.content().display(relative);
    // entries_ will point into document_, so the document must be in its final place before the
    // loop and stay unchanged while entries are expanded.
    document_ = std::move(document);
    if (!document_.is_object()) {
        report_(file_ + ": expected { \"objects\": [ ... ] }, found " + detail::jsonKind(document_));
        return false;
    }
    for (const auto& [key, value] : document_.items()) {
        if (key == "records") {
            // Records go in while reading, before any component is built, so component fields can
            // name them wherever "records" stands in the file.
            records_.addSceneRecords(stem(relative, "scenes/"), relative, value);
        } else if (key == "objects") {
            if (value.is_array())
                entries_ = &value;
            else
                report_(file_ + ": objects: expected a list, found " + detail::jsonKind(value));
        } else {
            report_(file_ + ": unknown key \"" + key + "\"");
        }
    }
    // An unknown key or a wrong "objects" value is reported but does not fail the read; without a
    // list there is simply nothing to expand.
    return true;
}

// Handles one top-level entry per call, so a caller can spread the work out. False means that none
// is left; an entry that was refused still returns true.
bool SceneFile::expandNext() {
    if (expanded_ >= objectCount()) return false;
    if (auto node = parseEntry((*entries_)[expanded_], Source{file_, false}, "", nullptr))
        roots_.push_back(std::move(node));
    // Advances after a refused entry too, or the loop in build would never end.
    ++expanded_;
    return true;
}

// Returns null for an entry that is left out, after reporting it, except that the object limit is
// reported only once. A name override comes from parseInstance, which has already settled the
// name.
std::unique_ptr<SceneFile::Node> SceneFile::parseEntry(const FieldJson& entry, const Source& source,
                                                       const std::string& parentPath, const std::string* nameOverride) {
    if (!entry.is_object()) {
        report_(at(source.file, parentPath) + ": expected an object, found " + detail::jsonKind(entry));
        return nullptr;
    }
    // The root of a template may itself be an instance. Passing the override on lets the outermost
    // name win through the whole chain.
    if (entry.contains("prefab")) return parseInstance(entry, source, parentPath, nameOverride);
    auto node = std::make_unique<Node>();
    if (nameOverride) {
        node->name = *nameOverride;
    } else if (entry.contains("name") && entry["name"].is_string()) {
        node->name = entry["name"].get<std::string>();
    } else {
        report_(at(source.file, parentPath) + ": an object needs a \"name\" (a string)");
        return nullptr;
    }
    const std::string path = parentPath + "/" + node->name;
    // Counts over the whole document, prefab contents included, because nesting multiplies: three
    // levels of prefabs that each hold 20 of the next give 8000 objects at the lowest level.
    // Counting before the children are parsed ends such growth early.
    if (++objects_ > kMaxObjects) {
        if (objects_ == kMaxObjects + 1)
            report_(at(source.file, path) + ": the scene expands to more than " + std::to_string(kMaxObjects) +
                    " objects; this one and any after it are left out");
        return nullptr;
    }
    for (const auto& [key, value] : entry.items()) {
        if (key == "name") continue;
        if (isProperty(key))
            node->properties[key] = {value, source};
        else if (key == "components")
            addComponents(*node, value, source, path);
        else if (key == "children")
            addChildren(*node, value, source, path);
        else
            report_(at(source.file, path) + ": unknown key \"" + key + "\"");
    }
    return node;
}

// A missing file is reported at each place that names it, since the message tells that place. A
// file that fails to read is stored as null, which later uses find without reading it again.
const FieldJson* SceneFile::prefab(const std::string& name, const Source& source, const std::string& path) {
    const std::string relative = "prefabs/" + name + ".json";
    const auto file = records_.content().file(relative);
    if (!file || !std::filesystem::is_regular_file(*file)) {
        report_(at(source.file, path) + ": unknown prefab \"" + name + "\" (no " +
                records_.content().display(relative) + ")");
        return nullptr;
    }
    // A broken template is reported once, however often it is used.
    auto it = prefabs_.find(name);
    if (it == prefabs_.end()) {
        auto json = records_.content().readJson(relative, report_);
        it = prefabs_.emplace(name, json ? std::move(*json) : FieldJson()).first;
    }
    return it->second.is_null() ? nullptr : &it->second;
}

// Parses the template first, then lays the instance's own entry over it, then the overrides for
// objects inside. If a template's root is an instance too, its patches are applied within the
// inner call, so for one property the order is template, inner instance, outer instance, and the
// last one stays.
std::unique_ptr<SceneFile::Node> SceneFile::parseInstance(const FieldJson& entry, const Source& source,
                                                          const std::string& parentPath,
                                                          const std::string* nameOverride) {
    const FieldJson& prefabName = entry["prefab"];
    if (!prefabName.is_string()) {
        report_(at(source.file, parentPath) + ": prefab: expected the name of a prefab, found " +
                detail::jsonKind(prefabName));
        return nullptr;
    }
    const std::string name = prefabName.get<std::string>();
    // The name an outer instance gives wins, then this instance's, then the
    // template's own, then its file's.
    std::string finalName = name.substr(name.rfind('/') + 1);
    // While this is false, finalName holds the last part of the prefab's name, "doors/Door" giving
    // "Door", until the template is read and may supply its own.
    bool named = true;
    if (nameOverride)
        finalName = *nameOverride;
    else if (entry.contains("name") && entry["name"].is_string())
        finalName = entry["name"].get<std::string>();
    else
        named = false;
    const FieldJson* content = prefab(name, source, parentPath + "/" + finalName);
    if (!content) return nullptr;
    if (!named && content->is_object() && content->contains("name") && (*content)["name"].is_string())
        finalName = (*content)["name"].get<std::string>();
    const std::string path = parentPath + "/" + finalName;
    // A name of the wrong kind is reported, yet the instance is still made under the fallback
    // name.
    if (entry.contains("name") && !entry["name"].is_string())
        report_(at(source.file, path) + ": name: expected a string, found " + detail::jsonKind(entry["name"]));

    // The stack holds only the prefabs being expanded around this one, so using a prefab twice
    // side by side is fine. If A holds B and B holds A, the stack is A, B when A comes up again,
    // and the message shows "A -> B -> A".
    if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end()) {
        std::string chain;
        for (const std::string& p : prefabStack_) chain += p + " -> ";
        report_(at(source.file, path) + ": prefab \"" + name + "\" contains itself (" + chain + name + ")");
        return nullptr;
    }
    prefabStack_.push_back(name);
    // Gets the parent's path, because parseEntry appends the name itself.
    auto node = parseEntry(*content, Source{records_.content().display("prefabs/" + name + ".json"), true}, parentPath,
                           &finalName);
    // Popped before the patch below adds the instance's own children. Those are written outside
    // this template, so they may use it again without making a circle.
    prefabStack_.pop_back();
    if (!node) return nullptr;

    applyPatch(*node, entry, source, path, true);
    if (entry.contains("overrides")) {
        const FieldJson& overrides = entry["overrides"];
        if (!overrides.is_object()) {
            report_(at(source.file, path) + ": overrides: expected an object of relative paths, found " +
                    detail::jsonKind(overrides));
            return node;
        }
        for (const auto& [relative, patch] : overrides.items()) {
            Node* target = node.get();
            std::string targetPath = path;
            std::string_view rest = relative;
            // Walks down by child name, taking the first child that matches: "Frame/Handle" goes
            // to Frame, then Handle. Empty parts and "." are skipped, so "" or "." patches the
            // instance's root. There is no step upwards; ".." is looked up as a child's name.
            while (target && !rest.empty()) {
                const std::size_t slash = rest.find('/');
                const std::string part(rest.substr(0, slash));
                rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
                if (part.empty() || part == ".") continue;
                auto it = std::find_if(target->children.begin(), target->children.end(),
                                       [&](const auto& c) { return c->name == part; });
                target = it == target->children.end() ? nullptr : it->get();
                targetPath += "/" + part;
            }
            if (!target) {
                report_(at(source.file, path) + ": overrides: no object \"" + relative + "\" in prefab \"" + name +
                        "\"");
                continue;
            }
            if (!patch.is_object()) {
                report_(at(source.file, targetPath) + ": overrides: expected an object, found " +
                        detail::jsonKind(patch));
                continue;
            }
            // With false, "prefab", "name" and "overrides" are unknown keys here, so an inner
            // object can be changed but not renamed or swapped for another prefab.
            applyPatch(*target, patch, source, targetPath, false);
        }
    }
    return node;
}

// Properties replace what was there, "fields" changes existing components, and "components" and
// "children" append. "fields" sees just the components present when its key is reached.
void SceneFile::applyPatch(Node& node, const FieldJson& patch, const Source& source, const std::string& path,
                           bool isInstance) {
    for (const auto& [key, value] : patch.items()) {
        if (isInstance && (key == "prefab" || key == "name" || key == "overrides")) continue;
        if (isProperty(key)) {
            node.properties[key] = {value, source};
        } else if (key == "fields") {
            if (!value.is_object()) {
                report_(at(source.file, path) + ": fields: expected an object of component classes, found " +
                        detail::jsonKind(value));
                continue;
            }
            for (const auto& [className, fields] : value.items()) {
                const std::string& wanted = className;  // lambdas may not capture a structured binding everywhere
                // Fields are addressed by class name and go to the first component of that class;
                // a second one of the same class cannot be reached this way.
                auto it = std::find_if(node.components.begin(), node.components.end(),
                                       [&](const ComponentNode& c) { return c.className == wanted; });
                if (it == node.components.end()) {
                    report_(at(source.file, path) + ": fields: the object has no " + className + " component");
                    continue;
                }
                if (!fields.is_object()) {
                    report_(at(source.file, path) + ": fields: " + className +
                            ": expected an object of field values, found " + detail::jsonKind(fields));
                    continue;
                }
                for (const auto& [field, fieldValue] : fields.items()) {
                    const std::string& fieldName = field;
                    // Replacing in place keeps the order in which fields are read. The source is
                    // replaced along with the value, so a later fault is reported against the file
                    // with the override.
                    auto f = std::find_if(it->fields.begin(), it->fields.end(),
                                          [&](const auto& p) { return p.first == fieldName; });
                    if (f != it->fields.end())
                        f->second = {fieldValue, source};
                    else
                        it->fields.push_back({field, {fieldValue, source}});
                }
            }
        } else if (key == "components") {
            addComponents(node, value, source, path);
        } else if (key == "children") {
            addChildren(node, value, source, path);
        } else {
            report_(at(source.file, path) + ": unknown key \"" + key + "\"");
        }
    }
}

// Checks only the shape of each entry. Whether the class exists and has such fields is found out
// in createComponent.
void SceneFile::addComponents(Node& node, const FieldJson& list, const Source& source, const std::string& path) {
    if (!list.is_array()) {
        report_(at(source.file, path) + ": components: expected a list, found " + detail::jsonKind(list));
        return;
    }
    for (const FieldJson& entry : list) {
        if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string()) {
            report_(at(source.file, path) + ": components: expected { \"class\": \"<class name>\", ... }");
            continue;
        }
        ComponentNode c{entry["class"].get<std::string>(), source, {}};
        for (const auto& [key, value] : entry.items())
            if (key != "class") c.fields.push_back({key, {value, source}});
        node.components.push_back(std::move(c));
    }
}

void SceneFile::addChildren(Node& node, const FieldJson& list, const Source& source, const std::string& path) {
    if (!list.is_array()) {
        report_(at(source.file, path) + ": children: expected a list, found " + detail::jsonKind(list));
        return;
    }
    // Bounds the recursion between addChildren and parseEntry. Templates whose roots are instances
    // of further templates add no level here; prefabStack_ ends a circle among those.
    if (depth_ >= kMaxDepth) {
        report_(at(source.file, path) + ": objects nest deeper than " + std::to_string(kMaxDepth) +
                " levels; the children here are left out");
        return;
    }
    ++depth_;
    for (const FieldJson& entry : list)
        if (auto child = parseEntry(entry, source, path, nullptr)) node.children.push_back(std::move(child));
    --depth_;
}

// Expands whatever expandNext has not yet handled, then builds everything and returns the root
// objects only. The node trees remain, so another call would create a second set of objects.
std::vector<SceneObject*> SceneFile::build(World& world) {
    while (expandNext()) continue;
    built_.clear();
    references_.clear();
    for (const auto& root : roots_) createObject(world, *root, nullptr);
    // Every object exists now, so paths can be followed in any direction.
    for (Reference& ref : references_) {
        SceneObject* target = resolve(ref.holder, ref.path);
        if (!target)
            report_(ref.where + ": no object at \"" + ref.path + "\"");
        else if (!ref.assign(target))
            report_(ref.where + ": expected " + ref.wanted + " at \"" + ref.path + "\"");
    }
    references_.clear();
    // Comes after the references are assigned, so that rules see components with their references
    // in place.
    checkRules();
    return built_;
}

// Gathers the problems of two kinds of check, tags that call for a component and the rules of each
// component's class, and reports them together under the file's name.
void SceneFile::checkRules() {
    const ClassRegistry& registry = ClassRegistry::instance();
    const BuiltScene scene(built_, records_);
    RuleProblems problems;
    for (SceneObject* root : built_)
        visit(*root, [&](SceneObject& object) {
            const std::vector<const ClassInfo*> serving = registry.servingTag(object.tag());
            // One component that isA accepts for one of the serving classes is enough for the tag.
            const auto serves = [&](const auto& c) {
                return std::any_of(serving.begin(), serving.end(),
                                   [&](const ClassInfo* info) { return info->isA(*c); });
            };
            if (!serving.empty() && std::none_of(object.components().begin(), object.components().end(), serves))
                problems.push_back(lacks(object, anyOf(serving),
                                         "it is tagged \"" + object.tag() + "\": add the component or change the tag"));
            for (const auto& c : object.components())
                if (const ClassInfo* info = registry.find(typeid(*c)))
                    for (const RuleCheck& check : info->rules.checks) check(*c, scene, problems);
        });
    for (const std::string& problem : problems) report_(file_ + ": " + problem);
}

// Finishes an object's properties and components before creating its children. References to
// objects that do not exist yet do no harm here, because referObject only queues them.
void SceneFile::createObject(World& world, const Node& node, SceneObject* parent) {
    SceneObject& object = world.create(node.name, parent);
    // Only roots are listed; the other objects are reached through their parents.
    if (!parent) built_.push_back(&object);
    for (const auto& [key, value] : node.properties) setProperty(object, key, value);
    for (const ComponentNode& c : node.components) createComponent(object, c);
    for (const auto& child : node.children) createObject(world, *child, &object);
}

void SceneFile::setProperty(SceneObject& object, const std::string& key, const Value& value) {
    const std::string where = at(value.source.file, object.path()) + ": " + key;
    std::string err;
    if (key == "tag") {
        std::string tag;
        // The value is read into a local first, so a failed read leaves the object's own value
        // untouched. The other properties work the same way.
        if (err = FieldValue<std::string>::read(value.json, tag, *this); err.empty()) object.setTag(std::move(tag));
    } else if (key == "active") {
        bool active = true;
        if (err = FieldValue<bool>::read(value.json, active, *this); err.empty()) object.setActive(active);
    } else {
        Vec3 v;
        if (err = FieldValue<Vec3>::read(value.json, v, *this); err.empty()) {
            if (key == "position")
                object.transform().setLocalPosition(v);
            else if (key == "rotation")
                object.transform().setLocalEulerAngles(v);
            else
                object.transform().setLocalScale(v);
        }
    }
    if (!err.empty()) report_(where + ": " + err);
}

// Fills in the fields while the component still stands alone and attaches it afterwards, so it
// joins the object with its authored values. A bad field is reported and the component is kept.
void SceneFile::createComponent(SceneObject& object, const ComponentNode& c) {
    const ClassInfo* info = ClassRegistry::instance().find(c.className);
    if (!info || !info->createComponent) {
        report_(at(c.source.file, object.path()) + ": unknown component class \"" + c.className + "\"");
        return;
    }
    std::unique_ptr<Component> component = info->createComponent();
    // Field readers take a void*, so the address has to come from fieldsOf; a Component pointer
    // turned straight into void* need not be the same address.
    void* fields = info->fieldsOf(component.get());
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    // Stays empty unless the scene sets the switch, so that the behaviour's own default is kept.
    std::optional<bool> enabled;
    for (const auto& [name, value] : c.fields) {
        // These three members are the context for referObject and are set anew for each field,
        // because field->read may call back into this object, and neighbouring fields can come
        // from different files.
        where_ = at(value.source.file, object.path()) + ": " + c.className + "." + name;
        holder_ = &object;
        inPrefab_ = value.source.prefab;
        std::string err;
        // The class's own fields come first, so one that is itself called "enabled" takes the
        // value instead of the behaviour's switch.
        if (const FieldInfo* field = info->field(name)) {
            err = field->read(fields, value.json, *this);
        } else if (behaviour && name == "enabled") {
            // Behaviours keep their switch outside their fields; a scene may still author one switched off.
            bool on = true;
            if (err = FieldValue<bool>::read(value.json, on, *this); err.empty()) enabled = on;
        } else {
            err = "unknown field";
        }
        if (!err.empty()) report_(where_ + ": " + err);
    }
    holder_ = nullptr;
    object.attach(std::move(component));
    // The switch is set only once the behaviour belongs to an object. The raw pointer is still
    // good, as attach took over ownership of the same component.
    if (behaviour && enabled) behaviour->setEnabled(*enabled);
}

// Queues the reference instead of following it, since the target may not have been created yet.
// Refused paths never reach the queue, so their fields keep the value they had.
void SceneFile::referObject(std::string path, std::string wanted, std::function<bool(SceneObject*)> assign) {
    if (path.empty()) {
        report_(where_ + ": an empty path names no object (use null for none)");
        return;
    }
    if (inPrefab_ && path.starts_with('/')) {
        report_(where_ + ": \"" + path +
                "\": a prefab's references must be relative, so each instance finds its own objects");
        return;
    }
    // where_ is copied, because the next field changes it long before build follows the path.
    references_.push_back({holder_, std::move(path), std::move(wanted), std::move(assign), where_});
}

// Unlike object references, records are answered at once: the store can load a missing one on the
// spot.
void* SceneFile::findRecord(std::type_index type, std::string_view id) { return records_.find(type, id); }

// A relative path starts at the holder, an absolute one at a root of this build. For "/Hall/Door"
// the first part, "Hall", picks the root, which then looks up "Door".
SceneObject* SceneFile::resolve(SceneObject* holder, std::string_view path) const {
    if (!path.starts_with('/')) return holder->find(path);
    path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // The first root with the name decides. If the rest of the path is not found below it, a later
    // root of the same name is not tried.
    for (SceneObject* root : built_)
        if (root->name() == first) return slash == std::string_view::npos ? root : root->find(path.substr(slash + 1));
    return nullptr;
}

// Builds nothing if the file cannot be read; the reason has then gone to the report.
void SceneFile::checkScene(World& world, RecordStore& records, std::string_view relative, const ContentReport& report,
                           const Inspector& inspect) {
    SceneFile file(records, report);
    if (file.read(relative)) file.buildDormant(world, inspect);
}

void SceneFile::checkPrefab(World& world, RecordStore& records, std::string_view name, const ContentReport& report,
                            const Inspector& inspect) {
    SceneFile file(records, report);
    if (file.readPrefab(name)) file.buildDormant(world, inspect);
}

void SceneFile::buildDormant(World& world, const Inspector& inspect) {
    // The batch is never woken: the objects go again before any behaviour is set up.
    world.beginLoad(kCheckScene);
    const std::vector<SceneObject*> built = build(world);
    // The object pointers are good only during this call, since the scene is unloaded right after
    // it.
    if (inspect) inspect(built);
    world.unloadScene(kCheckScene);
    world.endLoad();
}

}  // namespace eng
