#pragma once
// Runs the world's timed routines: each started routine is an entry, resumed in
// start order once a frame when what it waits for has come.
//
// An object routine ends when its behaviour's object is switched off; a scene
// routine (a sequence that uses up or grants progress) belongs to the scene and
// runs on while its object is hidden. Both end when they return, are stopped,
// or their behaviour is destroyed, which a scene unload does to all of its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace eng {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    enum class Kind { Object, Scene };

    // Runs the routine up to its first wait; a routine that returns at once gets
    // no entry and an empty id.
    RoutineId start(EntityId owner, Routine routine, double now, std::uint64_t frame, Kind kind = Kind::Object);
    void stop(RoutineId id);
    // Every routine of the owner; or only its object routines, as its object goes dark.
    void stopOwnedBy(EntityId owner);
    void stopObjectRoutinesOf(EntityId owner);
    bool running(RoutineId id) const;
    // Whether a scene routine other than `besides` is running.
    bool sceneRoutinesRunning(RoutineId besides = {}) const;
    // The routine being resumed or started, or none.
    RoutineId currentId() const { return current_ ? current_->id : RoutineId{}; }
    // Resumes every entry whose wait is over at this game time and frame.
    void step(double now, std::uint64_t frame);
    std::size_t count() const;

    // Game time and frame of the resume in progress, read by the waits.
    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }
    void recordWait(co::coroutine_handle<> waiting, RoutineWait wait);

private:
    struct Entry {
        RoutineId id;
        EntityId owner;
        Kind kind = Kind::Object;
        Routine root;
        co::coroutine_handle<> leaf;
        RoutineWait wait;
        bool stopped = false;
        bool resuming = false;
    };
    void resume(Entry& entry);
    void finish(Entry& entry);
    static bool due(const RoutineWait& wait, double now, std::uint64_t frame);

    std::vector<std::unique_ptr<Entry>> entries_;
    Entry* current_ = nullptr;
    std::uint64_t nextId_ = 1;
    double now_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace eng
