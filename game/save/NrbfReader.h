#pragma once
#include <cstdint>
#include <span>
#include <variant>

#include "game/save/LoadedRecord.h"
#include "game/save/NrbfError.h"
#include "game/save/QuaternionSerializationSurrogate.h"

namespace game {

// Reads a save file in the binary record format (MS-NRBF). A save file is
// outside input, so the reader accepts only the record kinds and the classes
// the game writes, checks every length, count, id and reference before it
// allocates for it, resolves references without recursion and refuses
// anything after the end record. Any id numbering and member order the format
// allows is accepted, not only the order NrbfWriter uses.
class NrbfReader {
public:
    using Result = std::variant<LoadedRecord, NrbfError>;

    explicit NrbfReader(const QuaternionSerializationSurrogate& quaternion) : quaternion_(quaternion) {}

    Result read(std::span<const std::uint8_t> bytes) const;

private:
    const QuaternionSerializationSurrogate& quaternion_;
};

}  // namespace game
