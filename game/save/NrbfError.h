#pragma once
#include <cstddef>
#include <string>

namespace game {

// Why a save file was refused, and the byte offset where the fault starts.
struct NrbfError {
    std::string reason;
    std::size_t offset = 0;
};

}  // namespace game
