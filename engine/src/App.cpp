#include "engine/App.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/Log.h"

extern char** environ;

namespace eng::app {
namespace {

std::filesystem::path defaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "emberquay";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "emberquay";
    return std::filesystem::temp_directory_path() / "emberquay";
}

// Starts the desktop's opener with the address as a plain argument: no shell
// ever sees it.
void openWithDesktop(const std::string& url) {
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log::warning("No browser could be started for " + url);
        return;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reap it without holding the frame
}

struct State {
    std::filesystem::path dataPath = defaultDataPath();
    bool quit = false;
    std::vector<std::string> links;
    LinkOpener opener;
    DataChangedHook dataChanged;
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

const std::filesystem::path& persistentDataPath() { return state().dataPath; }

void setPersistentDataPath(std::filesystem::path folder) {
    state().dataPath = std::move(folder);
    settings::reload();
}

void persistentDataChanged() {
    if (state().dataChanged) state().dataChanged();
}
void setPersistentDataChangedHook(DataChangedHook hook) { state().dataChanged = std::move(hook); }

void quit() { state().quit = true; }
bool quitRequested() { return state().quit; }
void clearQuitRequest() { state().quit = false; }

bool openLink(std::string_view url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) {
        log::warning("Refused to open a link that is not a web address: " + std::string(url));
        return false;
    }
    State& s = state();
    s.links.emplace_back(url);
    if (s.opener) s.opener(s.links.back());
    return true;
}

const std::vector<std::string>& openedLinks() { return state().links; }
void setLinkOpener(LinkOpener opener) { state().opener = std::move(opener); }
LinkOpener desktopLinkOpener() { return openWithDesktop; }

std::string deviceUniqueIdentifier() {
    static std::string cached;
    static std::filesystem::path cachedFor;
    const std::filesystem::path file = persistentDataPath() / "device-id";
    if (!cached.empty() && cachedFor == file) return cached;
    std::ifstream in(file);
    std::string id;
    if (in && std::getline(in, id) && id.size() == 32) {
        cached = id;
    } else {
        std::random_device rd;
        std::ostringstream hex;
        for (int i = 0; i < 4; ++i) {
            char buf[9];
            std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(rd()));
            hex << buf;
        }
        cached = hex.str();
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream(file) << cached << '\n';
        persistentDataChanged();
    }
    cachedFor = file;
    return cached;
}

void setTargetFrameRate(int fps) { state().targetFrameRate = fps; }
int targetFrameRate() { return state().targetFrameRate; }
void setVSyncCount(int count) { state().vSyncCount = count; }
int vSyncCount() { return state().vSyncCount; }

}  // namespace eng::app

namespace eng::settings {
namespace {

struct Store {
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
};

Store& store() {
    static Store s;
    return s;
}

std::filesystem::path storeFile() { return app::persistentDataPath() / "settings.json"; }

nlohmann::json& values() {
    Store& s = store();
    if (s.loaded) return s.values;
    s.loaded = true;
    s.values = nlohmann::json::object();
    std::ifstream in(storeFile());
    if (!in) return s.values;
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
        s.values = std::move(parsed);
    } else {
        log::warning("The settings file " + storeFile().string() + " is damaged; starting with empty settings");
    }
    return s.values;
}

// Write to a temporary file and rename it over the old one, so a crash mid-write
// never leaves a half-written store.
void persist() {
    const std::filesystem::path file = storeFile();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << values().dump(2) << '\n';
        if (!out.flush()) {
            log::warning("Could not write the settings file " + file.string());
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) log::warning("Could not write the settings file " + file.string() + ": " + ec.message());
    else app::persistentDataChanged();
}

template <typename T>
T get(std::string_view key, T fallback) {
    const nlohmann::json& v = values();
    auto it = v.find(std::string(key));
    if (it == v.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else {
        return it->is_number() ? it->template get<T>() : fallback;
    }
}

template <typename T>
void set(std::string_view key, T value) {
    values()[std::string(key)] = value;
    persist();
}

}  // namespace

bool hasKey(std::string_view key) { return values().contains(std::string(key)); }
int getInt(std::string_view key, int fallback) { return get<int>(key, fallback); }
float getFloat(std::string_view key, float fallback) { return get<float>(key, fallback); }
std::string getString(std::string_view key, std::string_view fallback) {
    return get<std::string>(key, std::string(fallback));
}
void setInt(std::string_view key, int value) { set(key, value); }
void setFloat(std::string_view key, float value) { set(key, value); }
void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
void deleteKey(std::string_view key) {
    values().erase(std::string(key));
    persist();
}
void deleteAll() {
    values() = nlohmann::json::object();
    persist();
}
void reload() { store().loaded = false; }

}  // namespace eng::settings

namespace eng::random {
namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 g(20261223);
    return g;
}
}  // namespace

void seed(std::uint64_t value) { generator().seed(value); }

int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator());
}

float rangeFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(generator());
}

}  // namespace eng::random
