// eq_walkpages [--check] [content-folder]: writes each chapter's walkthrough
// page, content/walkthrough/<chapter>.html, from its walkthrough script
// (content/scripts/<chapter>.run) and its hint book (records/hints/<chapter>.json).
// With --check it writes nothing and exits 1 when a page is missing or out of
// step with its script and hints; CI runs that.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/RecordStore.h"
#include "engine/SceneManager.h"
#include "game/GameClasses.h"
#include "game/hints/WalkthroughPage.h"

namespace fs = std::filesystem;

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    fs::path root = "content";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") check = true;
        else if (!arg.starts_with("--")) root = arg;
        else {
            std::fprintf(stderr, "usage: eq_walkpages [--check] [content-folder]\n");
            return 2;
        }
    }
    eng::log::setSink(nullptr);
    game::registerGameClasses(eng::ClassRegistry::instance());
    int problems = 0;
    auto report = [&](const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        ++problems;
    };
    const eng::ContentFolder content(root);
    eng::RecordStore records(content, report);
    int pages = 0;
    const std::vector<std::string> scenes = eng::SceneManager::readBuildList(content, report);
    // The first scene is the menu; a chapter whose shell has no walkthrough yet has no page.
    for (std::size_t i = 1; i < scenes.size(); ++i) {
        const std::string chapter = fs::path(scenes[i]).stem().string();
        const fs::path script = root / "scripts" / (lower(chapter) + ".run");
        if (scenes[i].empty() || !fs::is_regular_file(script)) continue;
        const game::HintBook* book = nullptr;
        if (fs::is_regular_file(root / "records/hints" / (lower(chapter) + ".json")))
            book = records.find<game::HintBook>("hints/" + lower(chapter) + "/book");
        const std::string html = game::walkthroughPage(chapter, readFile(script), book);
        const fs::path page = root / "walkthrough" / (lower(chapter) + ".html");
        ++pages;
        if (check) {
            if (readFile(page) != html)
                report(content.display("walkthrough/" + lower(chapter) + ".html") +
                       ": out of step with its script or hints; run eq_walkpages " + root.string());
            continue;
        }
        fs::create_directories(page.parent_path());
        std::ofstream(page, std::ios::binary) << html;
    }
    if (problems) return 1;
    std::printf("%s %d walkthrough page%s in %s\n", check ? "checked" : "wrote", pages, pages == 1 ? "" : "s",
                (root / "walkthrough").string().c_str());
    return 0;
}
