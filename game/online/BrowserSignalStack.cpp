// A page has no signal stacks: a crash there ends in the browser's own report.
#include "game/online/CrashReporter.h"

namespace game::online {

void CrashReporter::prepareThisThread() {}

}  // namespace game::online
