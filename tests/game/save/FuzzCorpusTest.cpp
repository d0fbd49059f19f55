// Replays the fuzz corpus through the fuzz target's own check (no crash, no
// over-allocation under the sanitizers, writer and reader agree), so what the
// fuzzer once found stays fixed.
#include <gtest/gtest.h>

#include <filesystem>

#include "SaveTestSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

using namespace savetest;

namespace {

TEST(FuzzCorpus, EveryFileReplaysAndEverySeedReads) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(EQ_SOURCE_DIR "/tests/fuzz/corpus")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const Bytes bytes = readFile(entry.path());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        if (name.starts_with("seed-")) {
            const auto result = read(bytes);
            EXPECT_TRUE(std::holds_alternative<game::LoadedRecord>(result)) << dump(result);
        }
        ++files;
    }
    EXPECT_GT(files, 10u);
}

}  // namespace
