// The browser's worker: a page without threads runs the queued tasks on its
// one thread, in a later turn of the page's event loop, so completions still
// arrive after the call that asked for them, between frames.
#include <emscripten.h>

#include <unordered_set>

#include "game/online/Worker.h"

namespace game::online {
namespace {

// A turn asked for by a worker that is gone by then finds it missing here.
std::unordered_set<const Worker*>& liveWorkers() {
    static std::unordered_set<const Worker*> live;
    return live;
}

}  // namespace

Worker::Worker() { liveWorkers().insert(this); }

Worker::~Worker() {
    run();
    liveWorkers().erase(this);
}

void Worker::post(std::function<void()> task) {
    tasks_.push_back(std::move(task));
    if (busy_) return;  // a turn is asked for already
    busy_ = true;
    emscripten_async_call(
        [](void* self) {
            auto* worker = static_cast<Worker*>(self);
            if (liveWorkers().contains(worker)) worker->run();
        },
        this, 0);
}

void Worker::drain() { run(); }

// What the tasks post runs too, as on the threaded worker.
void Worker::run() {
    while (!tasks_.empty()) {
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        task();
    }
    busy_ = false;
}

}  // namespace game::online
