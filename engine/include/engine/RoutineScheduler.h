#pragma once
// Runs the world's timed routines: each started routine is an entry, resumed in
// start order once a frame when what it waits for has come.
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

    // Runs the routine up to its first wait; a routine that returns at once gets
    // no entry and an empty id.
    RoutineId start(EntityId owner, Routine routine, double now, std::uint64_t frame);
    void stop(RoutineId id);
    void stopOwnedBy(EntityId owner);
    bool running(RoutineId id) const;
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
