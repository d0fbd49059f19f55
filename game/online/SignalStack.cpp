// The desktop's signal stack for the crash handler, one for each thread that
// asks.
#include <csignal>
#include <memory>

#include "game/online/CrashReporter.h"

namespace game::online {

void CrashReporter::prepareThisThread() {
    // A sanitizer may have given the thread one already; it serves as well.
    stack_t current{};
    if (::sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
    static thread_local std::unique_ptr<char[]> room;
    room = std::make_unique<char[]>(kSignalStackBytes);
    stack_t own{};
    own.ss_sp = room.get();
    own.ss_size = kSignalStackBytes;
    if (::sigaltstack(&own, nullptr) != 0) room.reset();
}

}  // namespace game::online
