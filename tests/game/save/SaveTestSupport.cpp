#include "SaveTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/App.h"
#include "game/save/BinaryFormatter.h"
#include "game/save/RecordSchema.h"

namespace savetest {
namespace {

std::string hex(std::string_view s) {
    std::string out = "s:";
    char b[3];
    for (unsigned char c : s) {
        std::snprintf(b, sizeof b, "%02x", c);
        out += b;
    }
    return out;
}

std::string hex(float f) {
    char b[9];
    std::snprintf(b, sizeof b, "%08x", std::bit_cast<std::uint32_t>(f));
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
    EXPECT_TRUE(in) << path;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.flush()) << path;
}

std::string readText(const std::filesystem::path& path) {
    const Bytes b = readFile(path);
    return std::string(b.begin(), b.end());
}

Bytes write(const game::LoadedRecord& record) {
    return std::visit([](const auto& r) { return game::BinaryFormatter().serialize(r); }, record);
}

game::NrbfReader::Result read(const Bytes& bytes) { return game::BinaryFormatter().deserialize(bytes); }

Bytes replaceOnce(Bytes bytes, std::string_view from, std::string_view to) {
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t at = all.find(from);
    EXPECT_NE(at, std::string_view::npos) << "pattern not found";
    if (at == std::string_view::npos) return bytes;
    EXPECT_EQ(all.find(from, at + 1), std::string_view::npos) << "pattern found twice";
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                bytes.begin() + static_cast<std::ptrdiff_t>(at + from.size()));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), to.begin(), to.end());
    return bytes;
}

float floatBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

game::SaveData sampleSave(int objects, int items) {
    game::SaveData s;
    for (int i = 0; i < objects; ++i) {
        const std::string name = "Object " + std::to_string(i);
        s.objects.push_back({name, name + " " + std::to_string(1000003LL * i % 2147483647) + std::to_string(i),
                             eng::Quat{0.125f * float(i), -0.5f, 1.0f / float(i + 3), 0.75f}, i % 2 == 0,
                             i % 3 == 0});
    }
    for (int i = 0; i < items; ++i) s.inventoryObjects.push_back({"Item " + std::to_string(i)});
    return s;
}

TempDataFolder::TempDataFolder() : previous_(eng::app::persistentDataPath()) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("eq-save-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    eng::app::setPersistentDataPath(path_);
}

TempDataFolder::~TempDataFolder() {
    eng::app::setPersistentDataPath(previous_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

NrbfBuilder& NrbfBuilder::u8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
}
NrbfBuilder& NrbfBuilder::i32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
}
NrbfBuilder& NrbfBuilder::f32(float v) { return i32(std::bit_cast<std::int32_t>(v)); }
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
    return library ? i32(library) : *this;
}
NrbfBuilder& NrbfBuilder::classWithId(std::int32_t id, std::int32_t metadataId) {
    return u8(0x01).i32(id).i32(metadataId);
}
NrbfBuilder& NrbfBuilder::string(std::int32_t id, std::string_view text) { return u8(0x06).i32(id).lps(text); }
NrbfBuilder& NrbfBuilder::ref(std::int32_t id) { return u8(0x09).i32(id); }
NrbfBuilder& NrbfBuilder::null() { return u8(0x0A); }
NrbfBuilder& NrbfBuilder::nulls(std::int32_t count) { return u8(0x0E).i32(count); }
NrbfBuilder& NrbfBuilder::classArray(std::int32_t id, std::int32_t length, std::string_view element,
                                     std::int32_t library) {
    return u8(0x07).i32(id).u8(0).i32(1).i32(length).u8(4).lps(element).i32(library);
}
NrbfBuilder& NrbfBuilder::end() { return u8(0x0B); }

}  // namespace savetest
