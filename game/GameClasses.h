#pragma once
// What every host needs of the game: its classes, what a new world must know
// of it, and the name of the folder its player data lives in.
namespace eng {
class ClassRegistry;
class World;
}  // namespace eng

namespace game {

// The folder, inside the user's data folder, that saves and settings go in.
inline constexpr const char* kDataFolderName = "emberquay";

// Registers every behaviour and record class of the game, so scene files can
// name them. Hosts and tools call it once at start.
void registerGameClasses(eng::ClassRegistry& registry);

// Gives a new world the game's own set-up before any scene loads: the mixer's
// groups, the player's text size and layout.
void setUpWorld(eng::World& world);

}  // namespace game
