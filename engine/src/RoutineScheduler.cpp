/*
 * Runs coroutines cooperatively on the world's clock and frame count. Each entry holds the root
 * routine, the innermost suspended handle and the wait that handle gave. Suspending on one of the
 * wait types stores handle and wait on the entry being resumed, and a later step resumes the
 * handles whose wait is over. Stopping marks an entry and frees its frames, but the entry itself
 * stays until the sweep at the end of a step.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "engine/World.h"

namespace eng {

// Times are kept in doubles; a wait is over when the clock is within this of its end,
// so 24 steps of 1/60 s end a 0.4 s wait exactly.
static constexpr double kTimeEpsilon = 1e-6;

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) e->stopped = true;
    entries_.clear();
}

// Runs the routine at once, up to its first wait. The id is empty if the routine had already
// ended, or ends or is stopped during this first run.
RoutineId RoutineScheduler::start(EntityId owner, Routine routine, double now, std::uint64_t frame, Kind kind) {
    if (routine.done()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = RoutineId{nextId_++};
    entry->owner = owner;
    entry->kind = kind;
    entry->leaf = routine.handle_;
    entry->root = std::move(routine);
    // The entry lives on the heap, so this reference holds even if the routine starts others and
    // entries_ reallocates.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    now_ = now;
    frame_ = frame;
    resume(e);
    return e.stopped ? RoutineId{} : e.id;
}

void RoutineScheduler::resume(Entry& entry) {
    // A routine may start another while it runs, so resumes nest and the outer entry must become
    // current again afterwards.
    Entry* outer = current_;
    current_ = &entry;
    entry.resuming = true;
    entry.wait = {};
    entry.leaf.resume();
    entry.resuming = false;
    current_ = outer;
    // A stop that arrived during the run could only mark the entry; its frames are freed here.
    if (entry.root.done() || entry.stopped) finish(entry);
}

// Destroys the routine's frames now; the entry itself is swept after the step.
void RoutineScheduler::finish(Entry& entry) {
    entry.stopped = true;
    // A coroutine frame must not be destroyed while it executes, so for a running entry this is
    // left to resume.
    if (!entry.resuming) entry.root = Routine();
}

// The waiting handle may belong to a routine nested in the root, and it is the one to resume.
// Without a current entry nothing could ever resume it, hence the hard stop.
void RoutineScheduler::recordWait(co::coroutine_handle<> waiting, RoutineWait wait) {
    if (!current_) {
        std::fprintf(stderr, "A routine waited without being started by a behaviour\n");
        std::terminate();
    }
    current_->leaf = waiting;
    current_->wait = std::move(wait);
}

bool RoutineScheduler::due(const RoutineWait& wait, double now, std::uint64_t frame) {
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds: return now + kTimeEpsilon >= wait.until;
        // Strictly later: a wait recorded in frame 7 is over in frame 8, not within frame 7.
        case RoutineWait::Kind::Frame: return frame > wait.afterFrame;
        case RoutineWait::Kind::Condition: return wait.condition();
        case RoutineWait::Kind::None: return true;
    }
    return true;
}

void RoutineScheduler::step(double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
    // Routines started during this step are appended and wait for a later frame.
    const std::size_t n = entries_.size();
    // Goes by index, since a resumed routine may append entries and so invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || !due(e.wait, now, frame)) continue;
        resume(e);
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->resuming; });
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id && !e->stopped) finish(*e);
}

void RoutineScheduler::stopOwnedBy(EntityId owner) {
    for (auto& e : entries_)
        if (e->owner == owner && !e->stopped) finish(*e);
}

// Leaves the owner's scene routines running, unlike stopOwnedBy.
void RoutineScheduler::stopObjectRoutinesOf(EntityId owner) {
    for (auto& e : entries_)
        if (e->owner == owner && e->kind == Kind::Object && !e->stopped) finish(*e);
}

// A scene routine that waits for the others passes its own id, or it would wait for itself.
bool RoutineScheduler::sceneRoutinesRunning(RoutineId besides) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->kind == Kind::Scene && !e->stopped && e->id != besides;
    });
}

bool RoutineScheduler::running(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == id && !e->stopped; });
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return !e->stopped; }));
}

void setCurrentRoutineWait(co::coroutine_handle<> waiting, RoutineWait wait) {
    World::current().routines().recordWait(waiting, std::move(wait));
}

void Wait::await_suspend(co::coroutine_handle<> h) const {
    RoutineScheduler& s = World::current().routines();
    RoutineWait w;
    // Zero or negative seconds still give up the rest of this frame.
    if (seconds > 0) {
        w.kind = RoutineWait::Kind::Seconds;
        w.until = s.now() + seconds;
    } else {
        w.kind = RoutineWait::Kind::Frame;
        w.afterFrame = s.frame();
    }
    s.recordWait(h, std::move(w));
}

void NextFrame::await_suspend(co::coroutine_handle<> h) const {
    RoutineScheduler& s = World::current().routines();
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frame;
    w.afterFrame = s.frame();
    s.recordWait(h, std::move(w));
}

void Until::await_suspend(co::coroutine_handle<> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.condition = condition;
    World::current().routines().recordWait(h, std::move(w));
}

bool SceneRoutinesEnded::await_ready() {
    const RoutineScheduler& s = World::current().routines();
    // Kept in the awaiter because the suspend and resume steps need the same id.
    waiting_ = s.currentId();
    return !s.sceneRoutinesRunning(waiting_);
}

void SceneRoutinesEnded::await_suspend(co::coroutine_handle<> h) const {
    RoutineScheduler& s = World::current().routines();
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    // The deadline is fixed at suspension, and the lambda copies what it needs from the awaiter
    // instead of pointing to it.
    w.condition = [&s, waiting = waiting_, until = s.now() + maxSeconds] {
        return !s.sceneRoutinesRunning(waiting) || s.now() + kTimeEpsilon >= until;
    };
    s.recordWait(h, std::move(w));
}

// Asks again instead of recording why the wait ended, so routines that finish just at the deadline
// still count as ended.
bool SceneRoutinesEnded::await_resume() const {
    if (!World::current().routines().sceneRoutinesRunning(waiting_)) return true;
    char text[96];
    std::snprintf(text, sizeof text, "Scene routines still run after %g s; going on without them", maxSeconds);
    log::warning(text);
    return false;
}

}  // namespace eng
