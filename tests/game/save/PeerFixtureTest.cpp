// Files the peer wrote with the standard formatter, kept in the tree so these
// checks run without the peer installed. The live peer test regenerates them.
#include <gtest/gtest.h>

#include <filesystem>

#include "SaveTestSupport.h"

using namespace savetest;

namespace {

const std::filesystem::path kFolder = EQ_SOURCE_DIR "/tests/game/save/fixtures/peer";

// Case names; "plain-" ones are built as the game builds records (lists grown
// by appending, no string shared).
std::vector<std::string> fixtureNames(bool plainOnly) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".save" && (!plainOnly || name.starts_with("plain-"))) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& param) {
    std::string name = param.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class PeerFixture : public testing::TestWithParam<std::string> {};
class PlainPeerFixture : public testing::TestWithParam<std::string> {};

TEST_P(PeerFixture, ReadsToThePeersOwnDump) {
    const Bytes file = readFile(kFolder / (GetParam() + ".save"));
    EXPECT_EQ(dump(read(file)), readText(kFolder / (GetParam() + ".txt")));
}

// The same record comes out of our writer byte for byte as the standard formatter wrote it.
TEST_P(PlainPeerFixture, RewritesToTheSameBytes) {
    const Bytes file = readFile(kFolder / (GetParam() + ".save"));
    const auto result = read(file);
    ASSERT_TRUE(std::holds_alternative<game::LoadedRecord>(result)) << dump(result);
    EXPECT_EQ(write(std::get<game::LoadedRecord>(result)), file);
}

INSTANTIATE_TEST_SUITE_P(Peer, PeerFixture, testing::ValuesIn(fixtureNames(false)), testName);
INSTANTIATE_TEST_SUITE_P(Peer, PlainPeerFixture, testing::ValuesIn(fixtureNames(true)), testName);

}  // namespace
