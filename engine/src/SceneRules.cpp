/*
 * Words the messages about faulty scenes: what an object lacks, the article before a class name,
 * and which known name a misspelt one may have meant. NameTable pairs a lookup with a list of
 * known names, and its unknown() takes the hint from closestName(), which ranks candidates by
 * editDistance().
 */
#include "engine/SceneRules.h"

#include <algorithm>

namespace eng {

std::string lacks(std::string_view objectPath, std::string_view what, std::string_view remedy) {
    std::string text(objectPath);
    text.append(": lacks ").append(what);
    if (!remedy.empty()) text.append("; ").append(remedy);
    return text;
}

std::string lacks(const SceneObject& object, std::string_view what, std::string_view remedy) {
    return lacks(object.path(), what, remedy);
}

std::string aClass(std::string_view className) {
    const bool vowel = !className.empty() && std::string_view("AEIOU").find(className.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(className);
}

namespace {

// Counts the single-letter insertions, deletions and replacements that turn a into b, keeping one
// row of the table. "Manu" against "Menu" gives 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value one column to the left, which the loop has already
        // overwritten in row.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

// Returns an empty string when nothing is within two edits. On a tie the earlier candidate stays,
// as a later one must be strictly closer.
std::string closestName(std::string_view name, const std::vector<std::string>& candidates) {
    // A hint only for a slip of a letter or two: beyond that it would mislead.
    std::size_t best = 3;
    std::string out;
    for (const std::string& c : candidates)
        if (std::size_t d = editDistance(name, c); d < best) best = d, out = c;
    return out;
}

NameTable::NameTable(std::string what, Lookup lookup, std::vector<std::string> known)
    : what_(std::move(what)), lookup_(std::move(lookup)), known_(std::move(known)) {}

NameTable NameTable::fixed(std::string what, std::vector<std::string> names) {
    // The names are copied for both the lookup and the hints; moving them into one could empty the
    // other, as arguments are evaluated in no fixed order.
    return NameTable(std::move(what),
                     [names](std::string_view name, const RuleScene&) {
                         return std::find(names.begin(), names.end(), name) != names.end();
                     },
                     names);
}

std::string NameTable::unknown(std::string_view name) const {
    std::string text = "\"" + std::string(name) + "\" is no " + what_;
    if (std::string near = closestName(name, known_); !near.empty()) text += " (did you mean \"" + near + "\"?)";
    return text;
}

}  // namespace eng
