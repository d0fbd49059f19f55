#include "engine/ContentFolder.h"

#include <fstream>
#include <sstream>

namespace eng {

ContentFolder::ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> ContentFolder::file(std::string_view relative) const {
    const std::filesystem::path rel(relative);
    if (rel.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return root_ / rel;
}

std::string ContentFolder::display(std::string_view relative) const {
    std::string folder = root_.lexically_normal().filename().string();
    if (folder.empty()) folder = root_.lexically_normal().parent_path().filename().string();
    return folder.empty() ? std::string(relative) : folder + "/" + std::string(relative);
}

namespace {

// nlohmann reports a byte offset; people want a line and a column.
std::string lineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::optional<nlohmann::json> ContentFolder::readJson(std::string_view relative, const ContentReport& report) const {
    const std::string name = display(relative);
    const auto path = file(relative);
    if (!path) {
        report(name + ": not a path inside the content folder");
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        report(name + ": no such file");
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // Keep the parser's own explanation, drop its "[json.exception...] parse error at ..." lead.
        const std::size_t colon = what.find(": ", what.find("parse error"));
        const std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
        report(name + ": syntax error at " + lineAndColumn(text, e.byte) + ": " + reason);
        return std::nullopt;
    }
}

}  // namespace eng
