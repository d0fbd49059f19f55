/*
 * Picks a per-user folder from the environment, treating a variable set to an empty string as
 * unset, and creates nothing on disk.
 */
#include "DataFolder.h"

#include <cstdlib>

namespace desktop {

std::filesystem::path userDataFolder(std::string_view name) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / name;
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace desktop
