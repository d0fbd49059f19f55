/*
 * Runs the JSON scene loader end to end: scene and prefab files go in, and the objects,
 * components, references, records and messages that come out are checked. Each test makes a
 * RecordStore over a content folder, then a SceneFile reads one file against it and builds the
 * result into the fixture's World as scene 0. The store and the file report into one shared list,
 * so a test can compare everything that was said during a load. The first tests read the fixture
 * folder in the source tree; the error tests write a small content folder of their own, where each
 * file is wrong in one chosen way.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/BoxCollider.h"
#include "engine/ClassRegistry.h"
#include "engine/RecordStore.h"
#include "engine/SceneFile.h"
#include "engine/World.h"

using namespace eng;

namespace {

// A record that can point at another record through spare. The tests compare these pointers by
// address, since a record is shared and not copied into the components that name it.
struct ProbeItem {
    std::string name;
    std::string solName;
    ProbeItem* spare = nullptr;
    EQ_RECORD(ProbeItem, name, solName, spare)
};

// Has a field for each kind of value the loader must fill: plain values, references to objects, to
// components and to its own class, a record, and lists of both. The names given to EQ_FIELDS are
// the keys used in the JSON; a key outside that list is reported as an unknown field.
struct Wiring : Behaviour {
    std::string label;
    int count = 0;
    Ref<SceneObject> target;
    Ref<SceneObject> self;
    Ref<BoxCollider> collider;
    Ref<Wiring> peer;
    ProbeItem* item = nullptr;
    std::vector<Ref<SceneObject>> targets;
    std::vector<ProbeItem*> items;
    EQ_FIELDS(Wiring, label, count, target, self, collider, peer, item, targets, items)
};

class SceneFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // gtest calls this for SceneFileTest and again for the derived SceneFileErrorTest. The
        // static's initialiser runs once in the process, so the second call does not add the same
        // classes to the shared registry again.
        static bool registered = [] {
            ClassRegistry::instance().addRecord<ProbeItem>();
            ClassRegistry::instance().addComponent<Wiring>();
            return true;
        }();
        (void)registered;
    }

    // Reads, expands and builds one scene file in a load batch, as a scene load does.
    std::vector<SceneObject*> load(RecordStore& records, const std::string& relative) {
        SceneFile file(records, collect());
        // A failed read returns before beginLoad, so no load batch is left open; the reason is
        // already in messages.
        if (!file.read(relative)) return {};
        // The 0 is the scene index these objects belong to, the same one the tests later give to
        // unloadScene to remove them.
        world.beginLoad(0);
        std::vector<SceneObject*> roots = file.build(world);
        world.endLoad();
        return roots;
    }
    // The returned function holds a pointer to the fixture, so whatever keeps it must not outlive
    // the test. The stores and files here are locals of the test body and end first.
    ContentReport collect() {
        return [this](const std::string& m) { messages.push_back(m); };
    }

    World world;
    std::vector<std::string> messages;
};

// The two parts are joined by the compiler as adjacent literals, which works only while
// EQ_SOURCE_DIR is itself a string literal.
const std::string kFixtures = EQ_SOURCE_DIR "/tests/engine/fixtures/scene-files";

}  // namespace

TEST_F(SceneFileTest, HierarchyComponentsAndReferencesAreWired) {
    RecordStore records(ContentFolder(kFixtures), collect());
    std::vector<SceneObject*> roots = load(records, "scenes/Wired.json");
    // Comparing with an empty list, instead of asking whether it is empty, makes gtest print the
    // messages when there are some.
    ASSERT_EQ(messages, std::vector<std::string>{});
    ASSERT_EQ(roots.size(), 2u);
    SceneObject& room = *roots[0];
    SceneObject* door = world.findByPath("/Room/Door");
    SceneObject* drawer = world.findByPath("/Room/Drawer");
    SceneObject* hall = world.findByPath("/Hall");
    // The lookups are dereferenced from here on, so a null must end the test now.
    ASSERT_TRUE(door && drawer && hall);

    EXPECT_EQ(room.tag(), "Room");
    EXPECT_EQ(room.transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_NEAR(room.transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(room.transform().localScale(), (Vec3{2, 2, 2}));
    ASSERT_NE(room.get<BoxCollider>(), nullptr);
    EXPECT_EQ(room.get<BoxCollider>()->size, (Vec3{4, 1, 4}));
    // The door is switched off, yet findByPath above had to find it: lookup by path includes
    // inactive objects.
    EXPECT_FALSE(door->activeSelf());
    EXPECT_TRUE(drawer->activeInHierarchy());

    const Wiring& w = *door->get<Wiring>();
    EXPECT_EQ(w.label, "door");
    EXPECT_EQ(w.count, 3);
    EXPECT_EQ(w.target.get(), hall) << "absolute path";
    EXPECT_EQ(w.self.get(), door) << "\".\" is the holder";
    EXPECT_EQ(w.collider.get(), room.get<BoxCollider>()) << "component on the parent";
    EXPECT_EQ(w.peer.get(), drawer->get<Wiring>()) << "behaviour on a sibling";
    // The knob is expected twice: a list keeps the order of the file, and two entries that lead to
    // the same object both stay.
    EXPECT_EQ(w.targets, (std::vector<Ref<SceneObject>>{hall, drawer, door->find("Knob"), door->find("Knob")}));

    ProbeItem* key = records.find<ProbeItem>("items/Key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->solName, "Drawer");
    EXPECT_EQ(w.item, key);
    EXPECT_EQ(drawer->get<Wiring>()->item, key) << "one record, shared by identity";
    EXPECT_EQ(key->spare, records.find<ProbeItem>("items/Hammer")) << "records refer to records";
    ASSERT_EQ(w.items.size(), 2u);
    EXPECT_EQ(w.items[0], key->spare);
    ASSERT_NE(w.items[1], nullptr);
    EXPECT_EQ(w.items[1]->solName, "Socket") << "a record written in the scene file";
    EXPECT_EQ(records.find<ProbeItem>("items/Nail"), nullptr);

    EXPECT_FALSE(drawer->get<Wiring>()->enabled()) << "a behaviour authored switched off";
    EXPECT_TRUE(door->get<Wiring>()->enabled());
}

TEST_F(SceneFileTest, LoadingASceneAgainKeepsItsRecords) {
    RecordStore records(ContentFolder(kFixtures), collect());
    load(records, "scenes/Wired.json");
    // A record written inside a scene file is found under the scene's name, so Lamp in
    // scenes/Wired.json becomes Wired/Lamp.
    ProbeItem* lamp = records.find<ProbeItem>("Wired/Lamp");
    // Removes the scene's objects but leaves the store alone. The second load therefore makes a
    // new Wiring, whose items[1] must still be the record found before the unload.
    world.unloadScene(0);
    load(records, "scenes/Wired.json");
    EXPECT_EQ(messages, std::vector<std::string>{}) << "records are read once, not defined twice";
    EXPECT_EQ(world.findByPath("/Room/Door")->get<Wiring>()->items[1], lamp);
}

TEST_F(SceneFileTest, TemplatesAreInstancedWithOverrides) {
    RecordStore records(ContentFolder(kFixtures), collect());
    load(records, "scenes/Lockers.json");
    ASSERT_EQ(messages, std::vector<std::string>{});
    SceneObject* first = world.findByPath("/Room/Locker");
    SceneObject* second = world.findByPath("/Room/Locker2");
    SceneObject* variant = world.findByPath("/Room/LockedLocker");
    ASSERT_TRUE(first && second && variant);

    EXPECT_EQ(first->transform().localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(second->transform().localPosition(), (Vec3{3, 0, 0}));
    EXPECT_EQ(first->tag(), "Untagged");
    EXPECT_EQ(second->tag(), "Focus Object");
    EXPECT_NE(second->get<BoxCollider>(), nullptr) << "the template's own components stay";

    // If references were resolved once for the template and then copied, all three lockers would
    // point at one and the same Lock. Comparing with what each locker finds below itself catches
    // that.
    for (SceneObject* locker : {first, second, variant}) {
        SceneObject* door = locker->find("Door");
        SceneObject* dial = locker->find("Lock/Dial");
        ASSERT_TRUE(door && dial) << locker->name();
        EXPECT_EQ(door->get<Wiring>()->target.get(), locker->find("Lock")) << "each instance wires to itself";
        EXPECT_EQ(dial->get<Wiring>()->target.get(), locker->find("Lock")) << "a template inside a template";
    }
    // The first locker keeps label "closed", an active door and a dial count of 0, while the
    // second changes all three. An override must stay in its own instance and reach neither the
    // template nor the other lockers.
    EXPECT_EQ(first->find("Door")->get<Wiring>()->label, "closed");
    EXPECT_TRUE(first->find("Door")->activeSelf());
    EXPECT_EQ(second->find("Door")->get<Wiring>()->label, "open");
    EXPECT_EQ(second->find("Door")->get<Wiring>()->count, 1) << "fields not overridden keep the template's values";
    EXPECT_FALSE(second->find("Door")->activeSelf());
    EXPECT_EQ(first->find("Lock/Dial")->get<Wiring>()->count, 0);
    EXPECT_EQ(second->find("Lock/Dial")->get<Wiring>()->count, 7);
    EXPECT_EQ(variant->find("Door")->get<Wiring>()->label, "locked");

    ASSERT_NE(second->get<Wiring>(), nullptr) << "an instance may add components";
    // The added component sits on the locker itself, and its reference leads to a door that comes
    // from the template. So the template's children must exist before references of the instance
    // are resolved.
    EXPECT_EQ(second->get<Wiring>()->target.get(), second->find("Door"));
    EXPECT_NE(second->find("Sticker"), nullptr) << "and children";
    EXPECT_EQ(first->find("Sticker"), nullptr);
}

// Each broken file gives one message naming the file, the object path and the
// field, and the rest of the file still loads.
class SceneFileErrorTest : public SceneFileTest {
protected:
    void SetUp() override {
        // Own folder per test and process: ctest runs tests side by side.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("scene-file-errors-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Messages begin with the content folder's own name, so it must be called "content" for
        // the expected texts to match.
        root = folder / "content";
        write("records/items.json", R"({"class": "ProbeItem", "records": {"Key": {"name": "Key"}}})");
        // This file is there in every case below, but its error is expected only where
        // "broken/Key" is asked for: the store reads a record file when an id names it. The id is
        // the file's name, then the key inside it.
        write("records/broken.json", R"({"class": "ProbeItem", "records": {"Key": {"solName": 4}}})");
        write("prefabs/Box.json", R"({"name": "Box", "children": [{"name": "Lid"}]})");
        write("prefabs/Bad.json", R"({"name": "Bad", "components": [{"class": "Wiring", "label": 3}]})");
        write("prefabs/Aimed.json", R"({"name": "Aimed", "components": [{"class": "Wiring", "target": "/Kitchen"}]})");
        // LoopA and LoopB contain each other, so expanding either would never end unless the
        // loader notices the repetition.
        write("prefabs/LoopA.json", R"({"name": "LoopA", "children": [{"prefab": "LoopB"}]})");
        write("prefabs/LoopB.json", R"({"name": "LoopB", "children": [{"prefab": "LoopA"}]})");
    }
    // gtest runs this after a fatal assertion too, so a failed test also removes its folder.
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Replaces a file that already exists, which lets the error cases reuse one scene name. The
    // stream is a temporary that closes at the end of its statement, so the text is written out
    // before the loader opens the file.
    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    std::filesystem::path folder;
    std::filesystem::path root;
};

// Puts one mistake at a time into the same small scene and compares the complete list of messages,
// so an extra follow-up message fails a case just as a missing one does.
TEST_F(SceneFileErrorTest, EachKindOfErrorNamesFileObjectAndField) {
    // The drawer's content, and the one message it must give.
    struct Case {
        // JSON members without their enclosing braces; they are pasted into the Drawer object
        // right after its name.
        const char* drawer;
        // The whole expected output; where two messages are due, they are joined by a newline.
        const char* message;
    };
    // The file named is the one where the wrong text stands, while the path is the object's place
    // in the expanded scene: the bad label in Bad.json is reported for that file, but at
    // /Kitchen/Drawer/Bad. Where a prefab and its instance are both wrong, the prefab's own
    // message comes first. The loop is reported in LoopB.json, because the second mention of LoopA
    // stands there.
    const Case cases[] = {
        {R"("components": [{"class": "Doorr"}])",
         R"(content/scenes/case.json: /Kitchen/Drawer: unknown component class "Doorr")"},
        {R"("components": [{"class": "Wiring", "lable": "x"}])",
         R"(content/scenes/case.json: /Kitchen/Drawer: Wiring.lable: unknown field)"},
        {R"("components": [{"class": "Wiring", "label": 5}])",
         R"(content/scenes/case.json: /Kitchen/Drawer: Wiring.label: expected a string, found an integer)"},
        {R"("position": "up")",
         R"(content/scenes/case.json: /Kitchen/Drawer: position: expected [x, y, z], found a string)"},
        {R"("components": [{"class": "Wiring", "target": "../Nowhere"}])",
         R"(content/scenes/case.json: /Kitchen/Drawer: Wiring.target: no object at "../Nowhere")"},
        {R"("components": [{"class": "Wiring", "targets": [".", "/Kitchen/Nowhere"]}])",
         R"(content/scenes/case.json: /Kitchen/Drawer: Wiring.targets: no object at "/Kitchen/Nowhere")"},
        {R"("components": [{"class": "Wiring", "collider": "."}])",
         R"(content/scenes/case.json: /Kitchen/Drawer: Wiring.collider: expected a BoxCollider at ".")"},
        {R"("components": [{"class": "Wiring", "item": "items/Kye"}])",
         R"(content/scenes/case.json: /Kitchen/Drawer: Wiring.item: no ProbeItem record "items/Kye")"},
        {R"("components": [{"class": "Wiring", "item": "../secret/Key"}])",
         R"(content/scenes/case.json: /Kitchen/Drawer: Wiring.item: no ProbeItem record "../secret/Key")"},
        {R"("components": [{"class": "Wiring", "item": "broken/Key"}])",
         R"(content/records/broken.json: Key: ProbeItem.solName: expected a string, found an integer)"},
        {R"("children": [{"prefab": "Nope", "name": "Thing"}])",
         R"(content/scenes/case.json: /Kitchen/Drawer/Thing: unknown prefab "Nope" (no content/prefabs/Nope.json))"},
        {R"("children": [{"prefab": "../scenes/case"}])",
         R"(content/scenes/case.json: /Kitchen/Drawer/case: unknown prefab "../scenes/case" (no content/prefabs/../scenes/case.json))"},
        {R"("children": [{"prefab": "Bad"}])",
         R"(content/prefabs/Bad.json: /Kitchen/Drawer/Bad: Wiring.label: expected a string, found an integer)"},
        {R"("children": [{"prefab": "Aimed"}])",
         R"(content/prefabs/Aimed.json: /Kitchen/Drawer/Aimed: Wiring.target: "/Kitchen": a prefab's references must be relative, so each instance finds its own objects)"},
        {R"("children": [{"prefab": "Box", "overrides": {"Lidd": {"active": false}}}])",
         R"(content/scenes/case.json: /Kitchen/Drawer/Box: overrides: no object "Lidd" in prefab "Box")"},
        {R"("children": [{"prefab": "Box", "overrides": {"Lid": {"fields": {"Wiring": {"count": 1}}}}}])",
         R"(content/scenes/case.json: /Kitchen/Drawer/Box/Lid: fields: the object has no Wiring component)"},
        {R"("children": [{"prefab": "Bad", "fields": {"Wiring": {"count": "many"}}}])",
         "content/prefabs/Bad.json: /Kitchen/Drawer/Bad: Wiring.label: expected a string, found an integer\n"
         "content/scenes/case.json: /Kitchen/Drawer/Bad: Wiring.count: expected an integer, found a string"},
        {R"("children": [{"prefab": "LoopA"}])",
         R"(content/prefabs/LoopB.json: /Kitchen/Drawer/LoopA/LoopB/LoopA: prefab "LoopA" contains itself (LoopA -> LoopB -> LoopA))"},
        {R"("children": [{"tag": "Orphan"}])",
         R"(content/scenes/case.json: /Kitchen/Drawer: an object needs a "name" (a string))"},
        {R"("colour": "red")", R"(content/scenes/case.json: /Kitchen/Drawer: unknown key "colour")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawer);
        // Without this, the Kitchen and Hall of the case before would still be in the world and
        // could satisfy the lookups at the end. On the first pass there is nothing to unload.
        world.unloadScene(0);
        messages.clear();
        // For the last case this gives a Kitchen whose only child is {"name": "Drawer", "colour":
        // "red"}, followed by a Hall. The Hall stands after the mistake, so finding it shows that
        // loading went on.
        write("scenes/case.json", std::string(R"({"objects": [{"name": "Kitchen", "children": [{"name": "Drawer", )") +
                                      c.drawer + "}]}, {\"name\": \"Hall\"}]}");
        // A store reads a file's records once and keeps them, so each case needs a new one:
        // case.json keeps its name while its text changes.
        RecordStore records(ContentFolder(root), collect());
        load(records, "scenes/case.json");
        std::string all;
        for (const std::string& m : messages) all += (all.empty() ? "" : "\n") + m;
        EXPECT_EQ(all, c.message);
        EXPECT_NE(world.findByPath("/Kitchen/Drawer"), nullptr) << "the rest still loads";
        EXPECT_NE(world.findByPath("/Hall"), nullptr);
    }
}

TEST_F(SceneFileErrorTest, ASyntaxErrorGivesLineAndColumnAndLoadsNothing) {
    // The third line has four spaces, then the brace in column 5, "name" in 7 to 12, "Kitchen" in
    // 15 to 23 and the two commas in 24 and 25. The second comma is the error; lines and columns
    // count from 1.
    write("scenes/case.json", "{\n  \"objects\": [\n    { \"name\": \"Kitchen\",, }\n  ]\n}\n");
    RecordStore records(ContentFolder(root), collect());
    // Uses SceneFile directly, because load() hides both the result of read and the object count.
    SceneFile file(records, collect());
    EXPECT_FALSE(file.read("scenes/case.json"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("content/scenes/case.json: syntax error at line 3, column 25: "))
        << messages[0];
    EXPECT_EQ(file.objectCount(), 0u);
}

TEST_F(SceneFileErrorTest, BadValuesAreLeftOutAndTheRestIsSet) {
    write("scenes/case.json", R"({"objects": [{"name": "Drawer", "components": [
        {"class": "Doorr"},
        {"class": "Wiring", "label": 5, "count": 2, "target": "/Nowhere", "self": "."}]}]})");
    RecordStore records(ContentFolder(root), collect());
    load(records, "scenes/case.json");
    // One each for the class "Doorr", the integer label and the target "/Nowhere".
    EXPECT_EQ(messages.size(), 3u);
    SceneObject* drawer = world.findByName("Drawer");
    ASSERT_EQ(drawer->components().size(), 1u) << "the unknown component is left out";
    const Wiring& w = *drawer->get<Wiring>();
    // A rejected value leaves the member as its initialiser made it: label stays empty and target
    // null. The good fields around them, count and self, are still set.
    EXPECT_EQ(w.label, "");
    EXPECT_EQ(w.count, 2);
    EXPECT_FALSE(w.target);
    EXPECT_EQ(w.self.get(), drawer);
}

TEST_F(SceneFileErrorTest, CheckingBuildsNothingThatStays) {
    write("scenes/case.json", R"({"objects": [{"name": "Drawer", "components": [{"class": "Wiring", "label": 5}]}]})");
    RecordStore records(ContentFolder(root), collect());
    // A scene is named by its path in the content folder, a prefab by its bare name. The prefab is
    // checked as a root object, hence /Bad in its message.
    SceneFile::checkScene(world, records, "scenes/case.json", collect());
    SceneFile::checkPrefab(world, records, "Bad", collect());
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "content/scenes/case.json: /Drawer: Wiring.label: expected a string, found an integer",
                            "content/prefabs/Bad.json: /Bad: Wiring.label: expected a string, found an integer"}));
    EXPECT_TRUE(world.roots().empty());
    // Has no expectation of its own: it runs a frame so that anything the checks left behind in
    // the world would be touched.
    world.step(Time::kFixedStep);
}
