#pragma once
// Application services: the persistent data folder, the settings store, quit,
// links, the device identifier and seeded random integers.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::app {

// The folder where the game keeps what must outlive the process. The host sets
// it: the platform's folder for the game's data, or a fresh temporary folder
// for tests and scripted runs. Until then it is the system's temporary folder.
const std::filesystem::path& persistentDataPath();
void setPersistentDataPath(std::filesystem::path folder);
// Whoever writes to the data folder (a save, its deletion, the settings) reports
// it here once the files are in place; a host whose folder is only a copy of
// the real store (the browser's IndexedDB) stores it at once from the hook.
void persistentDataChanged();
using DataChangedHook = std::function<void()>;
void setPersistentDataChangedHook(DataChangedHook hook);

// Ends the run after the current frame.
void quit();
bool quitRequested();
void clearQuitRequest();

// Opens a web address in the user's browser. Only http and https addresses are
// accepted and handed to the host's opener; every accepted address is also
// recorded.
bool openLink(std::string_view url);
const std::vector<std::string>& openedLinks();
// The platform decides how a link is shown; headless runs only record it.
using LinkOpener = std::function<void(const std::string&)>;
void setLinkOpener(LinkOpener opener);

// Opens a page shipped in the content folder ("walkthrough/house.html") with
// the host's page opener. A path that is empty, absolute, climbs out of the
// folder or names no file is refused with a warning. Every page opened is also
// recorded among the links, as "content:walkthrough/house.html".
bool openContentPage(std::string_view relative);
// The host names its content folder, and how a page is shown: the file as
// found on disk and its path inside the folder.
void setContentFolder(std::filesystem::path folder);
using PageOpener = std::function<void(const std::filesystem::path& file, const std::string& relative)>;
void setPageOpener(PageOpener opener);

// A stable identifier of this installation, made once and kept in the data folder.
std::string deviceUniqueIdentifier();

// Frame-rate and vertical-sync requests; the host reads them.
void setTargetFrameRate(int fps);
int targetFrameRate();
void setVSyncCount(int count);
int vSyncCount();

}  // namespace eng::app

namespace eng::settings {

// The key-value settings store. Values are kept in "settings.json" in the
// persistent data folder; a missing or damaged file reads as an empty store.
bool hasKey(std::string_view key);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void deleteKey(std::string_view key);
void deleteAll();
// Written after every change; this only forces a reload (after the folder moved).
void reload();

}  // namespace eng::settings

namespace eng::random {

void seed(std::uint64_t value);
// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int range(int minInclusive, int maxExclusive);
// A float in [minInclusive, maxInclusive].
float rangeFloat(float minInclusive, float maxInclusive);

}  // namespace eng::random
