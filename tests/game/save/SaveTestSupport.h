#pragma once
// Helpers shared by the save tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/LoadedRecord.h"
#include "game/save/NrbfReader.h"

namespace savetest {

using Bytes = std::vector<std::uint8_t>;

// The record as text, in the peer's dump format: strings as hex of their UTF-8
// bytes, floats as hex of their bits, so equal dumps mean bit-equal records.
std::string dump(const game::LoadedRecord& record);
inline std::string dump(const game::SaveData& data) { return dump(game::LoadedRecord(data)); }
inline std::string dump(const game::ScriptData& data) { return dump(game::LoadedRecord(data)); }
// The dump, or "ERROR <reason> at <offset>".
std::string dump(const game::NrbfReader::Result& result);

Bytes readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const Bytes& bytes);
std::string readText(const std::filesystem::path& path);

Bytes write(const game::LoadedRecord& record);
game::NrbfReader::Result read(const Bytes& bytes);

// Replaces the one occurrence of `from` in bytes; fails the test if there is not exactly one.
Bytes replaceOnce(Bytes bytes, std::string_view from, std::string_view to);

float floatBits(std::uint32_t bits);

// A record of n objects and m items, built the way the game's save step builds one.
game::SaveData sampleSave(int objects, int items);

// Records that cover the format's corners: empty and long lists, runs of nulls,
// long and non-ASCII strings, special floats, extreme integers.
std::vector<std::pair<std::string, game::LoadedRecord>> sampleRecords();

// A valid file written the way no formatter of ours writes it: sparse ids, the
// root last, members in reverse order, forward references, shared strings,
// metadata reused from an inline value, other library versions. oddOrderRecord
// is what it holds.
Bytes oddOrderFile();
game::SaveData oddOrderRecord();

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};
// Runs a program directly (no shell) and collects its output.
ProgramRun runProgram(const std::vector<std::string>& argv);

// A fresh folder as the persistent data folder, removed afterwards.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Writes binary-record-format bytes by hand, independent of NrbfWriter, for
// files with other id numberings, member orders and faults.
class NrbfBuilder {
public:
    struct Member {
        std::string name;
        std::uint8_t binaryType;
        std::uint8_t primitive = 0;      // Primitive members
        std::string className = {};      // SystemClass and Class members
        std::int32_t library = 0;        // Class members
    };

    NrbfBuilder& u8(std::uint8_t v);
    NrbfBuilder& i32(std::int32_t v);
    NrbfBuilder& f32(float v);
    NrbfBuilder& lps(std::string_view s);
    NrbfBuilder& header(std::int32_t rootId);
    NrbfBuilder& library(std::int32_t id, std::string_view name);
    // ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes when library is 0.
    NrbfBuilder& classRecord(std::int32_t id, std::string_view name, const std::vector<Member>& members,
                             std::int32_t library);
    NrbfBuilder& classWithId(std::int32_t id, std::int32_t metadataId);
    NrbfBuilder& string(std::int32_t id, std::string_view text);
    NrbfBuilder& ref(std::int32_t id);
    NrbfBuilder& null();
    NrbfBuilder& nulls(std::int32_t count);  // ObjectNullMultiple
    NrbfBuilder& classArray(std::int32_t id, std::int32_t length, std::string_view element, std::int32_t library);
    NrbfBuilder& end();

    Bytes bytes;
};

}  // namespace savetest
