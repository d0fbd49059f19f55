// The desktop's opener gets the address as one plain argument: what a shell
// would read as commands, quotes or expansions reaches it as text. A stand-in
// opener on PATH writes down the arguments it was started with.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "LinkOpener.h"
#include "TestFolders.h"

namespace {

namespace fs = std::filesystem;

std::string readWhenThere(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DesktopLinks, TheAddressReachesTheOpenerAsOneArgumentNeverThroughAShell) {
    const fs::path folder = testsupport::freshDataFolder("links");
    const fs::path opener = folder / "xdg-open";
    // Its argument count, then each argument on a line; moved in place once whole.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.string() + ":" + path).c_str(), 1);

    const fs::path owned = folder / "owned";
    const std::string addresses[] = {
        "https://example.org/walkthrough?a=1&b=2",
        "https://example.org/x;touch " + owned.string(),
        "https://example.org/$(touch " + owned.string() + ")",
        "https://example.org/`touch " + owned.string() + "` 'quoted' \"twice\" | cat",
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        fs::remove(folder / "xdg-open.args");
        desktop::openLink(address);
        EXPECT_EQ(readWhenThere(folder / "xdg-open.args"), "1\n" + address + "\n");
        EXPECT_FALSE(fs::exists(owned));
    }
    ::setenv("PATH", path.c_str(), 1);
}

}  // namespace
