#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "game/save/NrbfReader.h"
#include "game/save/QuaternionSerializationSurrogate.h"
#include "game/save/SaveData.h"
#include "game/save/ScriptData.h"
#include "game/save/Vector3SerializationSurrogate.h"

namespace game {

// Turns records into save-file bytes and back, with the engine's value types
// going through their surrogates. Cheap to build: every save and load makes
// its own.
class BinaryFormatter {
public:
    // Throws std::invalid_argument for a record that could not be read back.
    std::vector<std::uint8_t> serialize(const SaveData& data) const;
    std::vector<std::uint8_t> serialize(const ScriptData& data) const;
    NrbfReader::Result deserialize(std::span<const std::uint8_t> bytes) const;

    const Vector3SerializationSurrogate& vector3Surrogate() const { return vector3_; }
    const QuaternionSerializationSurrogate& quaternionSurrogate() const { return quaternion_; }

private:
    Vector3SerializationSurrogate vector3_;
    QuaternionSerializationSurrogate quaternion_;
};

}  // namespace game
