#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/App.h"
#include "engine/Log.h"
#include "TestFolders.h"

namespace fs = std::filesystem;

namespace {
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
    eng::settings::reload();
    EXPECT_EQ(eng::settings::getInt("Controls"), 2);
    EXPECT_EQ(eng::settings::getString("Name"), "Ember");
    EXPECT_EQ(eng::settings::getInt("InvInst", 7), 7) << "a missing key gives the fallback";
    EXPECT_EQ(eng::settings::getInt("Name", 5), 5) << "a key of another kind gives the fallback";
    eng::settings::deleteKey("Controls");
    EXPECT_FALSE(eng::settings::hasKey("Controls"));
}

TEST_F(AppServices, ADamagedSettingsFileIsAnEmptyStore) {
    for (const char* damage : {"{\"Controls\": 1", "[1, 2]", "\x01\x02garbage", ""}) {
        std::ofstream(folder / "settings.json", std::ios::binary) << damage;
        eng::settings::reload();
        EXPECT_FALSE(eng::settings::hasKey("Controls")) << damage;
        eng::settings::setInt("Controls", 1);  // and the store works again
        eng::settings::reload();
        EXPECT_EQ(eng::settings::getInt("Controls"), 1) << damage;
    }
}

TEST_F(AppServices, TheDataChangedHookHearsEachSettingsWrite) {
    int heard = 0;
    eng::app::setPersistentDataChangedHook([&] { ++heard; });
    eng::settings::setInt("Controls", 2);
    eng::settings::deleteKey("Controls");
    EXPECT_EQ(heard, 2);
    eng::settings::getInt("Controls");
    eng::settings::reload();
    EXPECT_EQ(heard, 2) << "reads write nothing";
    eng::app::setPersistentDataChangedHook(nullptr);
}

TEST_F(AppServices, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    eng::app::setLinkOpener([&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(eng::app::openLink("https://example.org/walkthrough"));
    EXPECT_FALSE(eng::app::openLink("file:///etc/passwd"));
    EXPECT_FALSE(eng::app::openLink("javascript:alert(1)"));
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
    for (int i = 0; i < 20; ++i) first.push_back(eng::random::range(0, 2147483647));
    eng::random::seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(eng::random::range(0, 2147483647), first[static_cast<std::size_t>(i)]);
    EXPECT_EQ(eng::random::range(5, 5), 5) << "an empty range gives its start";
}
