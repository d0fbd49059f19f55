#pragma once
// Timed routines: functions that pause for game time, a frame or a condition
// and carry on where they stopped, so a sequence reads as its numbered steps.
//
//     eng::Routine Door::Open() {
//         playerClickOn = false;            // hold input
//         co_await eng::Wait(0.7f);          // let the handle turn
//         co_await eng::NextFrame();         // one frame later...
//         co_await eng::Until([&] { return done; });
//         co_await Other();                  // a routine can wait for another
//     }
//
// A routine starts with Behaviour::startRoutine, runs at once up to its first
// wait, and is then resumed by the world after the frame's updates and tweens. It ends
// when it returns, when it is stopped, or when its behaviour's object is
// switched off or destroyed; ending it destroys its locals.
//
// A sequence that uses up or grants progress (an item drop, a door that opens
// the way) starts with Behaviour::startSceneRoutine instead: it belongs to the
// scene, so it plays to its end while its room is hidden, and ends only when
// it returns, is stopped, or its behaviour is destroyed (as a scene unload does).
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Coroutine.h"

namespace eng {

class RoutineScheduler;

// What the innermost waiting routine of a chain is waiting for.
struct RoutineWait {
    enum class Kind { None, Seconds, Frame, Condition };
    Kind kind = Kind::None;
    double until = 0;                  // game time to wake at (Seconds)
    std::uint64_t afterFrame = 0;      // wake in a later frame than this (Frame)
    std::function<bool()> condition;   // wake when true (Condition)
};

class Routine {
public:
    struct promise_type {
        co::coroutine_handle<> continuation;  // the routine waiting for this one
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept {
                if (auto next = h.promise().continuation) return next;
                return co::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }

    // Waiting for another routine runs it in place until it returns.
    bool await_ready() const noexcept { return done(); }
    co::coroutine_handle<> await_suspend(co::coroutine_handle<> waiting) noexcept {
        handle_.promise().continuation = waiting;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The wait the routine being resumed asks for is recorded on the scheduler's
// current entry; awaiting outside a started routine is a programming error.
void setCurrentRoutineWait(co::coroutine_handle<> waiting, RoutineWait wait);

// Pause for this many seconds of game time (0 or less: the next frame).
struct Wait {
    explicit Wait(float duration) : seconds(duration) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Pause until the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(co::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Pause until the condition holds; it is tested once a frame, from the next frame on.
struct Until {
    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(co::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Names a started routine so it can be stopped alone; 0 is "none".
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

// Pause until every scene routine but the waiting one has ended, for at most
// this many seconds of game time, so a save captures no half-played reward.
// Resumes with true when they all ended; false (and a warning) when the bound
// ran out first.
struct SceneRoutinesEnded {
    // Long enough for a reward sequence under way to finish, short enough
    // that leaving a scene never seems to hang.
    static constexpr float kDefaultBound = 3;
    explicit SceneRoutinesEnded(float bound = kDefaultBound) : maxSeconds(bound) {}
    float maxSeconds;
    bool await_ready();
    void await_suspend(co::coroutine_handle<> h) const;
    bool await_resume() const;

private:
    RoutineId waiting_;  // the routine that waits, which must not wait for itself
};

}  // namespace eng
