/*
 * Drives a `World` by hand, one fixed step at a time, and checks what its objects are told and in
 * which order. Small behaviours record the calls they receive in vectors or counters, and the
 * tests compare those with the exact sequence expected. Input is fed to the world between steps
 * and reaches behaviours during the next `step()`, so a press and its release are given a step
 * each. Loading is bracketed by `beginLoad` and `endLoad`, which hold back waking, while
 * destruction through `destroy` is completed by a later step. A journal written to by a world's
 * behaviours is declared before that world, so it is still there when the world goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/UiRect.h"
#include "engine/World.h"

using namespace eng;

namespace {

// Writes every life-cycle call into a shared journal.
struct Journal : Behaviour {
    // Must be set before the behaviour is attached, because `note()` dereferences it unchecked in
    // every life-cycle call.
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void note(const char* what) { out->push_back(tag + "." + what); }
    void setUp() override { note("setUp"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

// Fills in the journal and the tag before `attach`, so that a call made while attaching already
// finds them. The object takes over ownership; the returned reference stays good as long as the
// behaviour lives.
Journal& journalOn(SceneObject& o, std::vector<std::string>& out, std::string tag) {
    auto j = std::make_unique<Journal>();
    j->out = &out;
    j->tag = std::move(tag);
    // Taken before the move below, which leaves `j` empty.
    Journal& ref = *j;
    o.attach(std::move(j));
    return ref;
}

}  // namespace

TEST(World, LifeCycleRunsInTheEngineOrder) {
    std::vector<std::string> log;  // outlives the world, which writes to it as it ends
    World world;
    world.beginLoad(0);
    SceneObject& a = world.create("A");
    journalOn(a, log, "a");
    SceneObject& b = world.create("B", &a);
    journalOn(b, log, "b");
    EXPECT_TRUE(log.empty()) << "nothing wakes before the load ends";
    world.endLoad();
    // Waking goes object by object, parent first: `a` gets both `setUp` and `onEnable` before `b`
    // gets its `setUp`. A `setUp` therefore cannot count on its children having been set up.
    EXPECT_EQ(log, (std::vector<std::string>{"a.setUp", "a.onEnable", "b.setUp", "b.onEnable"}));
    log.clear();
    world.step(Time::kFixedStep);
    // Within a step, by contrast, both `start` calls come before the first `update`, so an
    // `update` can rely on the other object having started.
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));
    log.clear();
    a.setActive(false);
    // Switching off takes effect inside `setActive`, without waiting for a step, and reaches the
    // child through its parent.
    EXPECT_EQ(log, (std::vector<std::string>{"a.onDisable", "b.onDisable"}));
    EXPECT_FALSE(b.activeInHierarchy());
    // The child keeps its own switch; only its state in the hierarchy changed. Switching the
    // parent on again would need no memory of which children were on.
    EXPECT_TRUE(b.activeSelf());
    log.clear();
    world.step(Time::kFixedStep);
    EXPECT_TRUE(log.empty()) << "switched-off objects do not update";
    // Merely marks the object. The calls to `onDestroy` come in the next step.
    world.destroy(a);
    EXPECT_TRUE(a.destroyPending());
    world.step(Time::kFixedStep);
    // Children go before their parent, the reverse of waking. No `onDisable` appears because both
    // were already disabled when the parent was switched off.
    EXPECT_EQ(log, (std::vector<std::string>{"b.onDestroy", "a.onDestroy"}));
}

TEST(World, SetUpRunsOnFirstActivationEvenWhenDisabled) {
    std::vector<std::string> log;  // outlives the world, which writes to it as it ends
    World world;
    SceneObject& o = world.create("O");
    // Switched off before the journal is attached, so that attaching cannot wake it.
    o.setActive(false);
    Journal& j = journalOn(o, log, "j");
    j.setEnabled(false);
    EXPECT_TRUE(log.empty());
    o.setActive(true);
    // Activation runs `setUp` even for a disabled behaviour, but holds back `onEnable` until it is
    // enabled.
    EXPECT_EQ(log, (std::vector<std::string>{"j.setUp"}));
    j.setEnabled(true);
    world.step(Time::kFixedStep);
    // The log was not cleared, so this also proves that `setUp` did not run a second time when the
    // behaviour was enabled.
    EXPECT_EQ(log, (std::vector<std::string>{"j.setUp", "j.onEnable", "j.start", "j.update"}));
}

TEST(World, StaleHandlesReadAsEmpty) {
    std::vector<std::string> log;
    World world;
    SceneObject& o = world.create("Gone");
    Journal& j = journalOn(o, log, "j");
    Ref<SceneObject> objectRef(&o);
    Ref<Journal> behaviourRef(&j);
    world.destroy(o);
    // Handles stay valid between `destroy` and the end of the step, so code in the same frame can
    // still use the object.
    EXPECT_TRUE(objectRef) << "destruction waits for the end of the frame";
    world.step(Time::kFixedStep);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(behaviourRef);
    // A new object may take the freed slot; the old handle still names nothing.
    SceneObject& fresh = world.create("Fresh");
    // With the same index in both ids, the index alone cannot tell old from new. This check makes
    // the next one meaningful: without reuse, an empty handle would prove little.
    EXPECT_EQ(fresh.id().index, objectRef.id().index) << "the freed slot is reused";
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(objectRef.get(), nullptr);
}

TEST(World, HandlesFromAnEarlierWorldNameNothingInALaterOne) {
    Ref<SceneObject> old;
    {
        // The inner scope ends the first world while the handle outlives it.
        World first;
        old = Ref<SceneObject>(&first.create("Old"));
    }
    World second;
    // Puts an object into the second world, so that a handle compared by position alone could
    // wrongly find it.
    second.create("New");
    EXPECT_FALSE(old);
}

TEST(World, PathsFindObjects) {
    World world;
    SceneObject& room = world.create("Room");
    SceneObject& drawer = world.create("Drawer", &room);
    SceneObject& key = world.create("Key", &drawer);
    EXPECT_EQ(world.findByPath("/Room/Drawer/Key"), &key);
    EXPECT_EQ(key.path(), "/Room/Drawer/Key");
    // Relative to the object itself: one `..` leads from the key to the drawer, the second to the
    // room.
    EXPECT_EQ(key.find("../.."), &room);
    EXPECT_EQ(room.find("Drawer/Nope"), nullptr);
    EXPECT_EQ(world.findByName("Key"), &key);
}

TEST(World, ParentingKeepsWorldPlacement) {
    World world;
    SceneObject& parent = world.create("P");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    SceneObject& child = world.create("C");
    // Placed in the world before it gets a parent, so `setParent` has to work out a new local
    // position to keep it there.
    child.transform().setPosition({10, 0, 5});
    child.setParent(&parent);
    Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    Vec3 local = child.transform().localPosition();
    EXPECT_NEAR(local.x, -5, 1e-4) << "(0,0,5) from the parent is its local -X after a 90 degree yaw";
}

// The speaker is attached from `setUp`, while the waking of its object is still under way. Both
// the attaching and the waking could activate it, and a second activation would show as a second
// Play event.
TEST(WorldActivation, AComponentAttachedWhileItsObjectWakesIsActivatedOnce) {
    struct AddsASpeaker : Behaviour {
        void setUp() override {
            auto speaker = std::make_unique<AudioSource>();
            speaker->clip = "Hum";
            // Clip and flag are set before `attach`, since activation may already read them.
            speaker->playOnAwake = true;
            object().attach(std::move(speaker));
        }
    };
    World world;
    world.beginLoad(0);
    world.create("Radio").add<AddsASpeaker>();
    world.endLoad();
    int plays = 0;
    // Adds the comparison as 0 or 1, which counts the Play events.
    for (const AudioEvent& e : world.audio().events()) plays += e.kind == AudioEvent::Kind::Play;
    EXPECT_EQ(plays, 1);
}

// The note is created by `onDestroy`, in the middle of the unloading. Both objects must be gone
// when `unloadScene` returns, as no step follows that could clear up a leftover.
TEST(WorldActivation, WhatADepartingSceneCreatesAsItGoesLeavesWithIt) {
    struct LeavesANote : Behaviour {
        void onDestroy() override { world().create("Note"); }
    };
    World world;
    world.beginLoad(3);
    world.create("Room").add<LeavesANote>();
    world.endLoad();
    world.unloadScene(3);
    EXPECT_EQ(world.findByName("Room"), nullptr);
    EXPECT_EQ(world.findByName("Note"), nullptr);
}

namespace {

// A box in front of the main camera that counts the taps it hears.
struct TapBox {
    struct CountTaps : Behaviour {
        int downs = 0, releases = 0;
        void onTapDown() override { ++downs; }
        void onTapReleased() override { ++releases; }
    };
    World world;
    // Declared after `world` because its initialiser builds objects in that world.
    CountTaps& taps;
    TapBox() : taps(makeBox(world)) {}
    // Static, as it runs while the `TapBox` is still being constructed and needs nothing but the
    // world.
    static CountTaps& makeBox(World& world) {
        SceneObject& camera = world.create("Camera");
        camera.setTag("MainCamera");
        // Ten units in front of the box at the origin, so that the middle of the screen, (640,
        // 360), points at it.
        camera.transform().setPosition({0, 0, -10});
        camera.add<Camera>();
        SceneObject& box = world.create("Box");
        box.add<BoxCollider>().size = {4, 4, 4};
        return box.add<CountTaps>();
    }
    void step() { world.step(Time::kFixedStep); }
};

}  // namespace

TEST(WorldTaps, OneFingerTapsAColliderAndAPinchOverItTapsNothing) {
    TapBox t;
    Input& input = t.world.input();
    input.touchDown(1, {640, 360});
    t.step();
    input.touchUp(1, {640, 360});
    t.step();
    EXPECT_EQ(t.taps.downs, 1);
    EXPECT_EQ(t.taps.releases, 1);

    input.touchDown(2, {620, 360});  // the first finger of a pinch lands alone...
    t.step();
    input.touchDown(3, {660, 360});  // ...and the second ends its tap
    t.step();
    input.touchUp(2, {620, 360});
    input.touchUp(3, {660, 360});
    t.step();
    t.step();
    // Still 1 from the single tap above. `downs` is left unchecked here, because the first finger
    // lands alone for a whole step before the pinch can be known.
    EXPECT_EQ(t.taps.releases, 1) << "no finger of the pinch released a tap";
}

TEST(WorldTaps, AnElementOfABlockingCanvasKeepsTheTapFromTheColliderBehind) {
    struct Case {
        const char* what;
        bool blocks;
        bool elementOn;
        int taps;
    };
    for (const Case c : {Case{"an ordinary canvas lets colliders hear taps", false, true, 1},
                         Case{"a blocking canvas keeps them", true, true, 0},
                         Case{"a blocking canvas whose element is off keeps nothing", true, false, 1}}) {
        // A new world for each case, so the counters begin at 0 and no layer is left over from the
        // case before.
        TapBox t;
        SceneObject& layer = t.world.create("Log");
        layer.add<Canvas>().blocksColliders = c.blocks;
        SceneObject& dim = t.world.create("Dim", &layer);
        dim.add<UiRect>().sizeDelta = {400, 400};
        dim.add<Image>();
        // Switches off the element and leaves its canvas on, so the last case shows that a
        // blocking canvas without a live element under the finger blocks nothing.
        dim.setActive(c.elementOn);
        t.world.input().touchDown(1, {640, 360});
        t.step();
        t.world.input().touchUp(1, {640, 360});
        t.step();
        EXPECT_EQ(t.taps.downs, c.taps) << c.what;
        EXPECT_EQ(t.taps.releases, c.taps) << c.what;
    }
}

namespace {

// A puzzle that clears its table at start, as occupancy puzzles do: what it
// was told before start() would be lost.
struct ClearsAtStart : Behaviour {
    std::vector<std::string> calls;
    void start() override { calls = {"start"}; }
    void onTapDown() override { calls.push_back("tap"); }
    void onTriggerEnter(Collider&) override { calls.push_back("trigger"); }
    void onDragStart(const Drag&) override { calls.push_back("drag"); }
};

struct PointerWorld : testing::Test {
    World world;
    // Bound to the world above it, which must therefore be declared first.
    Input& input = world.input();
    PointerWorld() {
        SceneObject& camera = world.create("Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 0, -10});
        camera.add<Camera>();  // 5 units up from the middle: 72 pixels a unit on 1280 x 720
    }
    void step() { world.step(Time::kFixedStep); }
};

}  // namespace

TEST_F(PointerWorld, StartRunsBeforeAnyTapDragOrTriggerCallInTheFrameAnObjectIsSwitchedOn) {
    // The piece already lies in the cell when the cell is switched on.
    SceneObject& piece = world.create("Piece");
    piece.add<BoxCollider>();
    SceneObject& cell = world.create("Cell");
    cell.setActive(false);
    auto& cellShape = cell.add<BoxCollider>();
    cellShape.isTrigger = true;
    cellShape.size = {2, 2, 2};  // in front of the piece, so the tap finds the cell
    auto& puzzle = cell.add<ClearsAtStart>();
    // A step with the cell switched off, so the piece has been through a frame before the cell
    // appears.
    step();

    cell.setActive(true);
    input.touchDown(1, {640, 360});
    step();
    // One frame holds everything: the cell starts, then hears the tap, then the trigger from the
    // physics.
    EXPECT_EQ(puzzle.calls, (std::vector<std::string>{"start", "tap", "trigger"}));

    // Switched on by a call of the same frame's dispatch: it starts before its own first call.
    struct SwitchesOn : Behaviour {
        SceneObject* target = nullptr;
        void onTapDown() override { target->setActive(true); }
    };
    SceneObject& button = world.create("Button");
    button.transform().setPosition({3, 0, 0});
    button.add<BoxCollider>();
    SceneObject& late = world.create("Late");
    late.setActive(false);
    late.transform().setPosition({3, 0, 0});
    late.add<BoxCollider>().isTrigger = true;
    auto& latePuzzle = late.add<ClearsAtStart>();
    button.add<SwitchesOn>().target = &late;
    // Lifts the first finger before the next one lands; two fingers down at once would count as a
    // pinch and end the tap.
    input.touchUp(1, {640, 360});
    step();
    // Three units right of the middle at 72 pixels a unit gives x = 856, the place of the button.
    input.touchDown(2, {640 + 3 * 72, 360});
    step();
    // No "tap" for the late object: the press went to the button, whose own call switched it on.
    EXPECT_EQ(latePuzzle.calls, (std::vector<std::string>{"start", "trigger"}))
        << "the button under it entered its trigger in the physics of that frame";
}

TEST_F(PointerWorld, ADragFollowsThePointerThatWentDownOnTheColliderUntilItIsLifted) {
    struct Follow : Behaviour {
        std::vector<std::string> calls;
        Vec3 grabbedAt;
        Drag last;
        void note(const char* what, const Drag& d) {
            // Keeps whole pixels of the sideways movement, so that a call list can be compared as
            // text.
            calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(d.screenDelta.x)));
            last = d;
        }
        void onDragStart(const Drag& d) override {
            grabbedAt = transform().position();
            note("start", d);
        }
        void onDrag(const Drag& d) override {
            note("drag", d);
            // Works from the place at the grab and the whole way since then instead of adding up
            // deltas, so a missed or merged movement leaves no drift.
            transform().setPosition(grabbedAt + (d.worldPosition - d.worldStart));
        }
        void onDragEnd(const Drag& d) override { note(d.released ? "lifted" : "taken", d); }
        void onTapReleased() override { calls.push_back("tap"); }
    };
    SceneObject& block = world.create("Block");
    block.add<BoxCollider>().size = {2, 2, 2};
    auto& follow = block.add<Follow>();

    struct Pointer {
        const char* name;
        std::function<void(Vec2)> down, move, up;
        int id;
    };
    const Pointer pointers[] = {
        {"finger", [&](Vec2 p) { input.touchDown(4, p); }, [&](Vec2 p) { input.touchMove(4, p); },
         [&](Vec2 p) { input.touchUp(4, p); }, 4},
        {"mouse",
         [&](Vec2 p) {
             // The button call carries no position, so the pointer has to be moved there first.
             input.mouseMove(p);
             input.mouseButton(0, true);
         },
         [&](Vec2 p) { input.mouseMove(p); },
         [&](Vec2 p) {
             input.mouseMove(p);
             input.mouseButton(0, false);
         },
         -1},
    };
    for (const Pointer& p : pointers) {
        block.transform().setPosition({});
        follow.calls.clear();
        p.down({640, 360});
        step();
        p.move({676, 360});
        step();
        p.move({712, 360});
        step();
        step();  // standing still: no call
        p.up({1000, 100});  // lifted far from where it went down, the block under it
        step();
        // The first movement, 640 to 676, comes as the start and 676 to 712 as a drag. The lift at
        // 1000 still delivers its movement of 288 as a drag before the end, whose own delta is
        // therefore 0.
        EXPECT_EQ(follow.calls, (std::vector<std::string>{"start 36", "drag 36", "drag 288", "lifted 0", "tap"}))
            << p.name;
        EXPECT_EQ(follow.last.pointerId, p.id) << p.name;
        EXPECT_EQ(follow.last.screenStart, (Vec2{640, 360})) << p.name;
        EXPECT_EQ(follow.last.screenPosition, (Vec2{1000, 100})) << p.name;
        EXPECT_NEAR(follow.last.worldPosition.x, 5, 1e-4) << p.name << ": 360 pixels right of the middle";
        EXPECT_NEAR(follow.last.worldPosition.z, follow.last.worldStart.z, 1e-4) << p.name << ": at the grab's depth";
        EXPECT_NEAR(block.transform().position().x, 5, 1e-4) << p.name << ": the block followed to where it was lifted";
        // y counts upwards on the screen as in the world: 100 - 360 is -260 pixels, about 3.6
        // units below the middle.
        EXPECT_NEAR(block.transform().position().y, -260.0f / 72, 1e-4) << p.name;
    }

    // A tap that does not move makes no drag; a second finger takes the drag away.
    block.transform().setPosition({});
    follow.calls.clear();
    input.touchDown(5, {640, 360});
    step();
    input.touchUp(5, {640, 360});
    step();
    input.touchDown(6, {640, 360});
    step();
    input.touchMove(6, {650, 360});
    step();
    // Lands far from the block and still ends the drag. The end arrives as "taken" instead of
    // "lifted", and no tap follows it.
    input.touchDown(7, {100, 100});
    step();
    EXPECT_EQ(follow.calls, (std::vector<std::string>{"tap", "start 10", "taken 0"}));
}
