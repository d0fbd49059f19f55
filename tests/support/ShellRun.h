#pragma once
// Runs a program the way a person at a shell does, for tests of the programs
// themselves: the exit status and everything printed, both streams together.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

struct ShellRun {
    int exitCode = -1;  // -1 when it did not end by itself
    std::string out;
};

// The command line is the test's own, never outside input.
inline ShellRun runShell(const std::string& command) {
    ShellRun run;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char chunk[4096];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) run.out.append(chunk, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testsupport
