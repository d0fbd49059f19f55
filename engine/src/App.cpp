/*
 * Holds the process-wide state behind the app, settings and random functions, each set in a static
 * that is built on first use. Settings are a flat JSON object in the data folder: the first access
 * reads the file, later reads come from memory, and each set or delete writes the whole file
 * again. Changing the data folder drops the settings in memory, so the next access reads the new
 * folder's file. The data-changed hook runs after a settings write succeeds and after a new device
 * id is made.
 */
#include "engine/App.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/ContentFolder.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace eng::app {
namespace {

struct State {
    std::filesystem::path dataPath = std::filesystem::temp_directory_path();
    bool quit = false;
    std::vector<std::string> links;
    LinkOpener opener;
    std::filesystem::path content;
    PageOpener pageOpener;
    DataChangedHook dataChanged;
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

// Built on the first call, so code that runs during another file's static initialisation can
// already use it.
State& state() {
    static State s;
    return s;
}

}  // namespace

const std::filesystem::path& persistentDataPath() { return state().dataPath; }

// Reloading only marks the settings as not loaded; the new folder's file is read at the next
// settings access. The device id needs no reset here, since it remembers which file it was cached
// for.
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

bool openContentPage(std::string_view relative) {
    State& s = state();
    const std::optional<std::filesystem::path> file = ContentFolder(s.content).file(relative);
    // With an error code, a failed file query counts as "not a regular file" instead of throwing.
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        log::warning("Refused to open a page that the content folder does not hold: " + std::string(relative));
        return false;
    }
    // The prefix tells pages from web links in the shared list: "help.html" is recorded as
    // "content:help.html".
    s.links.push_back("content:" + std::string(relative));
    if (s.pageOpener) s.pageOpener(*file, std::string(relative));
    return true;
}

void setContentFolder(std::filesystem::path folder) { state().content = std::move(folder); }
void setPageOpener(PageOpener opener) { state().pageOpener = std::move(opener); }

std::string deviceUniqueIdentifier() {
    static std::string cached;
    // The cache holds for one file only, so moving the data folder makes the next call read or
    // create the id there.
    static std::filesystem::path cachedFor;
    const std::filesystem::path file = persistentDataPath() / "device-id";
    if (!cached.empty() && cachedFor == file) return cached;
    std::ifstream in(file);
    std::string id;
    // An id is four 32-bit values of eight hex digits each, 32 characters. A first line of any
    // other length is treated as no id, and the file is replaced.
    if (in && std::getline(in, id) && id.size() == 32) {
        cached = id;
    } else {
        std::random_device rd;
        std::ostringstream hex;
        for (int i = 0; i < 4; ++i) {
            char buf[9];
            // Zero padding keeps the length fixed: 42 becomes "0000002a". The ninth byte of the
            // buffer is for the terminator.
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

// Far above what the game stores (a few short keys), far below what could hurt.
constexpr std::size_t kMaxStoreBytes = 64 * 1024;

// What the store writes: one object of numbers and strings.
bool isFlatStore(const nlohmann::json& j) {
    // A discarded parse result is not an object either, so unparsable text fails here too. One
    // boolean, null or nested value rejects the whole store; an empty object passes.
    if (!j.is_object()) return false;
    for (const auto& [key, value] : j.items())
        if (!value.is_number() && !value.is_string()) return false;
    return true;
}

// A damaged store is moved aside, not overwritten by the next write, so
// whatever it held can still be looked at.
void setAside(const std::filesystem::path& file, const std::string& why) {
    const std::filesystem::path aside = file.string() + ".damaged";
    std::error_code ec;
    // Clears an earlier damaged copy, so only the latest is kept. The rename then overwrites the
    // error code, so the warning reports the rename's result alone.
    std::filesystem::remove_all(aside, ec);
    std::filesystem::rename(file, aside, ec);
    log::warning("The settings file " + file.string() + " is damaged (" + why + "); starting with empty settings" +
                 (ec ? " (it could not be moved aside: " + ec.message() + ")" : ", the old file is kept as " + aside.string()));
}

nlohmann::json& values() {
    Store& s = store();
    if (s.loaded) return s.values;
    // Set before reading, so a damaged or unreadable file is handled once and later calls go on
    // with the empty object.
    s.loaded = true;
    s.values = nlohmann::json::object();
    const std::filesystem::path file = storeFile();
    const RegularFile read = readRegularFile(file, kMaxStoreBytes);
    if (read.status == RegularFile::Status::Missing) return s.values;
    if (!read.ok()) {
        setAside(file, read.error);
        return s.values;
    }
    nlohmann::json parsed = nlohmann::json::parse(read.bytes, nullptr, /*allow_exceptions=*/false);
    if (isFlatStore(parsed))
        s.values = std::move(parsed);
    else
        setAside(file, parsed.is_discarded() ? "not JSON" : "not an object of numbers and strings");
    return s.values;
}

// Write to a temporary file and rename it over the old one, so a crash mid-write
// never leaves a half-written store.
void persist() {
    const std::filesystem::path file = storeFile();
    const std::string text = values().dump(2) + '\n';
    // The same limit as for reading. A refused change stays in memory while the file keeps its
    // previous contents.
    if (text.size() > kMaxStoreBytes) {
        log::warning("Could not write the settings file " + file.string() + ": larger than " +
                     std::to_string(kMaxStoreBytes) + " bytes, which could not be read back");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename, and the explicit flush brings out
        // write errors while the old file is still untouched.
        std::ofstream out(temp, std::ios::trunc);
        out << text;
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

// A stored value of the wrong kind gives the fallback and is left as it is: with 3 stored,
// getString returns its fallback. An empty result from readNumber means the number was read.
template <typename T>
T get(std::string_view key, T fallback) {
    const nlohmann::json& v = values();
    auto it = v.find(std::string(key));
    if (it == v.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else {
        T out{};
        return detail::readNumber(*it, out).empty() ? out : fallback;
    }
}

template <typename T>
void set(std::string_view key, T value) {
    // Going through values() loads the file first, so the keys already on disk survive the
    // rewrite.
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
// Erasing an absent key changes nothing, but the file is still written.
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
// The fixed starting seed makes every run that never calls seed() draw the same sequence.
std::mt19937_64& generator() {
    static std::mt19937_64 g(20261223);
    return g;
}
}  // namespace

void seed(std::uint64_t value) { generator().seed(value); }

int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: range(0, 3) gives 0, 1 or 2. The
    // check above ensures the subtraction cannot overflow; an empty range returns its minimum
    // without using up a draw.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator());
}

float rangeFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(generator());
}

}  // namespace eng::random
