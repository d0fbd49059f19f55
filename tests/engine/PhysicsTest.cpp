/*
 * Checks ray casts, trigger entries and rigid body motion by building small scenes, acting on them
 * and comparing the outcome with hand-worked numbers. The helpers make an object with one collider
 * and hand back that collider, so a test can alter it later or reach its object through it. Ray
 * casts read the scene as it stands, with no step in between. Trigger and body tests need a step
 * before a move, switch or push shows its effect. Trigger entries are written by a small behaviour
 * into a vector that the test owns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Tween.h"
#include "engine/World.h"

using namespace eng;

namespace {

// gtest builds a new fixture for each test, so colliders left behind by one test cannot disturb
// the next. Raycasts, TriggerEntries and RigidBodies below are aliases of this type; they give
// each group its own suite name.
struct PhysicsWorld : testing::Test {
    World world;
    // Steps by the fixed step, so a frame count stands for game time: the gravity test takes 60
    // frames as one second.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(Time::kFixedStep);
    }
    BoxCollider& box(const char* name, Vec3 at, Vec3 size = {1, 1, 1}, Vec3 euler = {}) {
        SceneObject& o = world.create(name);
        o.transform().setPosition(at);
        o.transform().setEulerAngles(euler);
        auto& c = o.add<BoxCollider>();
        c.size = size;
        return c;
    }
    SphereCollider& sphere(const char* name, Vec3 at, float radius = 0.5f) {
        SceneObject& o = world.create(name);
        o.transform().setPosition(at);
        auto& c = o.add<SphereCollider>();
        c.radius = radius;
        return c;
    }
    // Turns a miss into "none", so hits and misses can be compared as plain names. The default
    // distance is far larger than the scenes built here.
    std::string hitName(Vec3 origin, Vec3 direction, float maxDistance = 1e9f) {
        auto hit = world.physics().raycast({origin, direction}, maxDistance);
        return hit ? hit->collider->object().name() : "none";
    }
};

// Notes every trigger entry as "<this object> < <other object>".
struct EntryLog : Behaviour {
    // Must be set before the first step that can bring an entry, since the handler uses it
    // unchecked. The vector has to outlive the steps that run while this behaviour exists.
    std::vector<std::string>* out = nullptr;
    void onTriggerEnter(Collider& other) override {
        out->push_back(object().name() + " < " + other.object().name());
    }
};

}  // namespace

using Raycasts = PhysicsWorld;

// Near is a unit box at z = 5, so its front face is met at 5 - 0.5 = 4.5. Behind lies on the same
// line but at negative z, and a ray does not look backwards.
TEST_F(Raycasts, NearestCountingColliderWins) {
    box("Far", {0, 0, 10});
    BoxCollider& near = box("Near", {0, 0, 5});
    sphere("Behind", {0, 0, -5});
    auto hit = world.physics().raycast({{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_EQ(hit->point, (Vec3{0, 0, 4.5f}));

    near.enabled = false;
    EXPECT_EQ(hitName({}, {0, 0, 1}), "Far") << "a disabled collider is skipped";
    near.enabled = true;
    near.object().setActive(false);
    EXPECT_EQ(hitName({}, {0, 0, 1}), "Far") << "an inactive object is skipped";
    near.object().setActive(true);
    SceneObject& parent = world.create("Parent");
    near.object().setParent(&parent);
    parent.setActive(false);
    EXPECT_EQ(hitName({}, {0, 0, 1}), "Far") << "an object under an inactive parent is skipped";

    // Near is still hidden by its parent here, which leaves Far. Its front face is at 10 - 0.5 =
    // 9.5, past the limit of 9, so the limit is measured to the surface that is hit.
    EXPECT_EQ(hitName({}, {0, 0, 1}, 9.0f), "none") << "beyond the maximum distance";
    EXPECT_EQ(hitName({}, {0, 1, 0}), "none");
    EXPECT_EQ(hitName({}, {0, 0, 10}), "Far") << "the direction need not be unit length";
}

TEST_F(Raycasts, BoxesAreTurnedAndScaledWithTheirObject) {
    // Turned 45 degrees about y, the box's corner points at the ray's origin.
    box("Turned", {0, 0, 0}, {2, 2, 2}, {0, 45, 0});
    auto hit = world.physics().raycast({{0, 0, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    // Half the diagonal of the 2 by 2 footprint is the square root of 2, about 1.414. That corner
    // faces the ray, so the hit comes at about 8.586 and not at the 9 of an unturned box.
    EXPECT_NEAR(hit->distance, 10 - std::sqrt(2.0f), 1e-4);
    EXPECT_EQ(hitName({1.3f, 0, -10}, {0, 0, 1}), "Turned") << "the corner reaches past x = 1";
    EXPECT_EQ(hitName({1.3f, 1.1f, -10}, {0, 0, 1}), "none") << "but not above y = 1";

    // The collider's centre and size follow the parent's scale.
    SceneObject& parent = world.create("Scaled");
    parent.transform().setLocalScale({1, 1, 4});
    parent.transform().setPosition({20, 0, 0});
    SceneObject& child = world.create("Child", &parent);
    auto& c = child.add<BoxCollider>();
    c.center = {0, 0, 1};  // 4 units along z in the world
    hit = world.physics().raycast({{20, 0, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &c);
    // The centre offset of 1 becomes 4 along z, and the half depth of 0.5 becomes 2. The front
    // face is therefore at z = 2, which is 12 from the ray's start at z = -10.
    EXPECT_NEAR(hit->distance, 10 + 4 - 2, 1e-4);
}

TEST_F(Raycasts, SpheresInsideStartsAndTies) {
    SphereCollider& ball = sphere("Ball", {0, 0, 10}, 2);
    // Radius 2 times the largest factor 3 gives a sphere of radius 6, not an ellipsoid. It spans z
    // from 4 to 16, so the ray meets it at 4, and a ray at height 6.5 passes over it.
    ball.object().transform().setLocalScale({1, 3, 1});  // the largest factor sizes the sphere
    auto hit = world.physics().raycast({{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-4);
    EXPECT_EQ(hitName({0, 6.5f, 0}, {0, 0, 1}), "none");

    hit = world.physics().raycast({{0, 1, 10}, {1, 0, 0}});
    ASSERT_TRUE(hit) << "a ray starting inside a sphere hits it";
    // A start inside gives distance 0 and the ray's own origin as the point, not the place where
    // the ray would leave the shape.
    EXPECT_EQ(hit->distance, 0);
    EXPECT_EQ(hit->point, (Vec3{0, 1, 10}));
    box("Crate", {5, 0, 0}, {2, 2, 2});
    hit = world.physics().raycast({{5.5f, 0, 0}, {0, 0, -1}});
    ASSERT_TRUE(hit) << "and inside a box";
    EXPECT_EQ(hit->distance, 0);

    // Same distance: the collider created first wins, whatever the shape.
    box("First", {0, 0, -10});
    // Box face and sphere surface both lie at z = -9.5, so the ray meets them at the same distance
    // of 9.5 and only the order of creation decides.
    sphere("Second", {0, 0, -10});
    EXPECT_EQ(hitName({}, {0, 0, -1}), "First");
}

TEST_F(Raycasts, TriggersAreHitSoTapsReachThem) {
    box("Solid", {0, 0, 10});
    box("Cell", {0, 0, 5}).isTrigger = true;
    EXPECT_EQ(hitName({}, {0, 0, 1}), "Cell");
}

using TriggerEntries = PhysicsWorld;

TEST_F(TriggerEntries, EachEntryIsReportedOnceToBothSides) {
    std::vector<std::string> seen;
    BoxCollider& cell = box("Cell", {0, 0, 0});
    cell.isTrigger = true;
    cell.object().add<EntryLog>().out = &seen;
    SphereCollider& ball = sphere("Ball", {5, 0, 0});
    ball.object().add<EntryLog>().out = &seen;
    frames(1);
    EXPECT_TRUE(seen.empty());

    // The ball's near edge is at 0.8 - 0.5 = 0.3, inside the cell's face at 0.5. The cell was
    // created first and hears first. The second and third steps add nothing because the pair
    // already overlaps.
    ball.object().transform().setPosition({0.8f, 0, 0});
    frames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"Cell < Ball", "Ball < Cell"})) << "an overlap that lasts fires once";

    seen.clear();
    ball.object().transform().setPosition({5, 0, 0});
    // This step sees the pair apart. The next one then finds an overlap that was not there a step
    // earlier, and that makes it a new entry.
    frames(1);
    ball.object().transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(seen.size(), 2u) << "leaving and coming back is a new entry";

    seen.clear();
    ball.enabled = false;
    // A step runs while the ball is off, so the pair counts as parted although the ball has not
    // moved. Switching it on again makes the same overlap a new entry for both sides.
    frames(1);
    ball.enabled = true;
    frames(1);
    EXPECT_EQ(seen.size(), 2u) << "a collider switched off and on again enters again";

    seen.clear();
    cell.object().setActive(false);
    frames(1);
    cell.object().setActive(true);
    frames(1);
    EXPECT_EQ(seen.size(), 2u) << "so does a trigger whose object was switched off";
}

// Each case puts one mover against the same turned trigger, with pairs of near misses and slight
// overlaps, so a test by bounding boxes alone would fail. The first box has its nearest corner at
// (0.65, 0.65), within 0.707 on both axes, yet 0.65 + 0.65 = 1.3 is well outside the diamond,
// where x + y stays below 0.707.
TEST_F(TriggerEntries, ShapesOverlapOnlyWhereTheyReallyMeet) {
    struct Case {
        const char* what;
        bool sphere;  // else a box
        Vec3 at;
        Vec3 size;  // a box's edges, or a sphere's radius in x
        Vec3 euler;
        bool enters;
    };
    // The trigger is a unit box turned 45 degrees about z: a diamond reaching
    // 0.707 along x and y. A turned box of edge 0.707 laid flush against its
    // side has its centre this far along x and y:
    const float flush = (0.5f + std::sqrt(0.125f)) * std::sqrt(0.5f);
    // Half of this edge is 0.354, the same as the second term of flush. Diamond side at 0.5 plus
    // 0.354 puts the centre 0.854 out along the diagonal, or about 0.604 along x and along y.
    // Merely touching there must not count as an entry; moving in by 0.01 on both axes must.
    const float edge = std::sqrt(0.5f);
    const Case cases[] = {
        {"box clear of the diamond's side, inside its bounding square", false, {0.9f, 0.9f, 0}, {0.5f, 0.5f, 0.5f}, {}, false},
        {"box over the diamond's side", false, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, {}, true},
        {"turned box laid flush against the side", false, {flush, flush, 0}, {edge, edge, 1}, {0, 0, 45}, false},
        {"turned box pressed into the side", false, {flush - 0.01f, flush - 0.01f, 0}, {edge, edge, 1}, {0, 0, 45}, true},
        // Turned about x, the box's top edge runs across the diamond's bottom
        // edge: only the axis across both edges tells them apart.
        {"crossed edges 0.19 apart", false, {0, -1.6f, 0}, {1, 1, 1}, {45, 0, 0}, false},
        {"crossed edges cutting into each other", false, {0, -1.3f, 0}, {1, 1, 1}, {45, 0, 0}, true},
        {"sphere beside the diamond's side", true, {0.75f, 0.75f, 0}, {0.5f}, {}, false},
        {"sphere reaching the corner", true, {1.1f, 0, 0}, {0.5f}, {}, true},
        {"sphere inside", true, {0, 0, 0}, {0.5f}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> seen;
        BoxCollider& diamond = box("Diamond", {}, {1, 1, 1}, {0, 0, 45});
        diamond.isTrigger = true;
        diamond.object().add<EntryLog>().out = &seen;
        // The cast gives both branches the type Collider&; the two collider classes would
        // otherwise have no common type for the conditional. For a sphere, size.x carries the
        // radius.
        Collider& mover = c.sphere ? static_cast<Collider&>(sphere("Mover", c.at, c.size.x))
                                   : box("Mover", c.at, c.size, c.euler);
        frames(1);
        EXPECT_EQ(!seen.empty(), c.enters);
        world.destroy(diamond.object());
        world.destroy(mover.object());
        // Steps once after the destroys, while seen still exists, so the next case starts without
        // this pair and no log is left pointing at a vector that has gone out of scope.
        frames(1);
    }
}

// A and B have radius 1 and centres 1.5 apart, so they overlap by 0.5. Being triggers on both
// sides must not double the reports. Far starts at 4 - 0.9 = 3.1, clear of B's edge at 2.5.
TEST_F(TriggerEntries, TwoTriggersAndSphereTriggersMeetToo) {
    std::vector<std::string> seen;
    SphereCollider& a = sphere("A", {0, 0, 0}, 1);
    a.isTrigger = true;
    a.object().add<EntryLog>().out = &seen;
    SphereCollider& b = sphere("B", {1.5f, 0, 0}, 1);
    b.isTrigger = true;
    b.object().add<EntryLog>().out = &seen;
    sphere("Far", {4, 0, 0}, 0.9f);
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"A < B", "B < A"}));
}

TEST_F(TriggerEntries, ATweenMovedBlockWithNoBodyEntersCellTriggers) {
    // A board of cells 0.1 apart, as the sliding blocks use; the block jumps
    // or is tweened from cell to cell and reports each cell it lands in.
    std::vector<std::string> seen;
    for (int n = 1; n <= 3; ++n) {
        std::string name = "Position " + std::to_string(n);
        box(name.c_str(), {0.1f * static_cast<float>(n), 0, 0}, {0.1f, 0.1f, 0.1f});
    }
    // The block reaches 0.04 from its centre and a cell 0.05, so a resting block stays 0.01 clear
    // of the neighbouring cells and reports one cell, not two. The trigger is on the block; the
    // cells are plain colliders.
    BoxCollider& block = box("Block", {0.1f, 0, 0}, {0.08f, 0.08f, 0.08f});
    block.isTrigger = true;
    block.object().add<EntryLog>().out = &seen;
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Block < Position 1"})) << "a block standing in a cell at start reports it";

    seen.clear();
    tween::move(block.object(), {0.3f, 0, 0}, 0.5f);
    // The tween lasts 0.5 s, which is 30 frames, so 40 let it finish. Position 1 is not reported
    // again, since the block was already in it when the move began.
    frames(40);
    EXPECT_EQ(seen, (std::vector<std::string>{"Block < Position 2", "Block < Position 3"}));
}

TEST_F(TriggerEntries, CallsThatSwitchThingsOffAreHonoured) {
    // The cell switches the second ball off when the first arrives, and
    // switches itself off on the second entry: nobody hears of a switched-off side.
    struct Picky : Behaviour {
        Collider* victim = nullptr;
        std::vector<std::string>* out = nullptr;
        void onTriggerEnter(Collider& other) override {
            out->push_back("Cell < " + other.object().name());
            // A set victim marks the first entry. Clearing it sends the next entry to the other
            // branch, where the cell switches off its own object from inside the handler.
            if (victim) {
                victim->enabled = false;
                victim = nullptr;
            } else {
                object().setActive(false);
            }
        }
    };
    std::vector<std::string> seen;
    BoxCollider& cell = box("Cell", {}, {4, 4, 4});
    cell.isTrigger = true;
    SphereCollider& one = sphere("One", {0, 0, 0});
    SphereCollider& two = sphere("Two", {1, 0, 0});
    SphereCollider& three = sphere("Three", {-1, 0, 0});
    auto& picky = cell.object().add<Picky>();
    picky.out = &seen;
    picky.victim = &two;
    one.object().add<EntryLog>().out = &seen;
    two.object().add<EntryLog>().out = &seen;
    three.object().add<EntryLog>().out = &seen;
    // One step holds the whole chain. One arrives, Two is disabled, and One is still told because
    // the cell is on. Two is passed over. Three's entry reaches the cell, which goes inactive, so
    // Three is not told.
    frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Cell < One", "One < Cell", "Cell < Three"}))
        << "Two was off before its turn; the cell was off before Three heard of it";
}

using RigidBodies = PhysicsWorld;

TEST_F(RigidBodies, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float afterOneStep;
    };
    const float dt = Time::kFixedStep;
    // With mass 2 and a step of 1/60 s, a push of 12 gives 0.1 as a force, 0.2 as an acceleration,
    // 6 as an impulse and 12 as a velocity change. The mass counts only for the first and third.
    const Case cases[] = {
        {ForceMode::Force, 12 / 2.0f * dt},
        {ForceMode::Acceleration, 12 * dt},
        {ForceMode::Impulse, 12 / 2.0f},
        {ForceMode::VelocityChange, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SceneObject& o = world.create("Body");
        auto& body = o.add<RigidBody>();
        body.mass = 2;
        body.useGravity = false;
        body.addForce({12, 0, 0}, c.mode);
        frames(1);
        EXPECT_NEAR(body.velocity.x, c.afterOneStep, 1e-5);
        // The position moves by the new velocity, not the old one, so velocity has to be updated
        // before position within a step.
        EXPECT_NEAR(o.transform().position().x, c.afterOneStep * dt, 1e-6);
        frames(1);
        EXPECT_NEAR(body.velocity.x, c.afterOneStep, 1e-5) << "a push acts once";
        world.destroy(o);
    }
    SceneObject& o = world.create("Weightless");
    auto& body = o.add<RigidBody>();
    body.mass = 0;
    body.addForce({1, 0, 0});
    // No step has run since the push, so the mass is checked inside addForce itself. That keeps a
    // division by zero out of the velocity.
    EXPECT_TRUE(log::contains("RigidBody on /Weightless: mass must be above 0, found 0; the force is ignored",
                              LogLevel::Error));
    EXPECT_EQ(body.velocity, Vec3{});
}

TEST_F(RigidBodies, GravityDragAndKinematicBodies) {
    SceneObject& faller = world.create("Faller");
    auto& falling = faller.add<RigidBody>();
    SceneObject& slider = world.create("Slider");
    auto& sliding = slider.add<RigidBody>();
    sliding.useGravity = false;
    sliding.drag = 2;
    sliding.velocity = {10, 0, 0};
    SceneObject& held = world.create("Held");
    auto& kinematic = held.add<RigidBody>();
    kinematic.isKinematic = true;
    kinematic.velocity = {1, 1, 1};
    frames(60);
    EXPECT_NEAR(falling.velocity.y, -9.81f, 1e-3);
    EXPECT_NEAR(faller.transform().position().y, -9.81f * 61 / 120, 1e-2);  // sum of 1..60 steps
    // Each step divides the speed by 1 + drag * dt, here 1 + 2/60. Sixty steps take 10 down to
    // about 1.4. Dividing keeps the sign of the speed however large the drag is.
    EXPECT_NEAR(sliding.velocity.x, 10 * std::pow(1 / (1 + 2 * Time::kFixedStep), 60.0f), 1e-3);
    EXPECT_EQ(held.transform().position(), Vec3{}) << "a kinematic body is moved by code only";
}

TEST_F(RigidBodies, ABallPushedThroughACorridorStaysInside) {
    // A corridor along the maze's z axis with thin box walls all round, the
    // maze turned about y so the walls are oriented boxes. The ball is pushed
    // hard up and along with the default force mode, slows by drag, and hits
    // the end wall.
    for (float turn : {0.0f, 30.0f}) {
        SCOPED_TRACE(turn);
        SceneObject& maze = world.create("Maze");
        maze.transform().setEulerAngles({0, turn, 0});
        // Places a wall in the maze's own frame, so the same numbers serve both turns. Floor,
        // ceiling and sides are 1.2 wide around a 1 by 1 passage and so overlap at the edges,
        // leaving no gap there.
        auto wall = [&](const char* name, Vec3 at, Vec3 size) {
            SceneObject& w = world.create(name, &maze);
            w.transform().setLocalPosition(at);
            w.add<BoxCollider>().size = size;
        };
        wall("Floor", {0, -0.55f, 0}, {1.2f, 0.1f, 10});
        wall("Ceiling", {0, 0.55f, 0}, {1.2f, 0.1f, 10});
        wall("Left", {-0.55f, 0, 0}, {0.1f, 1.2f, 10});
        wall("Right", {0.55f, 0, 0}, {0.1f, 1.2f, 10});
        wall("End", {0, 0, 4}, {1.2f, 1.2f, 0.02f});
        SceneObject& ball = world.create("Ball", &maze);
        ball.transform().setLocalPosition({0, -0.2f, 0});
        ball.add<SphereCollider>().radius = 0.25f;
        auto& body = ball.add<RigidBody>();
        body.drag = 0.5f;
        const Vec3 along = maze.transform().transformDirection({0, 0, 1});
        const Vec3 sideways = maze.transform().transformDirection({1, 0, 0});

        float worst = 0;
        auto checkInside = [&] {
            // Back in maze coordinates the limits are the same for both turns. The inner faces are
            // at 0.5, so a ball of radius 0.25 may have its centre 0.25 off the axis. The end
            // wall's face is at 3.99, which allows z up to 3.74. Starting at 0, worst records only
            // an overshoot.
            const Vec3 p = maze.transform().inverseTransformPoint(ball.transform().position());
            worst = std::max({worst, std::abs(p.x) - 0.25f, std::abs(p.y) - 0.25f, p.z - (4 - 0.01f - 0.25f)});
        };
        float fastest = 0;
        for (int i = 0; i < 6; ++i) {
            // Pushes anew before each step, since a push acts once. It drives the ball forward,
            // into the right wall and into the ceiling together, so several contacts have to be
            // settled in one step.
            body.addForce(along * 300 + sideways * 300 + Vec3{0, 600, 0});
            frames(1);
            checkInside();
        }
        fastest = body.velocity.length();
        // At 10 units a second the ball covers 0.167 in a step, over eight times the thickness of
        // the end wall. This speed makes sure the test really tries to jump through it.
        EXPECT_GT(fastest, 10.0f) << "a brisk maze speed";
        frames(5);
        EXPECT_LT(body.velocity.length(), fastest) << "drag and the walls slow it";
        // Four more seconds without pushes let gravity bring the ball down and contact with the
        // walls use up its speed. Checking after single steps catches an escape that a look at the
        // final position could miss.
        for (int i = 0; i < 240; ++i) {
            frames(1);
            checkInside();
        }
        EXPECT_LT(worst, 1e-3f) << "the ball never leaves the corridor";
        const Vec3 rest = maze.transform().inverseTransformPoint(ball.transform().position());
        EXPECT_NEAR(rest.y, -0.25f, 1e-3) << "it ends lying on the floor";
        EXPECT_NEAR(rest.z, 4 - 0.01f - 0.25f, 1e-3) << "against the end wall";
        EXPECT_LT(body.velocity.length(), 1e-3f) << "the walls took away all speed into them";
        // The ball and walls are children of the maze and go with it. The next turn builds its
        // maze at the same place and must not meet them.
        world.destroy(maze);
        frames(1);
    }
}
