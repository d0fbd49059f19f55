#pragma once
// The desktop's way to show a web address: the desktop's opener program.
#include <string>

namespace desktop {

// Starts the opener with the address as its one plain argument, never through
// a shell, and returns at once.
void openLink(const std::string& url);

}  // namespace desktop
