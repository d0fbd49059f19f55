// The eq_savedump tool, run as a player would run it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "SaveTestSupport.h"
#include "game/save/RecordSchema.h"

using namespace savetest;

namespace {

class SaveDump : public testing::Test {
protected:
    // Writes the bytes under the test's own temporary folder and returns the full path, ready to
    // be passed to the tool as an argument.
    std::filesystem::path file(const std::string& name, const Bytes& bytes) {
        const std::filesystem::path p = folder.path() / name;
        writeFile(p, bytes);
        return p;
    }
    TempDataFolder folder;
};

TEST_F(SaveDump, PrintsTheRecordAsJson) {
    game::SaveData s;
    // The rotation holds awkward values: 0.1f must print as 0.1 and not as its longer double
    // expansion, and a NaN, which JSON numbers can't express, must come out as the string "NaN".
    s.objects.push_back({"Schlüssel", "Schlüssel 42 0", {0.1f, -0.0f, 1, floatBits(0x7fc00000)}, true, false});
    s.inventoryObjects.push_back({"Key"});
    const auto path = file("House.save", write(s));

    const ProgramRun run = runProgram({EQ_SAVEDUMP, path.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Comparing parsed values ignores spacing and key order, so the raw text is checked separately
    // below.
    EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(R"({
        "file": ")" + path.string() + R"(",
        "type": "SaveData",
        "objects": [{"name": "Schlüssel", "id": "Schlüssel 42 0",
                     "rotation": {"x": 0.1, "y": -0.0, "z": 1.0, "w": "NaN"},
                     "active": true, "collider": false}],
        "inventoryObjects": [{"name": "Key"}]
    })"));
    EXPECT_TRUE(run.out.starts_with("{\n  \"file\""));  // readable, in the record's order
}

TEST_F(SaveDump, PrintsEveryScriptMember) {
    game::ScriptData script;
    script.MorseAudio = 3;
    script.reviewDone = 1;
    const ProgramRun run = runProgram({EQ_SAVEDUMP, file("Menu.save", write(script)).string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["type"], "ScriptData");
    // Only two members were set, so a count of 13 shows that members left at zero are printed as
    // well.
    EXPECT_EQ(json["members"].size(), 13u);
    EXPECT_EQ(json["members"]["MorseAudio"], 3);
    EXPECT_EQ(json["members"]["reviewDone"], 1);
}

TEST_F(SaveDump, SaysWhereAndWhyAFileIsBad) {
    // One stray byte after a complete record puts the error at the last offset, which is size - 1.
    Bytes bad = write(sampleSave(2, 1));
    bad.push_back(0x42);
    const auto good = file("Good.save", write(game::ScriptData{}));
    const auto badPath = file("Bad.save", bad);
    const auto missing = folder.path() / "Missing.save";

    // One bad file doesn't stop the run: errors go to stderr in argument order, the good record
    // still reaches stdout, and the exit code is 1 if any file failed.
    const ProgramRun run = runProgram({EQ_SAVEDUMP, badPath.string(), good.string(), missing.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, badPath.string() + ": not a valid save file: 1 bytes follow the end record (at byte " +
                           std::to_string(bad.size() - 1) + " of " + std::to_string(bad.size()) + ")\n" +
                           missing.string() + ": cannot read the file: No such file or directory\n");
    EXPECT_EQ(nlohmann::json::parse(run.out)["type"], "ScriptData");  // the good one still shows

    // A call without files has its own exit code, 2, apart from the 1 for files that failed.
    EXPECT_EQ(runProgram({EQ_SAVEDUMP}).exitCode, 2);
}

// Only a regular file no larger than any save is read: a folder, a FIFO with no
// writer, an endless device and a huge file are refused at once, unread.
TEST_F(SaveDump, RefusesWhatIsNotASaveSizedFile) {
    const auto dir = folder.path() / "Folder.save";
    std::filesystem::create_directory(dir);
    const auto fifo = folder.path() / "Fifo.save";
    // Opening a FIFO for reading normally blocks until a writer appears, so a tool that opened it
    // before checking its type would hang this test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = folder.path() / "Huge.save";
    writeFile(huge, {});
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(huge, game::schema::kMaxFileBytes + 1);  // sparse: no disk used
    struct Case {
        std::string path, says;
    };
    const std::string tooLarge = "larger than " + std::to_string(game::schema::kMaxFileBytes) + " bytes";
    const Case cases[] = {{dir.string(), "a folder, not a file"},
                          {fifo.string(), "not a regular file"},
                          {"/dev/zero", "not a regular file"},
                          {huge.string(), tooLarge}};
    // One run per path, so stderr can be compared whole with a single message.
    for (const Case& c : cases) {
        const ProgramRun run = runProgram({EQ_SAVEDUMP, c.path});
        EXPECT_EQ(run.exitCode, 1) << c.path;
        EXPECT_EQ(run.err, c.path + ": cannot read the file: " + c.says + "\n");
    }
}

}  // namespace
