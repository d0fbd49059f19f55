/*
 * Builds a static HTML page from a chapter's script and its optional hint book. rooms() gathers
 * the script's comment lines into steps and groups them under room headings; walkthroughPage()
 * writes the hints first, then those rooms in script order. Text from the script, the book and the
 * chapter name goes through escaped() on its way into the markup.
 */
#include "game/hints/WalkthroughPage.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace game {
namespace {

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

struct Room {
    std::string name;
    std::vector<std::string> steps;
};

// "Kitchen: the key on the worktop" opens the Kitchen; "The picture: ..." and
// "The car drives up; ..." do not.
bool opensRoom(const std::string& step, std::string& room, std::string& rest) {
    // "Kitchen: the key on the worktop" gives the room "Kitchen" and the step "The key on the
    // worktop". Up to two spaces are allowed in the name, which makes three words.
    const std::size_t colon = step.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string name = step.substr(0, colon);
    if (std::count(name.begin(), name.end(), ' ') > 2 || name.starts_with("The ")) return false;
    room = name;
    rest = step.substr(colon + 1);
    rest.erase(0, rest.find_first_not_of(' '));
    // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    if (!rest.empty()) rest[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    return true;
}

// Consecutive comment lines join with spaces into one step; a blank line or a command ends it. A
// line starting with "##" counts as a command here, so its words never reach the page.
std::vector<Room> rooms(std::string_view script) {
    std::vector<std::string> blocks;
    std::string block;
    bool opening = true;  // the script's own description comes first
    std::istringstream in{std::string(script)};
    for (std::string line; std::getline(in, line);) {
        line.erase(0, line.find_first_not_of(" \t"));
        const bool comment = line.starts_with('#') && !line.starts_with("##");
        if (comment) {
            // A bare "#" leaves no words: it adds nothing, but doesn't end the block either.
            std::string words = line.substr(line.find_first_not_of("# ") == std::string::npos ? line.size() : line.find_first_not_of("# "));
            if (!words.empty()) block += (block.empty() ? "" : " ") + words;
            continue;
        }
        // Tested before opening is cleared, so a block directly above the first command is still
        // dropped. Blank lines don't end the opening, so several comment blocks ahead of that
        // command are all left out.
        if (!block.empty() && !opening) blocks.push_back(block);
        block.clear();
        if (!line.empty()) opening = false;
    }
    // A script may end on a comment, with no later line to close its last block.
    if (!block.empty() && !opening) blocks.push_back(block);

    std::vector<Room> out;
    for (const std::string& step : blocks) {
        std::string room, rest;
        // Steps before the first room go into a nameless one, which the page prints without a
        // heading. A room entered again later gets a second section, keeping the walking order.
        if (opensRoom(step, room, rest)) out.push_back({room, {rest}});
        else if (out.empty()) out.push_back({"", {step}});
        else out.back().steps.push_back(step);
    }
    return out;
}

}  // namespace

std::string walkthroughPage(std::string_view chapter, std::string_view script, const HintBook* book) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>" + escaped(chapter) + ": walkthrough</title>\n"
                       "<style>\n"
                       "body { font: 18px/1.5 sans-serif; max-width: 40em; margin: 0 auto; padding: 1em; "
                       "background: #1d1914; color: #f1e8da; }\n"
                       "h1, h2 { color: #f0b459; } h2 { margin-top: 1.5em; }\n"
                       "details { margin: 0.4em 0 1em; } summary { cursor: pointer; color: #9fc3d8; }\n"
                       "</style>\n</head>\n<body>\n<h1>" + escaped(chapter) + "</h1>\n";
    if (book && !book->puzzles.empty()) {
        html += "<p>Stuck on one puzzle? Its hints come first, the answer last. "
                "The whole way through follows below.</p>\n<h2>Puzzle by puzzle</h2>\n";
        for (const PuzzleHint& p : book->puzzles) {
            html += "<h3>" + escaped(p.puzzle) + "</h3>\n";
            for (std::size_t i = 0; i < p.tiers.size(); ++i) {
                // The last tier is the one folded away, however many there are: with three, the
                // first two are in plain view.
                const bool answer = i + 1 == p.tiers.size();
                html += answer ? "<details><summary>Show the answer</summary><p>" + escaped(p.tiers[i]) + "</p></details>\n"
                               : "<p>" + escaped(p.tiers[i]) + "</p>\n";
            }
        }
    }
    html += "<h2>The whole way through</h2>\n";
    for (const Room& room : rooms(script)) {
        if (!room.name.empty()) html += "<h3>" + escaped(room.name) + "</h3>\n";
        // Each room has its own list, so step numbers start again at 1.
        html += "<ol>\n";
        for (const std::string& step : room.steps) html += "<li>" + escaped(step) + "</li>\n";
        html += "</ol>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace game
