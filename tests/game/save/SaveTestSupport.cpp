/*
 * Builds save records and save files for the tests, turns records into comparable text, and runs
 * external programs. The read and write helpers go through the game's BinaryFormatter, while
 * NrbfBuilder emits the format byte by byte, so a reader can be tested on input the game's writer
 * didn't produce. sampleRecords feeds round trips, and oddOrderFile and oddOrderRecord are two
 * views of the same data that must be changed together. TempDataFolder redirects the application's
 * persistent data path for as long as it lives.
 */
#include "SaveTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/App.h"
#include "engine/BitCast.h"
#include "game/save/BinaryFormatter.h"
#include "game/save/RecordSchema.h"

// POSIX leaves it to the program to declare this. It is passed on so that a child process gets the
// same environment as the test.
extern char** environ;

namespace savetest {
namespace {

// "Key" becomes s:4b6579. The prefix keeps an empty string visible as a field of its own. The loop
// reads unsigned chars because a negative char would be sign-extended and print as more than two
// digits.
std::string hex(std::string_view s) {
    std::string out = "s:";
    char b[3];
    for (unsigned char c : s) {
        std::snprintf(b, sizeof b, "%02x", c);
        out += b;
    }
    return out;
}

// Formats the bits and not the value, so 1.0f becomes 3f800000, -0 differs from 0, and NaNs with
// different payloads stay distinct.
std::string hex(float f) {
    char b[9];
    std::snprintf(b, sizeof b, "%08x", eng::bitCast<std::uint32_t>(f));
    return b;
}

}  // namespace

std::string dump(const game::LoadedRecord& record) {
    std::ostringstream out;
    if (const auto* save = std::get_if<game::SaveData>(&record)) {
        out << "SaveData\nobjects " << save->objects.size() << '\n';
        for (const game::ObjectData& o : save->objects) {
            out << "object " << hex(o.name) << ' ' << hex(o.id) << ' ' << hex(o.rotation.x) << ' '
                << hex(o.rotation.y) << ' ' << hex(o.rotation.z) << ' ' << hex(o.rotation.w) << ' '
                << int(o.active) << ' ' << int(o.collider) << '\n';
        }
        out << "inventory " << save->inventoryObjects.size() << '\n';
        for (const game::InventoryData& i : save->inventoryObjects) out << "item " << hex(i.name) << '\n';
    } else {
        const auto& script = std::get<game::ScriptData>(record);
        out << "ScriptData\n";
        // Names and order come from the schema table, so a member added there appears in the dump
        // without a change here. m.field is a pointer to member, applied to script by the .*
        // operator.
        for (const auto& m : game::schema::kScriptDataMembers) out << m.name << ' ' << script.*m.field << '\n';
    }
    return out.str();
}

std::string dump(const game::NrbfReader::Result& result) {
    if (const auto* error = std::get_if<game::NrbfError>(&result))
        return "ERROR " + error->reason + " at " + std::to_string(error->offset);
    return dump(std::get<game::LoadedRecord>(result));
}

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A non-fatal check, because ASSERT can't be used in a function that returns a value. A file
    // that can't be opened fails the test and yields no bytes.
    EXPECT_TRUE(in) << path;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The flush pushes buffered bytes out, so a write error is reported here and not lost when the
    // stream is destroyed. A failed ASSERT returns from this helper only; the caller carries on.
    ASSERT_TRUE(out.flush()) << path;
}

std::string readText(const std::filesystem::path& path) {
    const Bytes b = readFile(path);
    return std::string(b.begin(), b.end());
}

Bytes write(const game::LoadedRecord& record) {
    // The visitor passes the concrete record type on to serialize, so one helper covers both
    // record classes.
    return std::visit([](const auto& r) { return game::BinaryFormatter().serialize(r); }, record);
}

game::NrbfReader::Result read(const Bytes& bytes) { return game::BinaryFormatter().deserialize(bytes); }

Bytes replaceOnce(Bytes bytes, std::string_view from, std::string_view to) {
    // This view points into bytes, so both searches must finish before the erase below changes the
    // buffer.
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t at = all.find(from);
    EXPECT_NE(at, std::string_view::npos) << "pattern not found";
    if (at == std::string_view::npos) return bytes;
    // Searching from at + 1, not from the end of the match, also catches a second occurrence that
    // overlaps the first.
    EXPECT_EQ(all.find(from, at + 1), std::string_view::npos) << "pattern found twice";
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                bytes.begin() + static_cast<std::ptrdiff_t>(at + from.size()));
    // The replacement may be longer or shorter than the original. Length prefixes in the file are
    // not adjusted, so a caller that changes a string's length must include its prefix in the
    // pattern.
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), to.begin(), to.end());
    return bytes;
}

float floatBits(std::uint32_t bits) { return eng::bitCast<float>(bits); }

game::SaveData sampleSave(int objects, int items) {
    game::SaveData s;
    for (int i = 0; i < objects; ++i) {
        const std::string name = "Object " + std::to_string(i);
        // Values depend only on i, so every call gives the same record. For i = 2 the id is
        // "Object 2 20000062": 2000006 followed by 2. The LL keeps the product in 64 bits. Objects
        // 0 to 3 cover all four pairs of active and collider: both, neither, active only, collider
        // only.
        s.objects.push_back({name, name + " " + std::to_string(1000003LL * i % 2147483647) + std::to_string(i),
                             eng::Quat{0.125f * float(i), -0.5f, 1.0f / float(i + 3), 0.75f}, i % 2 == 0,
                             i % 3 == 0});
    }
    for (int i = 0; i < items; ++i) s.inventoryObjects.push_back({"Item " + std::to_string(i)});
    return s;
}

std::vector<std::pair<std::string, game::LoadedRecord>> sampleRecords() {
    std::vector<std::pair<std::string, game::LoadedRecord>> records;
    records.emplace_back("empty", game::SaveData{});
    records.emplace_back("typical", sampleSave(12, 5));
    records.emplace_back("benchmark", sampleSave(200, 8));
    records.emplace_back("nulls-255", sampleSave(1, 257));
    records.emplace_back("nulls-256", sampleSave(0, 256));

    game::SaveData text;
    // 20000 bytes need a three-byte length prefix, as 7 bits per byte reach only 16383 with two.
    // The id mixes characters of one to four UTF-8 bytes.
    text.objects.push_back({std::string(20000, 'x'), "ключ 🔑 é€ 鍵", {1, 2, 3, 4}, true, false});
    text.objects.push_back({"", "", {}, false, false});
    text.inventoryObjects.push_back({std::string(200, 'y')});  // a two-byte length
    text.inventoryObjects.push_back({"Schlüssel"});
    records.emplace_back("strings", text);

    game::SaveData floats;
    // Given as bits because literals can't reliably express them: negative zero, a NaN with a
    // payload, negative infinity and the smallest subnormal. The next object adds the largest
    // finite value, positive infinity and another NaN, with 1.0 as a plain neighbour.
    floats.objects.push_back({"a", "b", {floatBits(0x80000000), floatBits(0x7fc00001), floatBits(0xff800000),
                                         floatBits(0x00000001)}, true, true});
    floats.objects.push_back({"c", "d", {floatBits(0x7f7fffff), floatBits(0x7f800000), floatBits(0xffc12345),
                                         floatBits(0x3f800000)}, false, true});
    records.emplace_back("special-floats", floats);

    game::ScriptData script;
    std::int32_t value = -6;
    // Members get -6000, -5000 and so on in table order. Each value is different, so two swapped
    // members can't go unnoticed. The two lines below then put the integer extremes into
    // chapterOpen and reviewDone.
    for (const auto& m : game::schema::kScriptDataMembers) script.*m.field = value++ * 1000;
    script.chapterOpen = INT32_MAX;
    script.reviewDone = INT32_MIN;
    records.emplace_back("script", script);
    records.emplace_back("script-zero", game::ScriptData{});
    return records;
}

Bytes oddOrderFile() {
    using M = NrbfBuilder::Member;
    // Far from the others; not near 2^31 - 1, where the standard formatter itself
    // fails, nor so high that it sizes its tables by it.
    constexpr std::int32_t kHighId = 9000017;
    const std::string game = "Emberquay, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
    const std::string list = "System.Collections.Generic.List`1[[";
    NrbfBuilder b;
    b.header(1000);
    b.library(7, game);
    // Arrays before the lists that hold them; one null alone, a long run of nulls.
    b.classArray(60, 300, "InventoryData", 7).ref(501).ref(502).nulls(298);
    // The array's order decides the list's order: object 400 comes first although its record is
    // written after kHighId's. Two references and one null fill the three slots.
    b.classArray(50, 3, "ObjectData", 7).ref(400).ref(kHighId).null();
    // The engine's library just before the first record that names it.
    b.library(9, "EmberquayEngine, Version=5.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Member values must follow in the order declared here, so the next lines write collider,
    // active, rotation, id and name.
    b.classRecord(kHighId, "ObjectData",
                  {M{"collider", 0, 1}, M{"active", 0, 1}, M{"rotation", 4, 0, "EmberquayEngine.Quaternion", 9},
                   M{"id", 1}, M{"name", 1}},
                  7);
    // Collider on, active off.
    b.u8(1).u8(0);
    // The rotation is written in place as a nested record with its own id, -5. Its members run
    // from w to x, so the floats 4, 3, 2, 1 below mean x = 1, y = 2, z = 3, w = 4.
    b.classRecord(-5, "EmberquayEngine.Quaternion", {M{"w", 0, 11}, M{"z", 0, 11}, M{"y", 0, 11}, M{"x", 0, 11}}, 9);
    b.f32(4).f32(3).f32(2).f32(1);
    b.string(300, "second").string(301, "Lamp");
    // Metadata reused, also from the inline value's negative id; a reference to a
    // string that comes later.
    b.classWithId(400, kHighId).u8(0).u8(1).classWithId(-7, -5).f32(-1).f32(-0.5f).f32(0.25f).f32(0.5f);
    // The id shares string 301, already used as the other object's name. The name points to string
    // 888, which is only defined further down inside record 501.
    b.ref(301).ref(888);
    b.classRecord(1000, "SaveData",
                  {M{"inventoryObjects", 3, 0, list + "InventoryData, " + game + "]]"},
                   M{"objects", 3, 0, list + "ObjectData, " + game + "]]"}},
                  7);
    // References follow the reversed member order above: 20 is the inventory list and 10 the
    // object list.
    b.ref(20).ref(10);
    b.classRecord(10, list + "ObjectData, " + game + "]]",
                  {M{"_version", 0, 8}, M{"_size", 0, 8}, M{"_items", 4, 0, "ObjectData[]", 7}}, 0);
    // _version 9, _size 2, _items array 50. The array has three slots, so the size is what limits
    // the list to two objects.
    b.i32(9).i32(2).ref(50);
    b.classRecord(20, list + "InventoryData, " + game + "]]",
                  {M{"_size", 0, 8}, M{"_items", 4, 0, "InventoryData[]", 7}, M{"_version", 0, 8}}, 0);
    // This list declares its members in another order than the one before: size 2, items in array
    // 60, version 0. The array's 298 trailing nulls lie beyond the size.
    b.i32(2).ref(60).i32(0);
    b.classRecord(501, "InventoryData", {M{"name", 1}}, 7).string(888, "Key");
    // Reuses the member layout of record 501, so only the name follows, as a reference to the
    // string "second".
    b.classWithId(502, 501).ref(300);
    b.end();
    return b.bytes;
}

// The contents of oddOrderFile in normal order. The first object is record 400, with its rotation
// read back from w, z, y, x; the second is record kHighId.
game::SaveData oddOrderRecord() {
    game::SaveData s;
    s.objects.push_back({"Key", "Lamp", {0.5f, 0.25f, -0.5f, -1}, true, false});
    s.objects.push_back({"Lamp", "second", {1, 2, 3, 4}, false, true});
    s.inventoryObjects = {{"Key"}, {"second"}};
    return s;
}

// argv must start with the path of the program, since posix_spawn doesn't search PATH. The call
// blocks until the child ends. If the child can't be started, the test fails and exitCode stays
// -1.
ProgramRun runProgram(const std::vector<std::string>& argv) {
    // The process id plus a random number keeps test processes that run side by side from sharing
    // output files.
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("eq-run-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(std::random_device()()));
    // Output goes to files and not pipes, so a child that prints a lot can't block on a full pipe
    // while this process waits for it to end.
    const std::string outPath = base.string() + ".out", errPath = base.string() + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> args;
    // These pointers borrow from argv, which outlives the spawn call. The array itself must end
    // with a null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    ProgramRun run;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "could not start " << argv[0];
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and is reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readText(outPath);
    run.err = readText(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

// The old path is saved before the new one is set, so the destructor can put it back.
TempDataFolder::TempDataFolder() : previous_(eng::app::persistentDataPath()) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("eq-save-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    eng::app::setPersistentDataPath(path_);
}

TempDataFolder::~TempDataFolder() {
    eng::app::setPersistentDataPath(previous_);
    // The error_code overload doesn't throw on a file system error, which matters in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

NrbfBuilder& NrbfBuilder::u8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
}
NrbfBuilder& NrbfBuilder::i32(std::int32_t v) {
    // Lowest byte first, so -5 becomes fb ff ff ff. The cast to unsigned makes the shifts well
    // defined for negative values.
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
}
NrbfBuilder& NrbfBuilder::f32(float v) { return i32(eng::bitCast<std::int32_t>(v)); }
// Writes the byte length, 7 bits at a time from the low end, with the top bit set while more
// follow: 200 becomes c8 01. The do loop runs at least once, so an empty string still gets its
// zero length byte.
NrbfBuilder& NrbfBuilder::lps(std::string_view s) {
    std::size_t n = s.size();
    do {
        u8(static_cast<std::uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
        n >>= 7;
    } while (n);
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
}
NrbfBuilder& NrbfBuilder::header(std::int32_t rootId) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
NrbfBuilder& NrbfBuilder::library(std::int32_t id, std::string_view name) { return u8(0x0C).i32(id).lps(name); }
// Writes only the description of the class; the caller appends the member values in the same
// order. The format wants all names, then all types, then the extra type details, hence three
// loops.
NrbfBuilder& NrbfBuilder::classRecord(std::int32_t id, std::string_view name, const std::vector<Member>& members,
                                      std::int32_t library) {
    u8(library ? 0x05 : 0x04).i32(id).lps(name).i32(static_cast<std::int32_t>(members.size()));
    for (const Member& m : members) lps(m.name);
    for (const Member& m : members) u8(m.binaryType);
    for (const Member& m : members) {
        if (m.binaryType == 0) u8(m.primitive);
        if (m.binaryType == 3) lps(m.className);
        if (m.binaryType == 4) lps(m.className).i32(m.library);
    }
    // Only record type 5 ends with a library id; for type 4, chosen when library is 0, the field
    // must be absent.
    return library ? i32(library) : *this;
}
NrbfBuilder& NrbfBuilder::classWithId(std::int32_t id, std::int32_t metadataId) {
    return u8(0x01).i32(id).i32(metadataId);
}
NrbfBuilder& NrbfBuilder::string(std::int32_t id, std::string_view text) { return u8(0x06).i32(id).lps(text); }
NrbfBuilder& NrbfBuilder::ref(std::int32_t id) { return u8(0x09).i32(id); }
NrbfBuilder& NrbfBuilder::null() { return u8(0x0A); }
NrbfBuilder& NrbfBuilder::nulls(std::int32_t count) { return u8(0x0E).i32(count); }
// Writes the header of a one-dimensional array. The caller must then append references and nulls
// that cover exactly length slots.
NrbfBuilder& NrbfBuilder::classArray(std::int32_t id, std::int32_t length, std::string_view element,
                                     std::int32_t library) {
    return u8(0x07).i32(id).u8(0).i32(1).i32(length).u8(4).lps(element).i32(library);
}
NrbfBuilder& NrbfBuilder::end() { return u8(0x0B); }

}  // namespace savetest
