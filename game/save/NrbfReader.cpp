/*
 * Turns the bytes of a save file into a SaveData or ScriptData, or into a reason and offset when
 * they break a rule. The parser first walks the records in file order, checks class metadata
 * against fixed tables and stores values in flat vectors, leaving references as ids. After the end
 * record it indexes the ids and checks the references, and only then builds the result from the
 * root. That order matters, because the building step follows ids without checking them again. A
 * broken rule throws a private Failure, which the public entry point turns into an error value.
 */
#include "game/save/NrbfReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BitCast.h"
#include "game/save/NrbfFormat.h"
#include "game/save/RecordSchema.h"
#include "game/save/Utf8.h"

namespace game {
namespace {

using nrbf::BinaryType;
using nrbf::Primitive;
using nrbf::Record;

// What a record holds, as far as the game's classes go.
enum class Kind : std::uint8_t {
    SaveData,
    ScriptData,
    ObjectList,
    InventoryList,
    ObjectArray,
    InventoryArray,
    ObjectData,
    InventoryData,
    Quaternion,
    String,
};

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::SaveData: return "SaveData";
        case Kind::ScriptData: return "ScriptData";
        case Kind::ObjectList: return "list of ObjectData";
        case Kind::InventoryList: return "list of InventoryData";
        case Kind::ObjectArray: return "ObjectData array";
        case Kind::InventoryArray: return "InventoryData array";
        case Kind::ObjectData: return "ObjectData";
        case Kind::InventoryData: return "InventoryData";
        case Kind::Quaternion: return "quaternion";
        case Kind::String: return "string";
    }
    return "?";
}

// The declared type of a member, which fixes its metadata and how its value is written.
enum class Field : std::uint8_t {
    Bool,
    Int32,
    Single,
    String,
    ObjectList,
    InventoryList,
    ObjectArray,
    InventoryArray,
    Quaternion,
};

struct FieldInfo {
    std::string_view name;
    Field type;
};

// The position of a field in this span is its index in Instance::values, so build() and
// listElements() depend on the order of the tables below.
struct ClassInfo {
    Kind kind;
    std::span<const FieldInfo> fields;
};

// Sizes the arrays in Layout and Instance, so no other class may have more fields than ScriptData.
// The 32-bit mask in classHeader() also limits a class to 32 fields.
constexpr std::size_t kMaxFields = schema::kScriptDataMembers.size();

constexpr FieldInfo kSaveDataFields[] = {
    {schema::kSaveDataMembers[0], Field::ObjectList},
    {schema::kSaveDataMembers[1], Field::InventoryList},
};
// listElements() takes field 0 as the item array and field 1 as the element count. Field 2 must be
// present and is read, but its value is not used.
constexpr FieldInfo kObjectListFields[] = {
    {schema::kListMembers[0], Field::ObjectArray},
    {schema::kListMembers[1], Field::Int32},
    {schema::kListMembers[2], Field::Int32},
};
constexpr FieldInfo kInventoryListFields[] = {
    {schema::kListMembers[0], Field::InventoryArray},
    {schema::kListMembers[1], Field::Int32},
    {schema::kListMembers[2], Field::Int32},
};
// build() reads these by position: 0 and 1 are text, 3 and 4 are flags. Field 2 goes to
// Instance::rotation, so values[2] stays 0 for an object.
constexpr FieldInfo kObjectDataFields[] = {
    {schema::kObjectDataMembers[0], Field::String}, {schema::kObjectDataMembers[1], Field::String},
    {schema::kObjectDataMembers[2], Field::Quaternion}, {schema::kObjectDataMembers[3], Field::Bool},
    {schema::kObjectDataMembers[4], Field::Bool},
};
constexpr FieldInfo kInventoryDataFields[] = {{schema::kInventoryDataMembers[0], Field::String}};
// Keeps the order of schema::kScriptDataMembers, so build() can copy value f straight into member
// f.
constexpr auto kScriptDataFields = [] {
    std::array<FieldInfo, kMaxFields> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = {schema::kScriptDataMembers[i].name, Field::Int32};
    return fields;
}();
constexpr auto kQuaternionFields = [] {
    const auto& names = QuaternionSerializationSurrogate::kMemberNames;
    std::array<FieldInfo, names.size()> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = {names[i], Field::Single};
    return fields;
}();

constexpr ClassInfo kSaveDataClass{Kind::SaveData, kSaveDataFields};
constexpr ClassInfo kScriptDataClass{Kind::ScriptData, kScriptDataFields};
constexpr ClassInfo kObjectListClass{Kind::ObjectList, kObjectListFields};
constexpr ClassInfo kInventoryListClass{Kind::InventoryList, kInventoryListFields};
constexpr ClassInfo kObjectDataClass{Kind::ObjectData, kObjectDataFields};
constexpr ClassInfo kInventoryDataClass{Kind::InventoryData, kInventoryDataFields};
constexpr ClassInfo kQuaternionClass{Kind::Quaternion, kQuaternionFields};

// The whitelist: game classes come with a library, the runtime's lists without.
const ClassInfo* findClass(std::string_view name, bool systemClass) {
    // A game class name in a system record is refused, and so is a list name in a record that
    // carries a library.
    if (systemClass) {
        if (schema::isListOf(name, schema::kObjectData)) return &kObjectListClass;
        if (schema::isListOf(name, schema::kInventoryData)) return &kInventoryListClass;
        return nullptr;
    }
    if (name == schema::kSaveData) return &kSaveDataClass;
    if (name == schema::kScriptData) return &kScriptDataClass;
    if (name == schema::kObjectData) return &kObjectDataClass;
    if (name == schema::kInventoryData) return &kInventoryDataClass;
    if (name == schema::kQuaternion) return &kQuaternionClass;
    return nullptr;
}

// A class record's metadata: which declared field each member, in file order, is.
struct Layout {
    const ClassInfo* info = nullptr;
    // If a file writes the inventory list of a SaveData before its object list, this begins {1,
    // 0}, and the first value read is stored in values[1].
    std::array<std::uint8_t, kMaxFields> fieldAt{};
};

// Member values of one class record, by declared field. References and string
// ids are kept as ids (0 for null) and resolved once the whole file is read.
struct Instance {
    std::array<std::int32_t, kMaxFields> values{};
    // Filled for ObjectData only, in the order of the surrogate's member names.
    std::array<float, 4> rotation{};
};

// The length counts nulls while slotCount counts stored references. An array of one reference and
// three nulls has length 4 and slotCount 1. Its slots lie side by side in slots_, since one array
// is read to its end before another begins.
struct ArrayRecord {
    std::int32_t length = 0;
    std::uint32_t firstSlot = 0;
    std::uint32_t slotCount = 0;
};

// A filled array slot; null slots are not stored, so a long run of nulls costs nothing.
struct Slot {
    std::int32_t index;
    std::int32_t ref;
};

// An object with a positive id, which references may name.
struct Entry {
    std::int32_t id;
    Kind kind;
    std::uint32_t index;  // into instances, arrays or strings, by kind
    std::size_t offset;
};

// Noted while reading and checked in resolve(), because a reference may name an object that comes
// later in the file.
struct Reference {
    std::int32_t id;
    Kind expected;
    std::size_t offset;
};

struct Failure {
    std::string reason;
    std::size_t offset;
};

std::string hexByte(std::uint8_t b) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", b);
    return text;
}

// Parses one file once: the cursor, the tables and the string budget are not reset. It keeps views
// into the input, so the bytes must outlive it.
class Parser {
public:
    // The budget limits the text copied into the result, counted at each use. A file of 1000 bytes
    // may yield 65536 + 4000 = 69536 bytes.
    Parser(std::span<const std::uint8_t> bytes, const QuaternionSerializationSurrogate& quaternion)
        : bytes_(bytes), quaternion_(quaternion), stringBudget_(64 * 1024 + 4 * bytes.size()) {}

    LoadedRecord run() {
        if (bytes_.size() > schema::kMaxFileBytes)
            fail("the file is larger than " + std::to_string(schema::kMaxFileBytes) + " bytes", 0);
        header();
        // Ends only at the end record. Each call consumes at least one byte or throws, so a file
        // without an end record runs into the check in need() instead of looping.
        while (!topLevelRecord()) {
        }
        resolve();
        return build();
    }

private:
    // Being noreturn, it lets array() leave its two kinds unset on the branch that refuses the
    // element class.
    [[noreturn]] void fail(std::string reason, std::size_t at) const { throw Failure{std::move(reason), at}; }

    // --- Bytes -------------------------------------------------------------

    void need(std::size_t n) const {
        // Subtracting cannot wrap, because pos_ never passes the end; adding n to pos_ could
        // overflow for a large n.
        if (bytes_.size() - pos_ < n) fail("the file ends in the middle of a record", pos_);
    }
    std::uint8_t u8() {
        need(1);
        return bytes_[pos_++];
    }
    std::uint8_t peek() const {
        need(1);
        return bytes_[pos_];
    }
    std::int32_t i32() {
        need(4);
        // Lowest byte first: 2A 01 00 00 gives 0x12A, which is 298. The bytes are joined as
        // unsigned values so that shifting into the top bit is well defined, and the sign appears
        // only in the final cast.
        const std::uint32_t v = std::uint32_t(bytes_[pos_]) | std::uint32_t(bytes_[pos_ + 1]) << 8 |
                                std::uint32_t(bytes_[pos_ + 2]) << 16 | std::uint32_t(bytes_[pos_ + 3]) << 24;
        pos_ += 4;
        return static_cast<std::int32_t>(v);
    }
    float f32() { return eng::bitCast<float>(i32()); }

    // Length-prefixed UTF-8, at most maxBytes long.
    std::string_view lps(std::size_t maxBytes, const char* what) {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        // Seven bits per byte, lowest group first, with the high bit set while more follow. AC 02
        // gives 0x2C + (2 << 7) = 300.
        for (int shift = 0;; shift += 7) {
            const std::uint8_t group = u8();
            // The fifth byte may add only three bits, which keeps the length within 31 bits. It
            // also rules out a continuation bit, so the loop ends here at the latest.
            if (shift == 28 && group > 0x07) fail(std::string("the length of ") + what + " is out of range", at);
            length |= std::uint32_t(group & 0x7F) << shift;
            if (!(group & 0x80)) break;
        }
        if (length > maxBytes)
            fail(std::string(what) + " is " + std::to_string(length) + " bytes long, more than " +
                     std::to_string(maxBytes),
                 at);
        need(length);
        // A view into the input, not a copy; text() makes the copy when the result is built.
        const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        if (!isValidUtf8(text)) fail(std::string(what) + " is not UTF-8 text", pos_);
        pos_ += length;
        return text;
    }

    // --- Records -------------------------------------------------------------

    void header() {
        if (u8() != static_cast<std::uint8_t>(Record::SerializationHeader))
            fail("the file does not start with a serialization header", 0);
        // The fields sit at fixed offsets: root id at 1, header id at 5, version at 9. They are
        // read before any is judged, so a truncated header is reported as truncated.
        rootId_ = i32();
        const std::int32_t headerId = i32();
        const std::int32_t major = i32();
        const std::int32_t minor = i32();
        if (rootId_ <= 0) fail("the root id " + std::to_string(rootId_) + " is not positive", 1);
        if (headerId != -1) fail("the header id is " + std::to_string(headerId) + ", not -1", 5);
        if (major != 1 || minor != 0)
            fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0", 9);
    }

    // Reads one record at the top level; true at the end record.
    bool topLevelRecord() {
        const std::size_t at = pos_;
        const std::uint8_t code = u8();
        switch (static_cast<Record>(code)) {
            case Record::BinaryLibrary: library(at); return false;
            case Record::ClassWithMembersAndTypes:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithId: topLevelClass(static_cast<Record>(code), at); return false;
            case Record::BinaryArray: array(at); return false;
            case Record::MessageEnd:
                // The end record must be the last byte of the file.
                if (pos_ != bytes_.size())
                    fail(std::to_string(bytes_.size() - pos_) + " bytes follow the end record", pos_);
                return true;
            // Strings, references and nulls also end up here: they are accepted only as member
            // values or, for references and nulls, as array slots.
            default: fail("record kind " + hexByte(code) + " is not allowed here", at);
        }
    }

    void library(std::size_t at) {
        const std::int32_t id = i32();
        if (id <= 0) fail("library id " + std::to_string(id) + " is not positive", at);
        lps(schema::kMaxNameBytes, "a library name");  // any assembly name is accepted
        if (!libraries_.insert(id).second) fail("library id " + std::to_string(id) + " appears twice", at);
    }

    // Library ids live in a set of their own, so one may equal an object id without a clash. The
    // definition must come earlier in the file than its use.
    void requireLibrary(std::size_t at) {
        const std::int32_t id = i32();
        if (!libraries_.contains(id)) fail("library " + std::to_string(id) + " is used before it is defined", at);
    }

    // The metadata of a class record, checked against the whitelist. Leaves
    // the cursor at the member values; returns the record's object id.
    std::pair<std::int32_t, Layout> classHeader(Record code, std::size_t at) {
        const std::int32_t id = i32();
        if (code == Record::ClassWithId) {
            const std::int32_t metadataId = i32();
            const auto it = metadata_.find(metadataId);
            if (it == metadata_.end())
                fail("metadata id " + std::to_string(metadataId) + " names no earlier class record", at);
            // The borrowing record is not added to metadata_, so a third record of the class must
            // again name the one that spelled the metadata out.
            return {id, layouts_[it->second]};
        }
        const bool systemClass = code == Record::SystemClassWithMembersAndTypes;
        const std::size_t nameAt = pos_;
        const std::string_view name = lps(schema::kMaxNameBytes, "a class name");
        const ClassInfo* info = findClass(name, systemClass);
        if (!info) fail("class \"" + std::string(name) + "\" is not a save record class", nameAt);
        const std::size_t countAt = pos_;
        const std::int32_t count = i32();
        // An exact match also keeps the index into fieldAt within bounds. The sign is tested
        // before the cast, which would turn a negative count into a huge one.
        if (count < 0 || static_cast<std::size_t>(count) != info->fields.size())
            fail("class " + std::string(name) + " has " + std::to_string(count) + " members, not " +
                     std::to_string(info->fields.size()),
                 countAt);

        Layout layout{info, {}};
        // One bit for each declared field already met. With the count exact and repeats refused,
        // every declared field must turn up once, in whatever order.
        std::uint32_t seen = 0;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::size_t memberAt = pos_;
            const std::string_view member = lps(schema::kMaxNameBytes, "a member name");
            std::size_t f = 0;
            while (f < info->fields.size() && info->fields[f].name != member) ++f;
            if (f == info->fields.size() || (seen & (1u << f)))
                fail("class " + std::string(name) + " has an unexpected member \"" + std::string(member) + "\"",
                     memberAt);
            seen |= 1u << f;
            layout.fieldAt[i] = static_cast<std::uint8_t>(f);
        }
        const std::size_t typesAt = pos_;
        need(static_cast<std::size_t>(count));
        // The type bytes of all members come first, followed by their extra information in the
        // same order. The start is remembered so that the cursor can move on to the extras, which
        // memberType() consumes.
        const std::size_t firstType = pos_;
        pos_ += static_cast<std::size_t>(count);
        for (std::int32_t i = 0; i < count; ++i)
            memberType(info->fields[layout.fieldAt[i]], bytes_[firstType + i], typesAt);
        // Only records of game classes end their metadata with a library id; reading one for a
        // list would swallow the start of its values.
        if (!systemClass) requireLibrary(pos_);

        // A repeated id replaces the earlier layout, which the repeatable negative ids of inline
        // rotations need. Repeated positive ids are refused later, in index().
        metadata_.insert_or_assign(id, static_cast<std::uint32_t>(layouts_.size()));
        layouts_.push_back(layout);
        return {id, layout};
    }

    // Checks a member's declared type and its extra information against the field.
    void memberType(const FieldInfo& field, std::uint8_t binaryType, std::size_t at) {
        // Always throws, through fail(), so the checks below need no return after it.
        const auto wrong = [&] { fail("member " + std::string(field.name) + " has the wrong type", at); };
        const auto primitive = [&](Primitive expected) {
            if (binaryType != static_cast<std::uint8_t>(BinaryType::Primitive)) wrong();
            if (u8() != static_cast<std::uint8_t>(expected)) wrong();
        };
        // A class type is followed by its name and a library id, a list type by its name alone,
        // and a primitive by a single code byte.
        const auto classType = [&](std::string_view expected) {
            if (binaryType != static_cast<std::uint8_t>(BinaryType::Class)) wrong();
            if (lps(schema::kMaxNameBytes, "a class name") != expected) wrong();
            requireLibrary(at);
        };
        const auto listType = [&](std::string_view element) {
            if (binaryType != static_cast<std::uint8_t>(BinaryType::SystemClass)) wrong();
            if (!schema::isListOf(lps(schema::kMaxNameBytes, "a class name"), element)) wrong();
        };
        switch (field.type) {
            case Field::Bool: primitive(Primitive::Boolean); break;
            case Field::Int32: primitive(Primitive::Int32); break;
            case Field::Single: primitive(Primitive::Single); break;
            case Field::String:
                // A string type has no extra information, so the cursor stays where it is.
                if (binaryType != static_cast<std::uint8_t>(BinaryType::String)) wrong();
                break;
            case Field::ObjectList: listType(schema::kObjectData); break;
            case Field::InventoryList: listType(schema::kInventoryData); break;
            case Field::ObjectArray: classType(schema::kObjectDataArray); break;
            case Field::InventoryArray: classType(schema::kInventoryDataArray); break;
            case Field::Quaternion: classType(schema::kQuaternion); break;
        }
    }

    void addEntry(std::int32_t id, Kind kind, std::size_t index, std::size_t at) {
        // Duplicates are not looked for here; index() finds them once the whole file has been
        // read.
        entries_.push_back({id, kind, static_cast<std::uint32_t>(index), at});
    }

    void topLevelClass(Record code, std::size_t at) {
        const auto [id, layout] = classHeader(code, at);
        const Kind kind = layout.info->kind;
        if (kind == Kind::Quaternion) fail("a quaternion record stands outside an object", at);
        if (id <= 0) fail("object id " + std::to_string(id) + " is not positive", at);
        // The current size is the index the push_back below will produce. Reading the members adds
        // no instance in between, since a rotation is stored inside its object.
        addEntry(id, kind, instances_.size(), at);
        Instance instance;
        // Values are read in file order but stored by declared field, so later code need not know
        // how the file ordered them.
        for (std::size_t i = 0; i < layout.info->fields.size(); ++i) {
            const std::size_t f = layout.fieldAt[i];
            memberValue(layout.info->fields[f].type, f, instance);
        }
        instances_.push_back(instance);
    }

    void memberValue(Field type, std::size_t f, Instance& instance) {
        const std::size_t at = pos_;
        switch (type) {
            case Field::Bool: {
                const std::uint8_t b = u8();
                if (b > 1) fail("a bool holds " + hexByte(b), at);
                instance.values[f] = b;
                break;
            }
            case Field::Int32: instance.values[f] = i32(); break;
            case Field::Single: break;  // only quaternions hold floats; see rotation()
            case Field::String: instance.values[f] = stringValue(); break;
            case Field::ObjectList: instance.values[f] = referenceValue(Kind::ObjectList); break;
            case Field::InventoryList: instance.values[f] = referenceValue(Kind::InventoryList); break;
            case Field::ObjectArray: instance.values[f] = referenceValue(Kind::ObjectArray); break;
            case Field::InventoryArray: instance.values[f] = referenceValue(Kind::InventoryArray); break;
            case Field::Quaternion: instance.rotation = rotation(); break;
        }
    }

    std::int32_t stringValue() {
        const std::size_t at = pos_;
        const std::uint8_t code = u8();
        if (code == static_cast<std::uint8_t>(Record::BinaryObjectString)) {
            const std::int32_t id = i32();
            if (id <= 0) fail("string id " + std::to_string(id) + " is not positive", at);
            addEntry(id, Kind::String, strings_.size(), at);
            strings_.push_back(lps(schema::kMaxStringBytes, "a string"));
            // No reference is noted, because the entry for this id has just been added with the
            // right kind.
            return id;
        }
        // Steps back over the code byte, which referenceValue() reads again to tell a reference
        // from a null.
        pos_ = at;
        return referenceValue(Kind::String);
    }

    // A member that refers to an object elsewhere in the file, or is null (0).
    std::int32_t referenceValue(Kind expected) {
        const std::size_t at = pos_;
        const std::uint8_t code = u8();
        // Zero can stand for null because ids of objects and references must be positive.
        if (code == static_cast<std::uint8_t>(Record::ObjectNull)) return 0;
        if (code != static_cast<std::uint8_t>(Record::MemberReference))
            fail("record kind " + hexByte(code) + " is not allowed here", at);
        const std::int32_t id = i32();
        if (id <= 0) fail("reference to id " + std::to_string(id), at);
        references_.push_back({id, expected, at});
        return id;
    }

    // The rotation: a quaternion record written inline, read through the surrogate.
    std::array<float, 4> rotation() {
        std::size_t at = pos_;
        // Library records may come just before the inline record that needs them. The offset moves
        // along, so a later failure points at the record itself.
        while (peek() == static_cast<std::uint8_t>(Record::BinaryLibrary)) {
            ++pos_;
            library(at);
            at = pos_;
        }
        const std::uint8_t code = u8();
        if (code != static_cast<std::uint8_t>(Record::ClassWithMembersAndTypes) &&
            code != static_cast<std::uint8_t>(Record::ClassWithId))
            fail("record kind " + hexByte(code) + " is not allowed for a rotation", at);
        const auto [id, layout] = classHeader(static_cast<Record>(code), at);
        // Needed although the metadata was checked, since a ClassWithId record may borrow the
        // layout of any class met earlier.
        if (layout.info->kind != Kind::Quaternion)
            fail("a rotation holds a " + std::string(kindName(layout.info->kind)), at);
        if (id == 0) fail("object id 0", at);
        // The entry makes a positive id count towards uniqueness. Its index is unused, and no
        // reference can match it, because none expects a quaternion.
        if (id > 0) addEntry(id, Kind::Quaternion, 0, at);  // negative ids of inline values may repeat
        std::array<float, 4> members{};
        for (std::size_t i = 0; i < kQuaternionFields.size(); ++i) members[layout.fieldAt[i]] = f32();
        return members;
    }

    void array(std::size_t at) {
        const std::int32_t id = i32();
        if (id <= 0) fail("object id " + std::to_string(id) + " is not positive", at);
        const std::uint8_t arrayType = u8();
        if (arrayType != nrbf::kSingleArray) fail("array type " + hexByte(arrayType) + " is not a plain array", at);
        const std::int32_t rank = i32();
        if (rank != 1) fail("an array has rank " + std::to_string(rank), at);
        const std::size_t lengthAt = pos_;
        const std::int32_t length = i32();
        if (length < 0 || length > schema::kMaxArrayLength)
            fail("an array length of " + std::to_string(length) + " is out of range", lengthAt);
        const std::size_t typeAt = pos_;
        // The element type must be a class, which is followed by the class name and a library id.
        if (u8() != static_cast<std::uint8_t>(BinaryType::Class))
            fail("an array holds something other than game objects", typeAt);
        const std::string_view element = lps(schema::kMaxNameBytes, "a class name");
        Kind kind, elementKind;
        if (element == schema::kObjectData) {
            kind = Kind::ObjectArray;
            elementKind = Kind::ObjectData;
        } else if (element == schema::kInventoryData) {
            kind = Kind::InventoryArray;
            elementKind = Kind::InventoryData;
        } else {
            fail("an array of \"" + std::string(element) + "\" is not a save record array", typeAt);
        }
        requireLibrary(pos_);

        // The kind chosen from the element class lets resolve() refuse an inventory array where an
        // object array belongs.
        addEntry(id, kind, arrays_.size(), at);
        ArrayRecord record{length, static_cast<std::uint32_t>(slots_.size()), 0};
        std::int32_t filled = 0;
        // Each pass covers one reference or a run of nulls. For length 10, a reference and then a
        // run of 9 moves filled from 0 to 1 to 10 and stores one slot, with index 0.
        while (filled < length) {
            const std::size_t slotAt = pos_;
            const std::uint8_t code = u8();
            std::int32_t run = 1;
            if (code == static_cast<std::uint8_t>(Record::MemberReference)) {
                // Steps back so that referenceValue() reads the whole record. The code is known to
                // be a reference here, so the stored id is never the null 0.
                pos_ = slotAt;
                slots_.push_back({filled, referenceValue(elementKind)});
            } else if (code == static_cast<std::uint8_t>(Record::ObjectNullMultiple256)) {
                run = u8();
            } else if (code == static_cast<std::uint8_t>(Record::ObjectNullMultiple)) {
                run = i32();
            } else if (code != static_cast<std::uint8_t>(Record::ObjectNull)) {
                fail("record kind " + hexByte(code) + " is not allowed in an array", slotAt);
            }
            // A run of 0 would leave the loop without progress, and a long one would pass the end:
            // with 4 of 10 filled, at most 6 fit. The subtraction avoids the overflow that filled
            // + run could meet.
            if (run < 1 || run > length - filled)
                fail("a run of " + std::to_string(run) + " nulls does not fit the array", slotAt);
            filled += run;
        }
        record.slotCount = static_cast<std::uint32_t>(slots_.size()) - record.firstSlot;
        arrays_.push_back(record);
    }

    // --- References ----------------------------------------------------------

    // Ids must be unique; every reference must name an object of the kind its
    // member declares; game objects form a tree (each named at most once), so no
    // cycle and no blow-up through shared objects. Only strings may be shared.
    void resolve() {
        // Must come first: it may sort entries_, and the use counts below go by position in that
        // vector.
        index();

        std::vector<std::uint8_t> uses(entries_.size(), 0);
        for (const Reference& r : references_) {
            const std::size_t e = find(r.id);
            if (e == kMissing)
                fail("reference to object " + std::to_string(r.id) + ", which the file does not hold", r.offset);
            if (entries_[e].kind != r.expected)
                fail("reference to a " + std::string(kindName(entries_[e].kind)) + " where a " +
                         kindName(r.expected) + " belongs",
                     r.offset);
            // The count is tested before it rises, so the first reference passes and the second
            // fails.
            if (r.expected != Kind::String && uses[e]++)
                fail("object " + std::to_string(r.id) + " is referred to more than once", r.offset);
        }
    }

    static constexpr std::uint32_t kNone = UINT32_MAX;  // an empty slot of byId_
    static constexpr std::size_t kMissing = SIZE_MAX;   // find() found nothing

    // Writers number ids densely from 1, so a table indexed by id, no larger
    // than the entries themselves, finds them at once; other numberings are
    // sorted and searched.
    void index() {
        std::int32_t maxId = 0;
        for (const Entry& e : entries_) maxId = std::max(maxId, e.id);
        // With 10 entries the table is used up to id 84. An id of 1000 would make it mostly empty,
        // so that file is sorted instead.
        if (static_cast<std::size_t>(maxId) <= 2 * entries_.size() + 64) {
            // One more than the highest id, because ids index the table directly and slot 0 stays
            // empty. Even a file without entries gets one slot, and find() relies on that to know
            // the table is in use.
            byId_.assign(static_cast<std::size_t>(maxId) + 1, kNone);
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                std::uint32_t& slot = byId_[static_cast<std::size_t>(entries_[i].id)];
                if (slot != kNone) duplicate(entries_[i]);
                slot = static_cast<std::uint32_t>(i);
            }
            return;
        }
        // byId_ stays empty on this path, which sends find() to the binary search. Equal ids are
        // ordered by offset, so the later object is the one reported.
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.id != b.id ? a.id < b.id : a.offset < b.offset;
        });
        for (std::size_t i = 1; i < entries_.size(); ++i)
            if (entries_[i].id == entries_[i - 1].id) duplicate(entries_[i]);
    }

    [[noreturn]] void duplicate(const Entry& later) const {
        fail("object id " + std::to_string(later.id) + " appears twice", later.offset);
    }

    // Returns a position in entries_, or kMissing. It works only after index() has built the table
    // or sorted the entries.
    std::size_t find(std::int32_t id) const {
        if (!byId_.empty()) {
            const auto i = static_cast<std::size_t>(id);
            return i < byId_.size() && byId_[i] != kNone ? byId_[i] : kMissing;
        }
        const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                         [](const Entry& e, std::int32_t v) { return e.id < v; });
        return it != entries_.end() && it->id == id ? static_cast<std::size_t>(it - entries_.begin()) : kMissing;
    }

    // --- The record ----------------------------------------------------------

    LoadedRecord build() {
        // The root id comes from the header and is not among the noted references, so resolve()
        // has not checked that it exists.
        const std::size_t root = find(rootId_);
        if (root == kMissing) fail("the root object " + std::to_string(rootId_) + " is missing", 1);
        const Entry& entry = entries_[root];
        // Only class records index instances_; a string's or an array's index is
        // into a table of its own, so the kind is settled before the index is used.
        if (entry.kind != Kind::SaveData && entry.kind != Kind::ScriptData)
            fail("the root object is a " + std::string(kindName(entry.kind)) + ", not a save record", entry.offset);
        const Instance& instance = instances_[entry.index];
        if (entry.kind == Kind::ScriptData) {
            ScriptData data;
            // Field f of the layout and member f of the schema are the same, because
            // kScriptDataFields is generated from this table.
            for (std::size_t f = 0; f < schema::kScriptDataMembers.size(); ++f)
                data.*schema::kScriptDataMembers[f].field = instance.values[f];
            return data;
        }

        SaveData data;
        // Visits the objects in list order. If a later check throws, the partly filled record is
        // simply dropped.
        listElements(instance.values[0], [&](const Entry& e, const Instance& o) {
            ObjectData& object = data.objects.emplace_back();
            object.name = text(o.values[0], e.offset);
            object.id = text(o.values[1], e.offset);
            object.rotation = quaternion_.setObjectData(o.rotation);
            object.active = o.values[3] != 0;
            object.collider = o.values[4] != 0;
        }, data.objects);
        listElements(instance.values[1], [&](const Entry& e, const Instance& i) {
            data.inventoryObjects.push_back({text(i.values[0], e.offset)});
        }, data.inventoryObjects);
        return data;
    }

    // Calls add for the first _size elements of the list; a null list is empty.
    template <typename Add, typename Vector>
    void listElements(std::int32_t listId, Add add, Vector& out) {
        if (listId == 0) return;
        // The lookup needs no test for a missing entry: resolve() has already shown that each
        // noted reference exists and has the expected kind, so the index fits the table it is used
        // with.
        const Entry& list = entries_[find(listId)];
        const Instance& members = instances_[list.index];
        const std::int32_t size = members.values[1];
        if (size < 0) fail("a list has a size of " + std::to_string(size), list.offset);
        // A list without an item array is accepted only when it is empty.
        if (members.values[0] == 0) {
            if (size != 0) fail("a list of " + std::to_string(size) + " elements has no items", list.offset);
            return;
        }
        const Entry& arrayEntry = entries_[find(members.values[0])];
        const ArrayRecord& items = arrays_[arrayEntry.index];
        // The array may be longer than the list, as spare capacity; slots past the size are
        // ignored.
        if (size > items.length)
            fail("a list claims " + std::to_string(size) + " elements but holds room for " +
                     std::to_string(items.length),
                 list.offset);
        for (std::int32_t k = 0; k < size; ++k) {
            // Stored slots are in ascending order without nulls, so element k is present only if
            // slot k has index k. With indexes {0, 2} and size 3, k = 1 finds index 2, so element
            // 1 is null. The count is tested first to avoid reading a slot of the next array.
            if (static_cast<std::uint32_t>(k) >= items.slotCount || slots_[items.firstSlot + k].index != k)
                fail("element " + std::to_string(k) + " of a list is null", arrayEntry.offset);
        }
        // Reserved only after the elements are known to be there, so a claimed size alone cannot
        // cause the allocation.
        out.reserve(static_cast<std::size_t>(size));
        for (std::int32_t k = 0; k < size; ++k) {
            const Entry& element = entries_[find(slots_[items.firstSlot + k].ref)];
            add(element, instances_[element.index]);
        }
    }

    // A string member's text; null reads as empty. Shared strings are spelled
    // out at each use, so their total is held to what the file size can back.
    std::string text(std::int32_t id, std::size_t at) {
        if (id == 0) return {};
        const std::string_view s = strings_[entries_[find(id)].index];
        // Tested before subtracting, since the unsigned budget would wrap below zero. With 10
        // bytes left, a string of 6 leaves 4 and a second use of it fails.
        if (s.size() > stringBudget_) fail("the strings of the record add up to more than the file can hold", at);
        stringBudget_ -= s.size();
        return std::string(s);
    }

    std::span<const std::uint8_t> bytes_;
    const QuaternionSerializationSurrogate& quaternion_;
    // Never greater than bytes_.size(), which the subtraction in need() depends on.
    std::size_t pos_ = 0;
    std::size_t stringBudget_;
    std::int32_t rootId_ = 0;

    std::set<std::int32_t> libraries_;
    std::map<std::int32_t, std::uint32_t> metadata_;  // class record id -> layout
    // Grows by one for each record that spells its metadata out; ClassWithId records reuse an
    // earlier element.
    std::vector<Layout> layouts_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> byId_;  // entry by id, for dense numberings
    std::vector<Instance> instances_;
    std::vector<ArrayRecord> arrays_;
    std::vector<Slot> slots_;
    // Views into bytes_, valid only while the input is.
    std::vector<std::string_view> strings_;
    std::vector<Reference> references_;
};

}  // namespace

NrbfReader::Result NrbfReader::read(std::span<const std::uint8_t> bytes) const {
    try {
        // A new parser for each call, so nothing from one file reaches the next. Only Failure
        // becomes an error value; other exceptions, such as std::bad_alloc, pass on to the caller.
        return Parser(bytes, quaternion_).run();
    } catch (const Failure& failure) {
        return NrbfError{failure.reason, failure.offset};
    }
}

}  // namespace game
