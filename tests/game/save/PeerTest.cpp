// Both directions against the standard formatter itself, through the peer program.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "SaveTestSupport.h"

using namespace savetest;

namespace {

const std::filesystem::path kFixtures = EQ_SOURCE_DIR "/tests/game/save/fixtures/peer";

// Puts the runtime and the peer executable in front of the caller's arguments, so peer({"read",
// file}) runs EQ_MONO EQ_PEER_EXE read file.
ProgramRun peer(std::vector<std::string> args) {
    args.insert(args.begin(), {EQ_MONO, EQ_PEER_EXE});
    return runProgram(args);
}

// Splits the peer's "read" output into one dump per file.
std::map<std::string, std::string> dumpsByFile(const std::string& output) {
    // Lines before the first "== " header are dropped, since current is still null. Map nodes
    // don't move, so current stays valid when later headers add entries.
    std::map<std::string, std::string> dumps;
    std::string* current = nullptr;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        const std::string line = output.substr(start, end - start);
        if (line.starts_with("== ")) {
            current = &dumps[line.substr(3)];
        } else if (current) {
            *current += line + "\n";
        }
        // A last line without a newline gives end == npos. substr has then already taken the rest,
        // and moving start to the size ends the loop.
        start = end == std::string::npos ? output.size() : end + 1;
    }
    return dumps;
}

class PeerTest : public testing::Test {
protected:
    TempDataFolder folder;
};

// Cases the reader refuses are checked too: dump turns an error into an "ERROR" line, which must
// equal the .txt the peer wrote beside the file.
TEST_F(PeerTest, PeerWritesWhatWeReadAndTheKeptFixturesAreCurrent) {
    const ProgramRun run = peer({"write-cases", folder.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::size_t cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().extension() != ".save") continue;
        ++cases;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const Bytes file = readFile(entry.path());
        const auto result = read(file);
        EXPECT_EQ(dump(result), readText(folder.path() / (name + ".txt")));
        // Only the "plain-" cases must also come back byte for byte from our writer. The others
        // are compared by content alone.
        if (name.starts_with("plain-") && std::holds_alternative<game::LoadedRecord>(result)) {
            EXPECT_EQ(write(std::get<game::LoadedRecord>(result)), file);
        }
        EXPECT_EQ(file, readFile(kFixtures / (name + ".save"))) << "regenerate the fixtures from the peer";
    }
    std::size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures))
        kept += entry.path().extension() == ".save";
    // The loop above compares each fresh case with its fixture, and equal counts rule out a kept
    // fixture that the peer no longer writes.
    EXPECT_EQ(cases, kept);
}

TEST_F(PeerTest, PeerReadsWhatWeWriteWithEveryMemberEqual) {
    std::map<std::string, std::string> expected;
    std::vector<std::string> args = {"read"};
    for (const auto& [name, record] : sampleRecords()) {
        const std::filesystem::path file = folder.path() / (name + ".save");
        writeFile(file, write(record));
        args.push_back(file.string());
        // Keyed by the exact path string passed to the peer, because its "== " headers are looked
        // up by that same string.
        expected[file.string()] = dump(record);
    }
    // A file we wrote by hand in an order the peer never uses proves the odd
    // orders the reader accepts are valid for the standard formatter too.
    const std::filesystem::path odd = folder.path() / "odd-order.save";
    writeFile(odd, oddOrderFile());
    args.push_back(odd.string());
    expected[odd.string()] = dump(oddOrderRecord());

    const ProgramRun run = peer(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto dumps = dumpsByFile(run.out);
    EXPECT_EQ(dumps.size(), expected.size());
    for (const auto& [file, text] : expected) {
        const auto it = dumps.find(file);
        EXPECT_TRUE(it != dumps.end() && it->second == text)
            << file << " reads as\n" << (it == dumps.end() ? "nothing" : it->second.substr(0, 500));
    }
}

}  // namespace
