/*
 * Launches xdg-open from the PATH with this process's environment; a failed launch is only logged,
 * and a detached thread waits for the child so no zombie stays.
 */
#include "LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace desktop {

void openLink(const std::string& url) {
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        eng::log::warning("No browser could be started for " + url);
        return;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reap it without holding the frame
}

}  // namespace desktop
