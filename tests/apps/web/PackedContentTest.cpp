#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/ContentFolder.h"

namespace {

namespace fs = std::filesystem;

// The page's packages hold the content's JSON compacted (apps/web/compact_json.py):
// the game must read from every packed file the data it reads from the file it
// came from, and the packages must be smaller for it.
struct Package {
    const char* name;
    const char* source;
    const char* stage;
    friend void PrintTo(const Package& package, std::ostream* out) { *out << package.stage; }
};

class PackedContent : public testing::TestWithParam<Package> {};

TEST_P(PackedContent, ReadsAsTheSourceDoes) {
    const fs::path source = GetParam().source, stage = GetParam().stage;
    const eng::ContentFolder original(source), packed(stage);
    std::string problems;
    const auto report = [&](const std::string& message) { problems += message + "\n"; };
    std::uintmax_t sourceBytes = 0, packedBytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string relative = fs::relative(entry.path(), source).generic_string();
        const auto before = original.readJson(relative, report), after = packed.readJson(relative, report);
        ASSERT_TRUE(before && after) << problems;
        // A patch from one to the other names what changed, where a scene's
        // whole text would drown it.
        EXPECT_EQ(*before, *after) << relative << ": " << nlohmann::json::diff(*before, *after).dump().substr(0, 400);
        sourceBytes += entry.file_size();
        packedBytes += fs::file_size(stage / relative);
    }
    EXPECT_GT(sourceBytes, 0u) << "no JSON files in " << source;
    EXPECT_LT(packedBytes, sourceBytes) << "the JSON in " << stage << " was packed as it is";
}

INSTANTIATE_TEST_SUITE_P(Web, PackedContent,
                         testing::Values(Package{"Game", EQ_SOURCE_DIR "/content", EQ_WEB_CONTENT_STAGE},
                                         Package{"Fixture", EQ_WEB_FIXTURE_CONTENT, EQ_WEB_FIXTURE_CONTENT_STAGE}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
