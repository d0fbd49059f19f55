#pragma once
// Scene files and templates (prefabs): reading them and building their objects.
// The format is described, with an example, in content/README.md. In short:
//
//     { "records": { "Key": { "class": "Item", "solName": "Drawer" } },
//       "objects": [
//         { "name": "Kitchen", "position": [0, 0, 0], "rotation": [0, 90, 0],
//           "components": [ { "class": "BoxCollider", "size": [2, 1, 2] } ],
//           "children": [
//             { "prefab": "Locker", "name": "Locker2", "position": [1, 0, 0],
//               "overrides": { "Door": { "active": false,
//                                        "fields": { "FocusObject": { "pos": "cameras/Locker" } } } } } ] } ] }
//
// Loading goes in three stages, so a background load can spread them over
// frames: read() parses the file, expandNext() expands the templates of one
// top-level object at a time, build() creates the objects (the caller opens the
// world's load batch around it) and resolves references once they all exist.
//
// Every problem is reported with the file, the object path and the field,
// "content/scenes/House.json: /Kitchen/Drawer: FocusObject.pos: expected the id
// of a CameraPositions record, found an integer", and the load goes on without the bad value, the
// unknown component or the object that could not be read. Once built, the
// objects are held to their classes' rules (SceneRules.h): a tag without its
// class, a required field left unset, a name no table knows.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentFolder.h"
#include "engine/Fields.h"

namespace eng {

class RecordStore;
class SceneObject;
class World;

class SceneFile : private FieldContext {
public:
    // Bounds on what one scene file may expand to, templates included: objects
    // nested deeper, or objects past the count (templates placing templates grow
    // fast), are left out with a message.
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr std::size_t kMaxObjects = 100000;

    SceneFile(RecordStore& records, ContentReport report);
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;
    ~SceneFile() override;

    // Parses a scene file ("scenes/House.json") and adds its records to the
    // store. False when the file is missing, is no scene or has a syntax error:
    // then nothing of it can be loaded.
    bool read(std::string_view relative);
    // Reads one template as if a scene held one instance of it ("locks/Keypad"
    // for prefabs/locks/Keypad.json), so it can be checked on its own.
    bool readPrefab(std::string_view name);
    // Expands the templates of the next top-level object; false once all are.
    bool expandNext();
    // Top-level objects expanded so far, and in all.
    std::size_t expandedCount() const { return expanded_; }
    std::size_t objectCount() const;
    // Creates the expanded objects in the world, sets their fields and resolves
    // references; returns the top-level objects.
    std::vector<SceneObject*> build(World& world);

    // Check-only mode: reads, expands and builds a scene file or template into
    // the world without waking anything, reports every problem, lets `inspect`
    // look at the built top-level objects, and removes the objects again.
    using Inspector = std::function<void(const std::vector<SceneObject*>&)>;
    static void checkScene(World& world, RecordStore& records, std::string_view relative, const ContentReport& report,
                           const Inspector& inspect = {});
    static void checkPrefab(World& world, RecordStore& records, std::string_view name, const ContentReport& report,
                            const Inspector& inspect = {});

private:
    struct Source;
    struct Value;
    struct ComponentNode;
    struct Node;
    struct Reference;

    // FieldContext
    void referObject(std::string path, std::string wanted, std::function<bool(SceneObject*)> assign) override;
    void* findRecord(std::type_index type, std::string_view id) override;

    bool readDocument(FieldJson document, std::string relative);
    std::unique_ptr<Node> parseEntry(const FieldJson& entry, const Source& source, const std::string& parentPath,
                                     const std::string* nameOverride);
    std::unique_ptr<Node> parseInstance(const FieldJson& entry, const Source& source, const std::string& parentPath,
                                        const std::string* nameOverride);
    void addComponents(Node& node, const FieldJson& list, const Source& source, const std::string& path);
    void addChildren(Node& node, const FieldJson& list, const Source& source, const std::string& path);
    void applyPatch(Node& node, const FieldJson& patch, const Source& source, const std::string& path, bool isInstance);
    const FieldJson* prefab(const std::string& name, const Source& source, const std::string& path);
    void createObject(World& world, const Node& node, SceneObject* parent);
    void setProperty(SceneObject& object, const std::string& key, const Value& value);
    void createComponent(SceneObject& object, const ComponentNode& component);
    SceneObject* resolve(SceneObject* holder, std::string_view path) const;
    void buildDormant(World& world, const Inspector& inspect);
    // Reports every rule of a class the built objects break (see SceneRules.h).
    void checkRules();

    RecordStore& records_;
    ContentReport report_;
    FieldJson document_;
    std::string file_;                    // the scene file as messages name it
    const FieldJson* entries_ = nullptr;  // its top-level objects
    std::size_t expanded_ = 0;
    std::vector<std::unique_ptr<Node>> roots_;
    std::map<std::string, FieldJson, std::less<>> prefabs_;  // read once per load; null when unreadable
    std::vector<std::string> prefabStack_;                   // templates being expanded, to catch cycles
    std::size_t depth_ = 0;                                  // children lists being expanded
    std::size_t objects_ = 0;                                // objects expanded so far
    std::vector<Reference> references_;
    std::vector<SceneObject*> built_;
    // The field being read, for references it leaves to resolve later.
    SceneObject* holder_ = nullptr;
    std::string where_;
    bool inPrefab_ = false;
};

}  // namespace eng
