#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"

using namespace eng;

namespace {

// Writes every life-cycle call into a shared journal.
struct Journal : Behaviour {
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

Journal& journalOn(SceneObject& o, std::vector<std::string>& out, std::string tag) {
    auto j = std::make_unique<Journal>();
    j->out = &out;
    j->tag = std::move(tag);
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
    EXPECT_EQ(log, (std::vector<std::string>{"a.setUp", "a.onEnable", "b.setUp", "b.onEnable"}));
    log.clear();
    world.step(Time::kFixedStep);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));
    log.clear();
    a.setActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a.onDisable", "b.onDisable"}));
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_TRUE(b.activeSelf());
    log.clear();
    world.step(Time::kFixedStep);
    EXPECT_TRUE(log.empty()) << "switched-off objects do not update";
    world.destroy(a);
    EXPECT_TRUE(a.destroyPending());
    world.step(Time::kFixedStep);
    EXPECT_EQ(log, (std::vector<std::string>{"b.onDestroy", "a.onDestroy"}));
}

TEST(World, SetUpRunsOnFirstActivationEvenWhenDisabled) {
    std::vector<std::string> log;  // outlives the world, which writes to it as it ends
    World world;
    SceneObject& o = world.create("O");
    o.setActive(false);
    Journal& j = journalOn(o, log, "j");
    j.setEnabled(false);
    EXPECT_TRUE(log.empty());
    o.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"j.setUp"}));
    j.setEnabled(true);
    world.step(Time::kFixedStep);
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
    EXPECT_TRUE(objectRef) << "destruction waits for the end of the frame";
    world.step(Time::kFixedStep);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(behaviourRef);
    // A new object may take the freed slot; the old handle still names nothing.
    SceneObject& fresh = world.create("Fresh");
    EXPECT_EQ(fresh.id().index, objectRef.id().index) << "the freed slot is reused";
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(objectRef.get(), nullptr);
}

TEST(World, HandlesFromAnEarlierWorldNameNothingInALaterOne) {
    Ref<SceneObject> old;
    {
        World first;
        old = Ref<SceneObject>(&first.create("Old"));
    }
    World second;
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
    child.transform().setPosition({10, 0, 5});
    child.setParent(&parent);
    Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    Vec3 local = child.transform().localPosition();
    EXPECT_NEAR(local.x, -5, 1e-4) << "(0,0,5) from the parent is its local -X after a 90 degree yaw";
}

TEST(WorldActivation, AComponentAttachedWhileItsObjectWakesIsActivatedOnce) {
    struct AddsASpeaker : Behaviour {
        void setUp() override {
            auto speaker = std::make_unique<AudioSource>();
            speaker->clip = "Hum";
            speaker->playOnAwake = true;
            object().attach(std::move(speaker));
        }
    };
    World world;
    world.beginLoad(0);
    world.create("Radio").add<AddsASpeaker>();
    world.endLoad();
    int plays = 0;
    for (const AudioEvent& e : world.audio().events()) plays += e.kind == AudioEvent::Kind::Play;
    EXPECT_EQ(plays, 1);
}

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

TEST(WorldTaps, OneFingerTapsAColliderAndAPinchOverItTapsNothing) {
    struct CountTaps : Behaviour {
        int downs = 0, releases = 0;
        void onTapDown() override { ++downs; }
        void onTapReleased() override { ++releases; }
    };
    World world;
    SceneObject& camera = world.create("Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 0, -10});
    camera.add<Camera>();
    SceneObject& box = world.create("Box");
    box.add<BoxCollider>().size = {4, 4, 4};
    auto& taps = box.add<CountTaps>();
    Input& input = world.input();
    auto step = [&] { world.step(Time::kFixedStep); };

    input.touchDown(1, {640, 360});
    step();
    input.touchUp(1, {640, 360});
    step();
    EXPECT_EQ(taps.downs, 1);
    EXPECT_EQ(taps.releases, 1);

    input.touchDown(2, {620, 360});  // the first finger of a pinch lands alone...
    step();
    input.touchDown(3, {660, 360});  // ...and the second ends its tap
    step();
    input.touchUp(2, {620, 360});
    input.touchUp(3, {660, 360});
    step();
    step();
    EXPECT_EQ(taps.releases, 1) << "no finger of the pinch released a tap";
}
