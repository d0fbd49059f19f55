#pragma once
namespace eng {
class ClassRegistry;
}

namespace game {

// Registers every behaviour and record class of the game, so scene files can
// name them. Hosts and tools call it once at start.
void registerGameClasses(eng::ClassRegistry& registry);

}  // namespace game
