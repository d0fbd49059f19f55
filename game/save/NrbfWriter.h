#pragma once
#include <cstdint>
#include <vector>

#include "game/save/QuaternionSerializationSurrogate.h"
#include "game/save/SaveData.h"
#include "game/save/ScriptData.h"

namespace game {

// Encodes a record in the binary record format (MS-NRBF) byte for byte as the
// standard formatter writes the same record: ids from one counter in the order
// it hands them out, objects breadth first, class metadata written once per type
// and reused, the rotation inline through the quaternion surrogate. Lists are
// written as the runtime's list grown by appending, which is how saves build them.
class NrbfWriter {
public:
    explicit NrbfWriter(const QuaternionSerializationSurrogate& quaternion) : quaternion_(quaternion) {}

    // Throws std::invalid_argument for a record the reader would refuse (a string
    // that is not UTF-8 or is too long, a list too long), so no save is written
    // that cannot be loaded again.
    std::vector<std::uint8_t> write(const SaveData& data) const;
    std::vector<std::uint8_t> write(const ScriptData& data) const;

    // The runtime list's capacity after appending count entries to an empty list.
    static std::int32_t listCapacity(std::size_t count);

private:
    const QuaternionSerializationSurrogate& quaternion_;
};

}  // namespace game
