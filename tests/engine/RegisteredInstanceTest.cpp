/*
 * Checks a per-class holder that remembers one live instance: a Panel claims the place in setUp,
 * which has run by the time add returns. The first claim is kept and a later one only logs a
 * warning. The holder is static and outlives each test's World, so a Panel that went with an
 * earlier World has to count as gone.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/RegisteredInstance.h"
#include "engine/World.h"

namespace {

struct Panel : eng::Behaviour {
    static inline eng::RegisteredInstance<Panel> instance{"Panel", "More than one instance of Panel found!"};
    void setUp() override { instance.claim(*this); }
};

struct Registration : testing::Test {
    // The second test counts captured log lines exactly, so lines from earlier tests or from
    // building the world must be dropped first.
    void SetUp() override {
        eng::log::clearCaptured();
        eng::log::setSink(nullptr);
    }
    eng::World world;
};

}  // namespace

TEST_F(Registration, TheFirstStaysAndASecondOnlyWarns) {
    Panel& first = world.create("First").add<Panel>();
    Panel& second = world.create("Second").add<Panel>();
    EXPECT_EQ(Panel::instance.get(), &first);
    EXPECT_TRUE(eng::log::contains("More than one instance of Panel found!", eng::LogLevel::Warning));
    EXPECT_TRUE(second.isActiveAndEnabled()) << "the newcomer stays alive";
}

TEST_F(Registration, ADestroyedInstanceCountsAsEmptyAndTheNextRegisters) {
    Panel& first = world.create("First").add<Panel>();
    world.destroy(first.object());
    world.step(eng::Time::kFixedStep);
    EXPECT_EQ(Panel::instance.get(), nullptr);
    EXPECT_EQ(eng::log::captured().size(), 1u) << "a missing instance is reported once";
    EXPECT_EQ(eng::log::captured()[0].text, "No Panel instance in this scene; the call is skipped");
    // A repeated get() on the empty place still returns null but adds no second line.
    EXPECT_EQ(Panel::instance.get(), nullptr);
    EXPECT_EQ(eng::log::captured().size(), 1u);
    Panel& next = world.create("Next").add<Panel>();
    EXPECT_EQ(Panel::instance.get(), &next);
    EXPECT_FALSE(eng::log::contains("More than one instance of Panel found!", eng::LogLevel::Warning));
}
