/*
 * Launches the services for the configured environment and checks the future from a routine, so
 * that frames go on meanwhile.
 */
#include "game/online/EngineServicesStart.h"

#include <future>

#include "game/online/OnlineServices.h"

namespace game {

eng::Routine EngineServicesStart::Initialize() {
    auto* services = online::services();
    if (!services) co_return;
    std::future<void> started;
    try {
        started = services->engineServices->initialize({.environment = environment});
    } catch (...) {
        co_return;
    }
    co_await eng::Until([&started] { return online::ready(started); });
    try {
        // The future is ready here, so get() does not block; it rethrows a failure of the start,
        // which is swallowed.
        started.get();
    } catch (...) {
        // The game plays on without them.
    }
}

}  // namespace game
