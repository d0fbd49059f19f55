/*
 * Turns a save record or a script-data record into the bytes of one binary message, built in a
 * single pass with no back-patching. A small byte buffer knows how each record kind is laid out,
 * while the two write functions decide the order of records and draw every id from one counter.
 * Ids are often handed out, and referred to, before the record that carries them is written, so
 * the order of the counter calls matters as much as the order of the writes. For a save the path
 * is: check the input, header and library, root, the two lists, their arrays, the objects, the
 * inventory entries, end record.
 */
#include "game/save/NrbfWriter.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/BitCast.h"
#include "game/save/NrbfFormat.h"
#include "game/save/RecordSchema.h"
#include "game/save/Utf8.h"

namespace game {
namespace {

using nrbf::BinaryType;
using nrbf::Primitive;
using nrbf::Record;

// One row of a class's metadata. The names are views, so the strings behind them must outlive the
// call that writes the row.
struct MemberInfo {
    std::string_view name;
    BinaryType type;
    Primitive primitive = Primitive::Int32;  // for Primitive members
    std::string_view className = {};          // for SystemClass and Class members
    std::int32_t library = 0;                 // for Class members
};

// Appends records to a growing buffer. It does not check that ids are unique, that references
// resolve or that values match the declared members; the callers keep those rules.
class Bytes {
public:
    explicit Bytes(std::size_t expected) { out_.reserve(expected); }

    void u8(std::uint8_t v) { out_.push_back(v); }
    void record(Record r) { u8(static_cast<std::uint8_t>(r)); }
    // Low byte first whatever the host's byte order. The unsigned cast lets negative ids shift as
    // plain bits: -13 becomes F3 FF FF FF.
    void i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        const std::uint8_t le[4] = {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16),
                                    std::uint8_t(u >> 24)};
        out_.insert(out_.end(), le, le + 4);
    }
    // Writes the float's bit pattern, not a converted number: 1.0f is 0x3F800000 and goes out as
    // 00 00 80 3F.
    void f32(float v) { i32(eng::bitCast<std::int32_t>(v)); }
    void boolean(bool v) { u8(v ? 1 : 0); }
    // Length-prefixed string: the UTF-8 byte count in 7-bit groups, low group first.
    void lps(std::string_view s) {
        std::size_t n = s.size();
        // The high bit of a group says that another follows. 300 gives 0x2C with that bit set, so
        // AC, then 02. The test comes last so that an empty string still writes its single 0 byte.
        do {
            auto group = static_cast<std::uint8_t>(n & 0x7F);
            n >>= 7;
            if (n) group |= 0x80;
            u8(group);
        } while (n);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    void header(std::int32_t rootId) {
        record(Record::SerializationHeader);
        i32(rootId);
        i32(-1);  // no header objects
        // The format version, major 1 and minor 0.
        i32(1);
        i32(0);
    }
    void library(std::int32_t id, std::string_view name) {
        record(Record::BinaryLibrary);
        i32(id);
        lps(name);
    }
    // A class record with full metadata; library 0 means a system class.
    void classWithMembers(std::int32_t id, std::string_view className, std::span<const MemberInfo> members,
                          std::int32_t library) {
        record(library ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes);
        i32(id);
        lps(className);
        i32(static_cast<std::int32_t>(members.size()));
        // Three passes, because the format groups the metadata: every name, then every type byte,
        // then the extra type information for the members that need it. Writing it member by
        // member would make the record unreadable.
        for (const MemberInfo& m : members) lps(m.name);
        for (const MemberInfo& m : members) u8(static_cast<std::uint8_t>(m.type));
        for (const MemberInfo& m : members) {
            if (m.type == BinaryType::Primitive) u8(static_cast<std::uint8_t>(m.primitive));
            if (m.type == BinaryType::SystemClass) lps(m.className);
            if (m.type == BinaryType::Class) {
                lps(m.className);
                i32(m.library);
            }
        }
        // A system class has no library field. 0 can stand for that case because the id counter
        // starts at 1.
        if (library) i32(library);
    }
    // metadataId is the id of an earlier record of the same class written with full metadata. The
    // member values follow directly, in the order declared there.
    void classWithId(std::int32_t id, std::int32_t metadataId) {
        record(Record::ClassWithId);
        i32(id);
        i32(metadataId);
    }
    void string(std::int32_t id, std::string_view text) {
        record(Record::BinaryObjectString);
        i32(id);
        lps(text);
    }
    void reference(std::int32_t id) {
        record(Record::MemberReference);
        i32(id);
    }
    // Fills a run of empty array slots with the shortest record that can hold the count, which is
    // one byte up to 255. A count of 0 writes nothing, as for a full array.
    void nulls(std::int32_t count) {
        if (count == 1) {
            record(Record::ObjectNull);
        } else if (count > 1 && count <= 255) {
            record(Record::ObjectNullMultiple256);
            u8(static_cast<std::uint8_t>(count));
        } else if (count > 255) {
            record(Record::ObjectNullMultiple);
            i32(count);
        }
    }
    void end() { record(Record::MessageEnd); }

    // Moves the buffer out, so it is the last call on the object.
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
};

// Hands out ids as the standard formatter does: one counter for objects,
// libraries and strings, starting at 1.
class IdCounter {
public:
    std::int32_t next() { return ++last_; }
    std::int32_t peek() const { return last_ + 1; }

private:
    std::int32_t last_ = 0;
};

// The limit counts bytes, not characters, and is tested first, so the UTF-8 scan never runs over
// an oversized string.
void checkString(std::string_view text, const char* what) {
    if (text.size() > schema::kMaxStringBytes)
        throw std::invalid_argument(std::string(what) + " is longer than " +
                                    std::to_string(schema::kMaxStringBytes) + " bytes");
    if (!isValidUtf8(text)) throw std::invalid_argument(std::string(what) + " is not UTF-8 text");
}

void checkRecord(const SaveData& data) {
    // The capacity is compared rather than the count, because the array is written with its spare
    // slots: 5 entries take up 8.
    if (NrbfWriter::listCapacity(data.objects.size()) > schema::kMaxArrayLength ||
        NrbfWriter::listCapacity(data.inventoryObjects.size()) > schema::kMaxArrayLength)
        throw std::invalid_argument("a list of the record is too long to save");
    for (const ObjectData& o : data.objects) {
        checkString(o.name, "an object name");
        checkString(o.id, "an object id");
    }
    for (const InventoryData& item : data.inventoryObjects) checkString(item.name, "an item name");
}

// The list record and its element array's header: _items, _size, _version.
void listRecord(Bytes& b, std::int32_t listId, std::string_view listName, std::string_view arrayName,
                std::int32_t library, std::int32_t itemsId, std::size_t count) {
    const MemberInfo members[] = {
        {schema::kListMembers[0], BinaryType::Class, {}, arrayName, library},
        {schema::kListMembers[1], BinaryType::Primitive, Primitive::Int32},
        {schema::kListMembers[2], BinaryType::Primitive, Primitive::Int32},
    };
    b.classWithMembers(listId, listName, members, 0);
    // The three values follow the order of the member table above: _items, _size, _version.
    b.reference(itemsId);
    b.i32(static_cast<std::int32_t>(count));
    b.i32(static_cast<std::int32_t>(count));  // one modification per append
}

// The list's _items: capacity slots, the first count referring to the elements
// (ids taken from the counter here), the rest null. Returns the first element id.
std::int32_t arrayRecord(Bytes& b, IdCounter& ids, std::int32_t arrayId, std::string_view elementName,
                         std::int32_t library, std::size_t count) {
    const std::int32_t capacity = NrbfWriter::listCapacity(count);
    b.record(Record::BinaryArray);
    b.i32(arrayId);
    // An array of this kind carries no lower bounds, so the length follows the rank directly.
    b.u8(nrbf::kSingleArray);
    b.i32(1);  // rank
    b.i32(capacity);
    b.u8(static_cast<std::uint8_t>(BinaryType::Class));
    b.lps(elementName);
    b.i32(library);
    // With a count of 0 this id has not been handed out and will go to something else; the callers
    // use it only inside loops that then do not run.
    const std::int32_t first = ids.peek();
    // These references point forward. The caller must later write the elements with exactly these
    // consecutive ids, in the same order.
    for (std::size_t i = 0; i < count; ++i) b.reference(ids.next());
    b.nulls(capacity - static_cast<std::int32_t>(count));
    return first;
}

}  // namespace

// Starts at 4 and doubles: 0 gives 0, 4 gives 4, 5 gives 8. The result is capped at INT32_MAX
// because the format stores lengths as signed 32-bit numbers.
std::int32_t NrbfWriter::listCapacity(std::size_t count) {
    if (count == 0) return 0;
    std::size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return capacity > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<std::int32_t>(capacity);
}

std::vector<std::uint8_t> NrbfWriter::write(const SaveData& data) const {
    // Runs before any byte is produced, so a refused record throws without leaving partial output.
    checkRecord(data);
    // The sizes are estimates that save reallocations; a longer record still grows the buffer.
    Bytes b(1024 + data.objects.size() * 96 + data.inventoryObjects.size() * 40);
    IdCounter ids;

    // The root takes id 1 before the library takes 2, since the header has to name the root,
    // although the library record is written ahead of the root's.
    const std::int32_t root = ids.next();
    b.header(root);
    const std::int32_t game = ids.next();
    b.library(game, schema::kGameLibrary);

    // Kept in named locals because the member tables hold views of them.
    const std::string objectList = schema::listOf(schema::kObjectData);
    const std::string inventoryList = schema::listOf(schema::kInventoryData);
    const MemberInfo rootMembers[] = {
        {schema::kSaveDataMembers[0], BinaryType::SystemClass, {}, objectList},
        {schema::kSaveDataMembers[1], BinaryType::SystemClass, {}, inventoryList},
    };
    // Both lists get their ids before either is written, which makes the numbering breadth first:
    // lists 3 and 4, arrays 5 and 6, elements from 7.
    const std::int32_t objectsId = ids.next();
    const std::int32_t inventoryId = ids.next();
    b.classWithMembers(root, schema::kSaveData, rootMembers, game);
    b.reference(objectsId);
    b.reference(inventoryId);

    const std::int32_t objectItems = ids.next();
    listRecord(b, objectsId, objectList, schema::kObjectDataArray, game, objectItems, data.objects.size());
    const std::int32_t inventoryItems = ids.next();
    listRecord(b, inventoryId, inventoryList, schema::kInventoryDataArray, game, inventoryItems,
               data.inventoryObjects.size());

    const std::int32_t firstObject =
        arrayRecord(b, ids, objectItems, schema::kObjectData, game, data.objects.size());
    const std::int32_t firstItem =
        arrayRecord(b, ids, inventoryItems, schema::kInventoryData, game, data.inventoryObjects.size());

    // Both are set in the first pass of the loop and reused by later ones. Without objects no
    // engine library is written.
    std::int32_t engine = 0;
    std::int32_t firstRotation = 0;
    for (std::size_t i = 0; i < data.objects.size(); ++i) {
        const ObjectData& o = data.objects[i];
        // Object ids were fixed when the array was written, while the strings and rotations inside
        // draw fresh ones. With two objects and one item, the objects are 7 and 8, the item 9, the
        // engine library 10, and the first object's strings 11 and 12 with rotation -13.
        const std::int32_t id = firstObject + static_cast<std::int32_t>(i);
        if (i == 0) {
            // The quaternion's library comes just before the first record that names it.
            engine = ids.next();
            b.library(engine, schema::kEngineLibrary);
            const MemberInfo members[] = {
                {schema::kObjectDataMembers[0], BinaryType::String},
                {schema::kObjectDataMembers[1], BinaryType::String},
                {schema::kObjectDataMembers[2], BinaryType::Class, {}, schema::kQuaternion, engine},
                {schema::kObjectDataMembers[3], BinaryType::Primitive, Primitive::Boolean},
                {schema::kObjectDataMembers[4], BinaryType::Primitive, Primitive::Boolean},
            };
            b.classWithMembers(id, schema::kObjectData, members, game);
        } else {
            // Later objects borrow the first one's metadata, so their values must keep the same
            // member order.
            b.classWithId(id, firstObject);
        }
        b.string(ids.next(), o.name);
        b.string(ids.next(), o.id);

        // An inline value gets the next counter value, negated.
        const std::int32_t rotationId = -ids.next();
        if (i == 0) {
            firstRotation = rotationId;
            const auto& n = QuaternionSerializationSurrogate::kMemberNames;
            const MemberInfo members[] = {
                {n[0], BinaryType::Primitive, Primitive::Single},
                {n[1], BinaryType::Primitive, Primitive::Single},
                {n[2], BinaryType::Primitive, Primitive::Single},
                {n[3], BinaryType::Primitive, Primitive::Single},
            };
            b.classWithMembers(rotationId, schema::kQuaternion, members, engine);
        } else {
            b.classWithId(rotationId, firstRotation);
        }
        // Raw values without record headers. They must come as four floats in the order of
        // kMemberNames, since a reader has only the metadata to tell them apart.
        for (float v : quaternion_.getObjectData(o.rotation)) b.f32(v);
        b.boolean(o.active);
        b.boolean(o.collider);
    }

    for (std::size_t i = 0; i < data.inventoryObjects.size(); ++i) {
        const std::int32_t id = firstItem + static_cast<std::int32_t>(i);
        if (i == 0) {
            const MemberInfo members[] = {{schema::kInventoryDataMembers[0], BinaryType::String}};
            b.classWithMembers(id, schema::kInventoryData, members, game);
        } else {
            // As with the objects, the first item's record carries the metadata that the rest
            // refer to.
            b.classWithId(id, firstItem);
        }
        b.string(ids.next(), data.inventoryObjects[i].name);
    }

    b.end();
    return b.take();
}

// Needs no check beforehand, as it writes no caller-supplied strings or lists, just fixed Int32
// members.
std::vector<std::uint8_t> NrbfWriter::write(const ScriptData& data) const {
    Bytes b(256);
    IdCounter ids;
    const std::int32_t root = ids.next();
    b.header(root);
    const std::int32_t game = ids.next();
    b.library(game, schema::kGameLibrary);

    // Names and values both come from the same schema table, here and in the loop below, so they
    // cannot fall out of step when a member is added.
    std::array<MemberInfo, schema::kScriptDataMembers.size()> members{};
    for (std::size_t i = 0; i < schema::kScriptDataMembers.size(); ++i)
        members[i] = {schema::kScriptDataMembers[i].name, BinaryType::Primitive, Primitive::Int32};
    b.classWithMembers(root, schema::kScriptData, members, game);
    for (const schema::ScriptMember& m : schema::kScriptDataMembers) b.i32(data.*m.field);
    b.end();
    return b.take();
}

}  // namespace game
