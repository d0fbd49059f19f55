// Placeholder until the interface widgets are written.
#include "engine/Interface.h"

#include "engine/ClassRegistry.h"

namespace eng {
void Interface::dispatch(const Input&) {}
bool Interface::pointerOverElement(Vec2) const { return false; }
void registerInterfaceClasses(ClassRegistry&) {}
}  // namespace eng
