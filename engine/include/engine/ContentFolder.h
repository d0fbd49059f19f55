#pragma once
// The game's content folder (scenes/, prefabs/, records/, build.json): where a
// file named in content lives, how it is named in messages, and reading it.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Receives one message per problem found in content, already naming the file,
// the object path and the field.
using ContentReport = std::function<void(const std::string& message)>;

class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The file at a path relative to the folder ("prefabs/locks/Keypad.json"),
    // or nothing when the path is empty, absolute or climbs out with "..":
    // content may only name files inside its own folder.
    std::optional<std::filesystem::path> file(std::string_view relative) const;
    // How messages name a content file: "content/scenes/House.json".
    std::string display(std::string_view relative) const;
    // Parses a content file, comments allowed. A missing file, a syntax error
    // (reported with its line and column), nesting deeper than 256 levels or a
    // number beyond double range (reported with the value's path) gives nothing.
    std::optional<nlohmann::json> readJson(std::string_view relative, const ContentReport& report) const;

private:
    std::filesystem::path root_;
};

}  // namespace eng
