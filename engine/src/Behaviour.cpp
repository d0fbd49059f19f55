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

bool Behaviour::readyForCalls() {
    auto live = [this] { return isActiveAndEnabled() && !destroyPending(); };
    if (!live()) return false;
    if (!started_) world().runStarts();
    // A start may switch its own object off.
    return started_ && live();
}

RoutineId Behaviour::startRoutine(Routine routine) {
    World& w = world();
    // A switched-off object runs no routines.
    if (!object().activeInHierarchy()) return {};
    return w.routines().start(id(), std::move(routine), w.time().time, w.time().frameCount);
}

RoutineId Behaviour::startSceneRoutine(Routine routine) {
    World& w = world();
    // One on its way out would be ended at the end of the frame, its locals with it.
    if (destroyPending() || object().destroyPending()) return {};
    return w.routines().start(id(), std::move(routine), w.time().time, w.time().frameCount,
                              RoutineScheduler::Kind::Scene);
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
