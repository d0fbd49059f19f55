// The scene-state member table against the game's own classes: the state tests
// run on stand-ins, which would hide a row that names a value the real class
// does not have, or one that is not an integer.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/ClassRegistry.h"
#include "engine/ClassValues.h"
#include "game/GameClasses.h"
#include "game/save/ScriptDataToSave.h"

namespace {

TEST(MemberTable, EveryRowReadsAnIntegerOfTheRealClass) {
    auto& registry = eng::ClassRegistry::instance();
    game::registerGameClasses(registry);  // and nothing else: this test runs as its own process
    // Chapter and flow classes not written yet; each leaves this list when it is.
    const std::set<std::string> notYetWritten = {"ShipAudio"};
    int checked = 0;
    for (const game::ScriptValueBinding& row : game::ScriptDataToSave::memberTable) {
        const std::string name(row.classValue);
        SCOPED_TRACE(name);
        const std::string className = name.substr(0, name.find('.'));
        if (notYetWritten.contains(className)) {
            EXPECT_EQ(registry.find(className), nullptr) << className << " is written now: take it off the list";
            continue;
        }
        ASSERT_NE(registry.find(className), nullptr) << "the row names a class the game does not register";
        const auto text = eng::ClassValues::instance().read(name);
        ASSERT_TRUE(text) << "the class has no such class-wide value";
        int value = 0;
        EXPECT_TRUE(eng::detail::parseValue(*text, value)) << "not an integer: " << *text;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no row reached a real class";
}

// Death tests need a process of their own, which the wasm build has not.
#if GTEST_HAS_DEATH_TEST
TEST(MemberTable, AClassValueRegisteredTwiceStopsTheRun) {
    static int twice = 0;
    auto registerTwice = [] {
        eng::ClassValues::instance().add("Twice.value", &twice);
        eng::ClassValues::instance().add("Twice.value", &twice);
    };
    EXPECT_DEATH(registerTwice(), "Class value Twice.value is registered twice");
}
#endif

TEST(MemberTable, ResetAllPutsBackTheValuesOfRegistrationTime) {
    static int counter = 7;
    static std::array<int, 2> slots{1, 2};
    static std::string text = "start";
    auto& values = eng::ClassValues::instance();
    values.add("Reset.counter", &counter);
    values.add("Reset.slots", &slots);
    values.add("Reset.text", &text);
    counter = 99;
    slots = {5, 6};
    text = "changed";
    values.resetAll();
    EXPECT_EQ(counter, 7);
    EXPECT_EQ(slots, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(text, "start");
}

}  // namespace
