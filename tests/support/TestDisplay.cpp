/*
 * Starts the display server before the first test and waits on a pipe for its number, so
 * openGlWindow must run only after SetUp.
 */
#include "TestDisplay.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// AddressSanitizer reads this at startup; the ASAN_OPTIONS set in SetUp reaches only child
// processes.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace testdisplay {
namespace {

// Registered once for every test program that links this file.
testing::Environment* const kDisplay = testing::AddGlobalTestEnvironment(new XvfbDisplay);

}  // namespace

void XvfbDisplay::SetUp() {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_ = ::fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive the test
        ::close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // Blocks until Xvfb reports, say, "99" and a newline, giving DISPLAY ":99". If exec fails, the
    // child's exit ends the pipe and number stays empty.
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start (is the xvfb package installed?)";
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
}

void XvfbDisplay::TearDown() {
    // After a failed fork pid_ is -1, and kill(-1) would signal every process this user may
    // signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::unique_ptr<desktop::SdlWindow> openGlWindow(int width, int height) {
    auto window = std::make_unique<desktop::SdlWindow>();
    std::string why;
    // A failure does not stop here: the unopened window is still returned, never null.
    EXPECT_TRUE(window->open("test", width, height, true, why)) << why;
    return window;
}

}  // namespace testdisplay
