#pragma once
// Where the desktop keeps a game's data: the user's data folder.
#include <filesystem>
#include <string_view>

namespace desktop {

// $XDG_DATA_HOME/<name>, else ~/.local/share/<name>, else the system's
// temporary folder /<name>.
std::filesystem::path userDataFolder(std::string_view name);

}  // namespace desktop
