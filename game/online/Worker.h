#pragma once
// One background thread that runs queued tasks in order: the thread the online
// clients complete on, as their platform libraries would, off the frame thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace game::online {

class Worker {
public:
    Worker();
    // Runs what is queued, then joins.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void post(std::function<void()> task);
    // Waits until every task posted so far, and what those posted, has run.
    void drain();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is built
};

}  // namespace game::online
