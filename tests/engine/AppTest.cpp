/*
 * Exercises the application services one by one: the settings store, link opening, the
 * installation's identifier and the seeded random numbers. The services are free functions with
 * state shared by the whole process, so the fixture points them at a data folder and empties the
 * captured log before each test. The settings tests work through settings.json in that folder,
 * written either by the setters or by hand, and call reload() so that the next reading comes from
 * the disk. Expected warnings are looked up in the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "engine/App.h"
#include "engine/Log.h"
#include "TestFolders.h"

namespace fs = std::filesystem;

namespace {
// GoogleTest builds a new fixture for each test, so the folder is made anew by its initializer
// before SetUp hands the path to the services.
struct AppServices : testing::Test {
    fs::path folder = testsupport::freshDataFolder("eq-app");
    void SetUp() override {
        eng::app::setPersistentDataPath(folder);
        eng::log::clearCaptured();
        eng::log::setSink(nullptr);
    }
};
}  // namespace

TEST_F(AppServices, SettingsPersistAcrossReloads) {
    eng::settings::setInt("Controls", 2);
    eng::settings::setString("Name", "Ember");
    // Without the reload the getters could answer from memory, and the test would not show that
    // the values reached the file.
    eng::settings::reload();
    EXPECT_EQ(eng::settings::getInt("Controls"), 2);
    EXPECT_EQ(eng::settings::getString("Name"), "Ember");
    EXPECT_EQ(eng::settings::getInt("InvInst", 7), 7) << "a missing key gives the fallback";
    EXPECT_EQ(eng::settings::getInt("Name", 5), 5) << "a key of another kind gives the fallback";
    eng::settings::deleteKey("Controls");
    EXPECT_FALSE(eng::settings::hasKey("Controls"));
}

TEST_F(AppServices, ADamagedSettingsFileIsAnEmptyStore) {
    // The four damages are an unclosed object, valid JSON of the wrong shape, bytes that are not
    // JSON, and an empty file. From the second round on the store still holds Controls = 1 from
    // the round before, so the check also shows that a failed read forgets the old values.
    for (const char* damage : {"{\"Controls\": 1", "[1, 2]", "\x01\x02garbage", ""}) {
        // The stream is a temporary: it is closed at the end of this statement, so the bytes are
        // in the file before reload() reads it.
        std::ofstream(folder / "settings.json", std::ios::binary) << damage;
        eng::settings::reload();
        EXPECT_FALSE(eng::settings::hasKey("Controls")) << damage;
        eng::settings::setInt("Controls", 1);  // and the store works again
        eng::settings::reload();
        EXPECT_EQ(eng::settings::getInt("Controls"), 1) << damage;
    }
}

// The store reads back only what it writes: one object of numbers and strings,
// not too large. Anything else is set aside whole, and the store starts empty.
TEST_F(AppServices, AnythingTheStoreDidNotWriteIsSetAside) {
    const fs::path file = folder / "settings.json";
    const fs::path aside = folder / "settings.json.damaged";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string why;
    };
    // The maker runs later, in the loop, so it keeps its own copy of t; a reference to the
    // parameter would dangle by then.
    const auto text = [&](std::string t) { return [&, t] { std::ofstream(file, std::ios::binary) << t; }; };
    // Each file should fail for one reason. The deep nesting is 60000 bytes, under the limit of
    // 65536, so it is refused for its shape; the large file is 70009 bytes but otherwise a proper
    // object holding a string.
    const Case cases[] = {
        {"deeply nested", text(std::string(30000, '[') + std::string(30000, ']')), "not an object of numbers and strings"},
        {"nested values", text(R"({"Controls": 1, "a": {"b": {"c": [1, 2]}}})"), "not an object of numbers and strings"},
        {"a list", text("[1, 2]"), "not an object of numbers and strings"},
        {"cut short", text("{\"Controls\": 1"), "not JSON"},
        {"too large", text("{\"a\": \"" + std::string(70000, 'x') + "\"}"), "larger than 65536 bytes"},
        {"a folder", [&] { fs::create_directory(file); }, "a folder, not a file"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before leaves a settings file and a damaged one, which may be a folder;
        // remove_all clears either kind and does not mind a missing path.
        fs::remove_all(file);
        fs::remove_all(aside);
        eng::log::clearCaptured();
        c.make();
        // The kind is noted before reload() moves the entry away. Asking for the status does not
        // open the file, which matters for the FIFO, where an ordinary open for reading waits for
        // a writer.
        const auto kind = fs::symlink_status(file).type();
        eng::settings::reload();
        EXPECT_FALSE(eng::settings::hasKey("Controls"));
        EXPECT_TRUE(eng::log::contains("The settings file " + file.string() + " is damaged (" + c.why +
                                           "); starting with empty settings, the old file is kept as " + aside.string(),
                                       eng::LogLevel::Warning));
        EXPECT_EQ(fs::symlink_status(aside).type(), kind) << "kept aside as it was";
        eng::settings::setInt("Controls", 1);  // the store works again, beside the damaged file
        eng::settings::reload();
        EXPECT_EQ(eng::settings::getInt("Controls"), 1);
        EXPECT_TRUE(fs::exists(aside));
    }
}

TEST_F(AppServices, NumbersTheTypeCannotHoldGiveTheFallback) {
    std::ofstream(folder / "settings.json")
        << R"({"huge": 1e300, "unsigned": 18446744073709551615, "big": 3000000000, "fraction": 2.5, "fine": 7})";
    eng::settings::reload();
    // None of these fits an int: 1e300 and 18446744073709551615 are far too large, 3000000000 is
    // above 2147483647, and 2.5 has a fraction. The fallback of -5 equals none of the stored
    // values, so it cannot be mistaken for a converted one.
    for (const char* key : {"huge", "unsigned", "big", "fraction"}) EXPECT_EQ(eng::settings::getInt(key, -5), -5) << key;
    // 1e300 is beyond a float as well, while 2.5 is held exactly and can be compared without a
    // tolerance.
    EXPECT_EQ(eng::settings::getFloat("huge", -5), -5);
    EXPECT_EQ(eng::settings::getFloat("fraction", -5), 2.5f);
    EXPECT_EQ(eng::settings::getInt("fine", -5), 7);
}

TEST_F(AppServices, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    // The recorder stands in for the platform's opener. It refers to the local list, so it has to
    // be taken out again before the test returns.
    eng::app::setLinkOpener([&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(eng::app::openLink("https://example.org/walkthrough"));
    EXPECT_FALSE(eng::app::openLink("file:///etc/passwd"));
    EXPECT_FALSE(eng::app::openLink("javascript:alert(1)"));
    // The refused addresses must not only return false but also never reach the opener.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/walkthrough"});
    eng::app::setLinkOpener(nullptr);
}

TEST_F(AppServices, TheDeviceIdentifierIsStableForAnInstallation) {
    std::string id = eng::app::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(eng::app::deviceUniqueIdentifier(), id);
    EXPECT_TRUE(fs::exists(folder / "device-id"));
}

TEST_F(AppServices, SeededRandomIntegersRepeat) {
    eng::random::seed(42);
    std::vector<int> first;
    // Twenty draws from so wide a range would hardly match by chance, so equality shows that the
    // seed restarts the sequence.
    for (int i = 0; i < 20; ++i) first.push_back(eng::random::range(0, 2147483647));
    eng::random::seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(eng::random::range(0, 2147483647), first[static_cast<std::size_t>(i)]);
    EXPECT_EQ(eng::random::range(5, 5), 5) << "an empty range gives its start";
}
