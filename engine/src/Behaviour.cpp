#include "engine/Behaviour.h"

#include "engine/World.h"

namespace eng {

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    world().behaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && setUpDone_ && object().activeInHierarchy();
}

RoutineId Behaviour::startRoutine(Routine routine) {
    World& w = world();
    // A switched-off object runs no routines.
    if (!object().activeInHierarchy()) return {};
    return w.routines().start(id(), std::move(routine), w.time().time, w.time().frameCount);
}

void Behaviour::stopRoutine(RoutineId routineId) { world().routines().stop(routineId); }
bool Behaviour::invoke(std::string_view operation, float value) {
    const OperationTable* table = operations();
    const OperationTable::Entry* entry = table ? table->find(operation) : nullptr;
    if (entry) entry->run(*this, value);
    return entry != nullptr;
}

void Behaviour::stopAllRoutines() { world().routines().stopOwnedBy(id()); }

}  // namespace eng
