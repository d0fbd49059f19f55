/*
 * Builds a new writer or reader for each call and passes it the quaternion surrogate; the Vector3
 * surrogate takes no part in either direction.
 */
#include "game/save/BinaryFormatter.h"

#include "game/save/NrbfWriter.h"

namespace game {

std::vector<std::uint8_t> BinaryFormatter::serialize(const SaveData& data) const {
    return NrbfWriter(quaternion_).write(data);
}

std::vector<std::uint8_t> BinaryFormatter::serialize(const ScriptData& data) const {
    return NrbfWriter(quaternion_).write(data);
}

NrbfReader::Result BinaryFormatter::deserialize(std::span<const std::uint8_t> bytes) const {
    return NrbfReader(quaternion_).read(bytes);
}

}  // namespace game
