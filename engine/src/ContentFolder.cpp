/*
 * Loads JSON documents from below a root folder and reports problems in terms a content author can
 * act on. readJson() resolves the path, reads the whole text and lets the parser drive a
 * DocumentBuilder, which assembles the tree value by value. The result is either the finished
 * document or one report and nullopt.
 */
#include "engine/ContentFolder.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace eng {

ContentFolder::ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> ContentFolder::file(std::string_view relative) const {
    const std::filesystem::path rel(relative);
    // has_root_name() catches Windows paths such as "C:a.json", which are not absolute yet would
    // replace the root when joined.
    if (rel.empty() || rel.is_absolute() || rel.has_root_name()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return root_ / rel;
}

std::string ContentFolder::display(std::string_view relative) const {
    std::string folder = root_.lexically_normal().filename().string();
    // A root written as "data/content/" has an empty filename after its last slash, so the name
    // comes from the parent path: "content".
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

// Builds the document as the library's own parser does, with two refusals the
// library does not make: nesting deeper than kMaxNesting (everything that walks
// the tree afterwards recurses), and numbers beyond double range. Each names the
// path of the value concerned.
class DocumentBuilder {
public:
    using json = nlohmann::json;
    // The 256th open container is accepted, the 257th refused.
    static constexpr std::size_t kMaxNesting = 256;

    json document;
    std::string problem;
    bool syntaxError = false;
    std::size_t byte = 0;

    // The parser calls these for each value in reading order; returning false ends the parse.
    bool null() { return add(nullptr); }
    bool boolean(bool v) { return add(v); }
    bool number_integer(json::number_integer_t v) { return add(v); }
    bool number_unsigned(json::number_unsigned_t v) { return add(v); }
    bool number_float(json::number_float_t v, const std::string&) { return add(v); }
    bool string(json::string_t& v) { return add(std::move(v)); }
    bool binary(json::binary_t& v) { return add(json::binary(std::move(v))); }
    bool key(json::string_t& k) {
        // Kept until the value arrives, which place() then stores under it.
        key_ = std::move(k);
        return true;
    }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    template <typename Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e) {
        byte = position;
        if (e.id == 406) {  // a number the parser could not hold
            problem = "the number " + token + " is out of range";
        } else {
            // Keep the parser's own explanation, drop its "[json.exception...] parse error at ..." lead.
            const std::string what = e.what();
            const std::size_t colon = what.find(": ", what.find("parse error"));
            problem = colon == std::string::npos ? what : what.substr(colon + 2);
            syntaxError = true;
        }
        return false;
    }

    // Where the value being read sits: "/objects/3/children/0/position/1".
    std::string path() const {
        std::string out;
        for (const std::string& part : parts_) out += "/" + part;
        return out + (open_.empty() ? "/" : "/" + nextPart());
    }

private:
    std::string nextPart() const {
        // The value being read is not in the array yet, so the array's size is its index.
        return open_.back()->is_array() ? std::to_string(open_.back()->size()) : key_;
    }
    // Stores a value in the innermost open container, or as the document itself, and returns where
    // it now sits. A repeated key overwrites the earlier value.
    json* place(json&& value) {
        if (open_.empty()) {
            document = std::move(value);
            return &document;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        return &(parent[key_] = std::move(value));
    }
    bool add(json&& value) {
        place(std::move(value));
        return true;
    }
    bool open(json&& container) {
        if (open_.size() >= kMaxNesting) {
            problem = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
            return false;
        }
        // Must come before place(): afterwards the array would be one longer, and its first
        // element would be called 1 instead of 0.
        if (!open_.empty()) parts_.push_back(nextPart());
        open_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        // parts_ is one shorter than open_, as the top container has no name, so it is already
        // empty when that one closes.
        if (!parts_.empty()) parts_.pop_back();
        return true;
    }

    // These pointers stay valid because only the innermost container grows; an outer array gains
    // no element, and so does not reallocate, while a child is open.
    std::vector<json*> open_;
    std::vector<std::string> parts_;  // the key or index of each open container below the top
    std::string key_;
};

}  // namespace

std::optional<nlohmann::json> ContentFolder::readJson(std::string_view relative, const ContentReport& report) const {
    const std::string name = display(relative);
    const auto path = file(relative);
    if (!path) {
        report(name + ": not a path inside the content folder");
        return std::nullopt;
    }
    // Binary mode keeps line endings untranslated, so the parser's offsets match the bytes in the
    // file.
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        report(name + ": no such file");
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    DocumentBuilder builder;
    // On failure open_, parts_ and key_ still describe the value where parsing stopped, which is
    // what path() reports.
    if (nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                                  /*ignore_comments=*/true))
        return std::move(builder.document);
    if (builder.syntaxError)
        report(name + ": syntax error at " + lineAndColumn(text, builder.byte) + ": " + builder.problem);
    else
        report(name + ": " + builder.path() + ": " + builder.problem + " (" + lineAndColumn(text, builder.byte) + ")");
    return std::nullopt;
}

}  // namespace eng
