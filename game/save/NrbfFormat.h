#pragma once
// Codes of the binary record format (MS-NRBF) that the save files use.
#include <cstdint>

namespace game::nrbf {

enum class Record : std::uint8_t {
    SerializationHeader = 0x00,
    ClassWithId = 0x01,
    SystemClassWithMembersAndTypes = 0x04,
    ClassWithMembersAndTypes = 0x05,
    BinaryObjectString = 0x06,
    BinaryArray = 0x07,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
    ObjectNullMultiple256 = 0x0D,
    ObjectNullMultiple = 0x0E,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
    Single = 11,
};

inline constexpr std::uint8_t kSingleArray = 0;  // BinaryArrayTypeEnum: one dimension, zero-based

}  // namespace game::nrbf
