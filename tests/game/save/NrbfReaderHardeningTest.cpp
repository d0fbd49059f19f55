// Damaged, truncated, hostile and foreign files: each is refused with a reason
// and the offset of the fault, never read half-way.
#include <gtest/gtest.h>

#include <functional>

#include "SaveTestSupport.h"
#include "game/save/RecordSchema.h"

using namespace savetest;
using namespace std::string_literals;

namespace {

// Four bytes, lowest first: le(10) gives 0A 00 00 00 and le(-1) gives FF FF FF FF. The shift is
// done on the unsigned value so that negative ids come out as their plain two's complement bytes.
std::string le(std::int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i));
    return s;
}
// One length byte, then the text: "Key" becomes 03 4B 65 79. This holds up to 127 bytes; the
// format stores a length in groups of seven bits, and a set high bit would announce another group.
std::string lp(std::string_view s) { return static_cast<char>(s.size()) + std::string(s); }
// A record kind byte followed by an id, so rec('\x06', 11) is 06 0B 00 00 00. For kind 09 the id
// is that of the object referred to, not one of the record's own.
std::string rec(char code, std::int32_t id) { return code + le(id); }

// Ids as the writer hands them out: root 1, game library 2, lists 3 and 4,
// arrays 5 and 6, objects 7 and 8, item 9, engine library 10, then strings 11,
// 12, rotation -13, strings 14, 15, rotation -16, string 17.
Bytes baseFile() {
    // The mutations below search for byte patterns of this record, so changing a value here can
    // break them. Key ends in w = 1 followed by the bools 01 00, while Door has 00 01 there; the
    // "bool of 2" row relies on that difference to hit Key.
    game::SaveData s;
    s.objects.push_back({"Key", "Key 5 0", {0, 0, 0, 1}, true, false});
    s.objects.push_back({"Door", "Door 7 1", {0.5f, -0.5f, 0.25f, 1}, false, true});
    s.inventoryObjects.push_back({"Lamp"});
    return write(s);
}

// One way to damage the base file. The mutation takes its own copy of the bytes and returns the
// damaged file, so rows cannot affect one another.
struct Hostile {
    const char* name;
    std::function<Bytes(Bytes)> mutate;
    const char* reason;  // part of the reason given
};

// Both strings are captured by value: the mutation runs long after the table is built, when the
// temporaries passed in here are gone.
std::function<Bytes(Bytes)> replacing(std::string from, std::string to) {
    return [from, to](Bytes b) { return replaceOnce(std::move(b), from, to); };
}

// These fragments must stay above kHostile, whose rows read them while it is being initialised;
// within one source file that happens in order of definition. Object 7 carries the full class
// record, and object 8 points back to it through a kind 01 record, which is why the metadata row
// looks for 8 followed by 7.
const std::string kObjectRecord = rec('\x05', 7) + lp("ObjectData");
// The class name followed directly by library id 10 occurs in the member types of ObjectData. The
// rotation's own class record has a member count after the name, so it does not match. The two
// bytes that come next are the types of the two bools.
const std::string kQuaternionType = lp(game::schema::kQuaternion) + le(10);
const std::string kObjectSlots = rec('\x09', 7) + rec('\x09', 8);
// Array 5 up to its rank: a zero byte for a plain array, then rank 1. The length, 4 in the base
// file, comes next, and rows append it when they need to change it.
const std::string kObjectArray = rec('\x07', 5) + '\x00' + le(1);

// Most rows change a single field, so that the reason can be tied to it. The base list has size 2
// over an array of 4: two references, then a run of 2 nulls. Size 5 therefore exceeds the room,
// size 3 reaches a null, and a run of 3 would need five slots. Literals that contain a zero byte
// carry the s suffix, since a plain literal would end at that byte when turned into a string.
const Hostile kHostile[] = {
    {"empty file", [](Bytes) { return Bytes{}; }, "ends in the middle of a record"},
    {"trailing byte", [](Bytes b) { b.push_back(0); return b; }, "1 bytes follow the end record"},
    {"no end record", [](Bytes b) { b.pop_back(); return b; }, "ends in the middle of a record"},
    {"no header", [](Bytes b) { b[0] = 0x05; return b; }, "does not start with a serialization header"},
    {"format 2.0", replacing(le(-1) + le(1) + le(0), le(-1) + le(2) + le(0)), "format version 2.0"},
    {"root id 0", replacing(rec('\x00', 1) + le(-1), rec('\x00', 0) + le(-1)), "root id 0 is not positive"},
    {"root not a save record", replacing(rec('\x00', 1) + le(-1), rec('\x00', 3) + le(-1)),
     "root object is a list of ObjectData"},
    {"method call record", [](Bytes b) { b.back() = 0x15; b.push_back(0x0b); return b; },
     "record kind 0x15 is not allowed"},
    {"object boxed as a primitive", [](Bytes b) { b.back() = 0x08; b.push_back(0x0b); return b; },
     "record kind 0x08 is not allowed"},
    {"foreign class", replacing(kObjectRecord, rec('\x05', 7) + lp("System.Diagnostics.Process")),
     "class \"System.Diagnostics.Process\" is not a save record class"},
    {"member missing", replacing(kObjectRecord + le(5), kObjectRecord + le(4)), "has 4 members, not 5"},
    {"member unknown", replacing(lp("collider"), lp("collidor")), "unexpected member \"collidor\""},
    {"member typed wrong", replacing(kQuaternionType + "\x01\x01", kQuaternionType + "\x08\x01"),
     "member active has the wrong type"},
    {"library used before defined", replacing(kQuaternionType, lp(game::schema::kQuaternion) + le(99)),
     "library 99 is used before it is defined"},
    {"library id twice", replacing(rec('\x0c', 10), rec('\x0c', 2)), "library id 2 appears twice"},
    {"bool of 2", replacing(le(0x3f800000) + "\x01\x00"s, le(0x3f800000) + "\x02\x00"s), "a bool holds 0x02"},
    {"dangling reference", replacing(kObjectSlots, rec('\x09', 99) + rec('\x09', 8)),
     "reference to object 99, which the file does not hold"},
    {"id twice", replacing(rec('\x06', 12), rec('\x06', 11)), "object id 11 appears twice"},
    {"reference of the wrong kind", replacing(rec('\x09', 3) + rec('\x09', 4), rec('\x09', 4) + rec('\x09', 4)),
     "reference to a list of InventoryData where a list of ObjectData belongs"},
    {"object shared", replacing(kObjectSlots, rec('\x09', 7) + rec('\x09', 7)), "referred to more than once"},
    {"metadata of nothing", replacing(rec('\x01', 8) + le(7), rec('\x01', 8) + le(99)),
     "metadata id 99 names no earlier class record"},
    {"rotation by reference", replacing(rec('\x05', -13), rec('\x09', 11)),
     "record kind 0x09 is not allowed for a rotation"},
    {"size past capacity", replacing(rec('\x09', 5) + le(2) + le(2), rec('\x09', 5) + le(5) + le(2)),
     "claims 5 elements but holds room for 4"},
    {"negative size", replacing(rec('\x09', 5) + le(2) + le(2), rec('\x09', 5) + le(-1) + le(2)),
     "size of -1"},
    {"null inside the count", replacing(rec('\x09', 5) + le(2) + le(2), rec('\x09', 5) + le(3) + le(2)),
     "element 2 of a list is null"},
    {"null run past the end", replacing(rec('\x09', 8) + "\x0d\x02", rec('\x09', 8) + "\x0d\x03"),
     "run of 3 nulls does not fit"},
    {"empty null run", replacing(rec('\x09', 8) + "\x0d\x02", rec('\x09', 8) + "\x0d\x00"s), "run of 0 nulls"},
    {"array too long", replacing(kObjectArray + le(4), kObjectArray + le(0x7fffffff)),
     "array length of 2147483647 is out of range"},
    {"array with offsets", replacing(kObjectArray, rec('\x07', 5) + '\x03' + le(1)), "not a plain array"},
    {"array of rank 2", replacing(kObjectArray, rec('\x07', 5) + '\x00' + le(2)), "rank 2"},
    {"array of a foreign class", replacing("\x04" + lp("ObjectData"), "\x04" + lp("ObjectDbta")),
     "\"ObjectDbta\" is not a save record array"},
    {"string of 2 GiB", replacing(rec('\x06', 11) + lp("Key"), rec('\x06', 11) + "\xff\xff\xff\xff\x07Key"),
     "2147483647 bytes long, more than 65536"},
    {"length of six groups", replacing(rec('\x06', 11) + lp("Key"), rec('\x06', 11) + "\xff\xff\xff\xff\x7fKey"),
     "length of a string is out of range"},
    {"string not UTF-8", replacing(lp("Key"), "\x03K\xc0y"), "a string is not UTF-8 text"},
    {"string past the end", [](Bytes b) { return replaceOnce(b, lp("Lamp") + "\x0b", "\x7fLamp\x0b"); },
     "ends in the middle of a record"},
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in failures; without
// it the struct would be printed as raw bytes.
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

// The parameterised cases run as suite Hostile/ReaderRefuses, so the plain tests below can use the
// name ReaderRefuses without clashing over the fixture class.
class ReaderRefuses : public testing::TestWithParam<Hostile> {};

TEST_P(ReaderRefuses, WithReasonAndOffset) {
    const Bytes file = GetParam().mutate(baseFile());
    const auto result = read(file);
    const auto* error = std::get_if<game::NrbfError>(&result);
    // A fatal check, because the lines after it dereference the pointer.
    ASSERT_NE(error, nullptr) << "read as " << dump(result);
    EXPECT_NE(error->reason.find(GetParam().reason), std::string::npos) << error->reason;
    // An offset equal to the size is allowed: it is the position just past the last byte, where a
    // file that ends too soon fails. For the empty file it has to be 0.
    EXPECT_LE(error->offset, file.size());
}

// Test names may hold letters, digits and underscores, so "format 2.0" becomes format_2_0. Two
// rows whose names differ only in punctuation would collide. The cast to unsigned char keeps
// isalnum defined for negative chars.
INSTANTIATE_TEST_SUITE_P(Hostile, ReaderRefuses, testing::ValuesIn(kHostile), [](const auto& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(ReaderRefuses, OffsetPointsAtTheFault) {
    const Bytes base = baseFile();
    Bytes trailing = base;
    trailing.push_back(0);
    // The added byte sits at index base.size(), so the fault is the byte itself and not the new
    // end of the file.
    EXPECT_EQ(std::get<game::NrbfError>(read(trailing)).offset, base.size());

    const Bytes badBool = replaceOnce(base, le(0x3f800000) + "\x01\x00"s, le(0x3f800000) + "\x02\x00"s);
    const std::string_view text(reinterpret_cast<const char*>(badBool.data()), badBool.size());
    // The pattern starts at the four bytes of w, so adding 4 lands on the bad bool. The view is
    // built with an explicit length because the file is full of zero bytes.
    EXPECT_EQ(std::get<game::NrbfError>(read(badBool)).offset, text.find(le(0x3f800000) + "\x02"s) + 4);
}

// The root id may name any record with an id; only the two record classes are
// roots. Files with fewer class records than strings or arrays, so a root taken
// for a class record would be looked up past the end of the file's objects.
TEST(ReaderRefuses, ARootThatIsAStringOrAnArray) {
    using M = NrbfBuilder::Member;
    const std::string game = "Emberquay, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    NrbfBuilder stringRoot;
    // Root id 4 is the string "Key 5 0" written below, although object 1 would be a proper
    // ObjectData.
    stringRoot.header(4).library(2, game).library(9, "EmberquayEngine");
    stringRoot.classRecord(1, "ObjectData",
                           {M{"name", 1}, M{"id", 1}, M{"rotation", 4, 0, std::string(game::schema::kQuaternion), 9},
                            M{"active", 0, 1}, M{"collider", 0, 1}},
                           2);
    // Values follow in the order of the members declared above: strings 3 and 4 for name and id,
    // then the nested rotation with its four floats, then one byte for each bool.
    stringRoot.string(3, "Key").string(4, "Key 5 0");
    stringRoot.classRecord(-5, game::schema::kQuaternion, {M{"x", 0, 11}, M{"y", 0, 11}, M{"z", 0, 11}, M{"w", 0, 11}},
                           9);
    stringRoot.f32(0).f32(0).f32(0).f32(1).u8(1).u8(0).end();
    NrbfBuilder arrayRoot;
    // This file has no class record at all: root id 5 is an array with a single slot, filled by
    // the null.
    arrayRoot.header(5).library(2, game).classArray(5, 1, "ObjectData", 2).null().end();

    const std::pair<const char*, Bytes> files[] = {{"the root object is a string, not a save record", stringRoot.bytes},
                                                   {"the root object is a ObjectData array, not a save record",
                                                    arrayRoot.bytes}};
    for (const auto& [reason, file] : files) {
        SCOPED_TRACE(reason);
        const auto result = read(file);
        ASSERT_TRUE(std::holds_alternative<game::NrbfError>(result)) << dump(result);
        // The whole reason is compared here, where the table above settles for a part of it.
        EXPECT_EQ(std::get<game::NrbfError>(result).reason, reason);
    }
}

// Sparse numberings take another path to their ids than dense ones.
TEST(ReaderRefuses, IdTwiceInASparseNumbering) {
    // String 888 takes over id 300, which another object in this file already has. Ids this far
    // apart in a small file are what makes the numbering sparse.
    const Bytes file = replaceOnce(oddOrderFile(), rec('\x06', 888), rec('\x06', 300));
    const auto result = read(file);
    ASSERT_TRUE(std::holds_alternative<game::NrbfError>(result));
    EXPECT_EQ(std::get<game::NrbfError>(result).reason, "object id 300 appears twice");
}

TEST(ReaderRefuses, EveryTruncation) {
    for (const Bytes& file : {baseFile(), write(game::ScriptData{}), oddOrderFile()}) {
        // n stops one short of the full size, so the intact file is not among the cases. Even the
        // longest cut, which loses just the last byte, must be refused, and the offset may not
        // point beyond the n bytes given.
        for (std::size_t n = 0; n < file.size(); ++n) {
            const auto result = read(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n)));
            const auto* error = std::get_if<game::NrbfError>(&result);
            ASSERT_NE(error, nullptr) << "a file cut to " << n << " bytes was read";
            EXPECT_LE(error->offset, n);
        }
    }
}

TEST(ReaderRefuses, FilesLargerThanAnySave) {
    Bytes huge = baseFile();
    // The padding is zeros after a valid file, which would also be refused as trailing bytes.
    // Checking the reason shows that the size limit is what stopped it.
    huge.resize(game::schema::kMaxFileBytes + 1);
    EXPECT_NE(std::get<game::NrbfError>(read(huge)).reason.find("larger than"), std::string::npos);
}

// A string may be shared, but spelling it out at every use must stay within
// what the file's size can back: 300 references to one 60 000-byte name.
TEST(ReaderRefuses, SharedStringsThatWouldBlowUpTheRecord) {
    // Spelled out, 300 names of 60 000 bytes come to 18 000 000 bytes, from a file of under 70
    // 000.
    constexpr int kItems = 300;
    game::SaveData s;
    s.inventoryObjects.push_back({std::string(60000, 'a')});
    for (int i = 1; i < kItems; ++i) s.inventoryObjects.push_back({"b"});
    Bytes file = write(s);
    // Item strings follow root, library, lists, arrays and the items: ids from 7 + kItems.
    const std::int32_t first = 7 + kItems;
    // Item i has string id first + i, and the long name is 307 itself, so the loop starts at 1 and
    // covers 308 to 606. Each string record of seven bytes (06, id, 01, 'b') gives way to a
    // five-byte reference to 307.
    for (int i = 1; i < kItems; ++i) file = replaceOnce(file, rec('\x06', first + i) + lp("b"), rec('\x09', first));
    ASSERT_LT(file.size(), 70000u);

    const auto result = read(file);
    const auto* error = std::get_if<game::NrbfError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->reason.find("strings of the record add up"), std::string::npos) << error->reason;

    // A few shared uses, as the standard formatter writes for one string instance, are fine.
    EXPECT_EQ(dump(read(readFile(EQ_SOURCE_DIR "/tests/game/save/fixtures/peer/repeated-strings.save"))),
              readText(EQ_SOURCE_DIR "/tests/game/save/fixtures/peer/repeated-strings.txt"));
}

}  // namespace
