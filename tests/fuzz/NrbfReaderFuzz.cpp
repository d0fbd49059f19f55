// libFuzzer target for the save-file reader. Besides never crashing, hanging or
// over-allocating, whatever the reader accepts must survive a write and a
// second read unchanged: the writer and reader agree on every record.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>

#include "game/save/BinaryFormatter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::BinaryFormatter formatter;
    const auto result = formatter.deserialize(std::span(data, size));
    const auto* record = std::get_if<game::LoadedRecord>(&result);
    if (!record) return 0;

    const auto write = [&](const game::LoadedRecord& r) {
        return std::visit([&](const auto& root) { return formatter.serialize(root); }, r);
    };
    const auto bytes = write(*record);
    const auto again = formatter.deserialize(bytes);
    const auto* reread = std::get_if<game::LoadedRecord>(&again);
    if (!reread || write(*reread) != bytes) std::abort();
    return 0;
}
