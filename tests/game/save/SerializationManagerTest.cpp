/*
 * Saves, loads and deletes records through the static SerializationManager calls, then checks the
 * result in the files on disk and in the captured log. Each test works in its own temporary data
 * folder, but the log and the installed file operations are shared by the whole process, so the
 * fixture resets them around every test. The later tests install replacement file operations that
 * fail one chosen call, or end the process at the rename, to interrupt a save part-way. In those
 * cases the old record must still load whole.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "SaveTestSupport.h"
#include "engine/Log.h"
#include "game/save/AtomicFileWriter.h"
#include "game/save/RecordSchema.h"
#include "game/save/SerializationManager.h"

using namespace savetest;
using game::SerializationManager;

namespace {

class SaveService : public testing::Test {
protected:
    void SetUp() override { eng::log::clearCaptured(); }
    // The replacement file operations are locals of a test body. A failed ASSERT leaves the body
    // early, so the pointer is dropped here too, before the next test could save through a
    // destroyed object.
    void TearDown() override { SerializationManager::setFileOps(nullptr); }

    static std::filesystem::path path(const std::string& name) { return SerializationManager::savePath(name); }
    // Directory iteration has no fixed order, so the names are sorted before a test compares them.
    // The iterator throws when the folder does not exist, so something must have been saved first.
    static std::vector<std::string> filesInSaveFolder() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(SerializationManager::saveFolder()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Turns the record into text, so one string comparison covers both "did not load" and "loaded
    // something else", and a failure prints both sides.
    static std::string loaded(const std::string& name) {
        const auto record = SerializationManager::Load(path(name));
        return record ? dump(*record) : "nothing";
    }

    TempDataFolder folder;
};

TEST_F(SaveService, FirstSaveCreatesTheFolderThenTheFile) {
    // Neither the fixture nor asking for a path may create the folder, otherwise the save below
    // would not show that it creates the folder itself.
    ASSERT_FALSE(std::filesystem::exists(folder.path() / "emberquay"));
    const game::SaveData data = sampleSave(3, 2);
    EXPECT_TRUE(SerializationManager::Save("HouseObjects", data));
    EXPECT_EQ(path("HouseObjects"), folder.path() / "emberquay" / "HouseObjects.save");
    EXPECT_EQ(loaded("HouseObjects"), dump(data));
}

TEST_F(SaveService, SavingTwiceLeavesOneFileWithTheSecondContent) {
    ASSERT_TRUE(SerializationManager::Save("Lab", sampleSave(5, 1)));
    const game::SaveData second = sampleSave(1, 4);
    ASSERT_TRUE(SerializationManager::Save("Lab", second));
    EXPECT_EQ(loaded("Lab"), dump(second));
    // A single name also shows that no temporary file stays behind after a save that replaces an
    // existing record.
    EXPECT_EQ(filesInSaveFolder(), std::vector<std::string>{"Lab.save"});
}

TEST_F(SaveService, CallersTellTheRecordKindsApart) {
    game::ScriptData script;
    script.guitarCheck = 1;
    script.chapterOpen = 4;
    ASSERT_TRUE(SerializationManager::Save("MenuScript", script));
    // An empty record is still a record: it has to load as an equal SaveData, not as "nothing
    // saved".
    ASSERT_TRUE(SerializationManager::Save("MenuObjects", game::SaveData{}));

    const auto asScript = SerializationManager::Load(path("MenuScript"));
    ASSERT_TRUE(asScript);
    // Load gives an optional holding a variant. The &* makes a pointer to that variant, and get_if
    // then answers null when it holds the other kind.
    EXPECT_EQ(std::get_if<game::SaveData>(&*asScript), nullptr);
    ASSERT_NE(std::get_if<game::ScriptData>(&*asScript), nullptr);
    EXPECT_EQ(*std::get_if<game::ScriptData>(&*asScript), script);

    const auto asObjects = SerializationManager::Load(path("MenuObjects"));
    ASSERT_TRUE(asObjects);
    EXPECT_EQ(std::get_if<game::ScriptData>(&*asObjects), nullptr);
    EXPECT_EQ(std::get<game::SaveData>(*asObjects), game::SaveData{});
}

TEST_F(SaveService, MissingFileIsNothingSavedWithoutAMessage) {
    EXPECT_FALSE(SerializationManager::Load(path("Never")));
    // A missing folder counts the same as a missing file. Both are the normal state before a first
    // save, so neither logs, unlike the damaged files in the next test.
    EXPECT_FALSE(SerializationManager::Load(folder.path() / "no-folder" / "x.save"));
    EXPECT_TRUE(eng::log::captured().empty());
}

TEST_F(SaveService, DamagedFileLogsTheMessageAndStaysOnDisk) {
    const Bytes good = write(sampleSave(2, 1));
    // Each label serves as the save's file name and as the trace text, so labels must differ and
    // be usable as file names.
    std::vector<std::pair<std::string, Bytes>> damaged = {
        {"truncated", Bytes(good.begin(), good.end() - 7)},
        {"empty", {}},
        {"foreign", Bytes{'{', '"', 'a', '"', ':', '1', '}'}},
        {"too large", Bytes(game::schema::kMaxFileBytes + 1, 0)},
    };
    // Well-formed, but a rotation no object can take: each member, in the second object.
    const std::pair<const char*, float> notFinite[] = {{"NaN", std::numeric_limits<float>::quiet_NaN()},
                                                       {"inf", std::numeric_limits<float>::infinity()},
                                                       {"-inf", -std::numeric_limits<float>::infinity()}};
    // Four members times three values give 12 rotation cases, which with the four above make 16
    // files.
    const std::pair<const char*, float eng::Quat::*> members[] = {
        {"x", &eng::Quat::x}, {"y", &eng::Quat::y}, {"z", &eng::Quat::z}, {"w", &eng::Quat::w}};
    for (const auto& [name, member] : members) {
        for (const auto& [label, value] : notFinite) {
            // A fresh sample for each case keeps exactly one member bad. With a shared one, the
            // earlier bad values would remain and hide a member that the load does not check.
            game::SaveData s = sampleSave(2, 1);
            s.objects[1].rotation.*member = value;
            damaged.emplace_back(std::string("rotation ") + name + " " + label, write(s));
        }
    }
    // The files are written directly and not through Save, so nothing else has created the folder
    // yet.
    std::filesystem::create_directories(SerializationManager::saveFolder());
    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        // Clearing for each file makes the count of one below mean one message for this file.
        eng::log::clearCaptured();
        writeFile(path(name), bytes);
        EXPECT_FALSE(SerializationManager::Load(path(name)));
        ASSERT_EQ(eng::log::captured().size(), 1u);
        EXPECT_TRUE(eng::log::contains("Failed to load file at 0", eng::LogLevel::Info));
        // A refused file keeps its size: loading must not delete, empty or replace it.
        EXPECT_EQ(std::filesystem::file_size(path(name)), bytes.size());
    }
    eng::log::clearCaptured();
    std::filesystem::create_directories(path("a-folder"));
    EXPECT_FALSE(SerializationManager::Load(path("a-folder")));
    EXPECT_TRUE(eng::log::contains("Failed to load file at 0", eng::LogLevel::Info));
    // A FIFO with no writer would block a plain open for ever.
    eng::log::clearCaptured();
    // The result is asserted because without the FIFO the path would be a missing file, which
    // loads as nothing without a message.
    ASSERT_EQ(::mkfifo(path("a-fifo").c_str(), 0600), 0);
    EXPECT_FALSE(SerializationManager::Load(path("a-fifo")));
    EXPECT_TRUE(eng::log::contains("Failed to load file at 0", eng::LogLevel::Info));
}

TEST_F(SaveService, DeleteRemovesTheRecordAndALeftoverTemporary) {
    ASSERT_TRUE(SerializationManager::Save("Office", sampleSave(1, 1)));
    // The leftover is planted after the save of the same name, since a save puts its own temporary
    // in that place and renames it away.
    writeFile(game::AtomicFileWriter::temporaryPathFor(path("Office")), Bytes{1, 2, 3});
    ASSERT_TRUE(SerializationManager::Save("Hospital", sampleSave(1, 1)));

    SerializationManager::Delete("Office");
    EXPECT_EQ(filesInSaveFolder(), std::vector<std::string>{"Hospital.save"});
    // Deleting a record that is already gone, or was never there, does nothing and logs nothing.
    SerializationManager::Delete("Office");
    SerializationManager::Delete("NeverSaved");
    EXPECT_TRUE(eng::log::captured().empty());
}

// Save names are scene data meant as plain names; one that is a path must not
// reach outside the save folder.
TEST_F(SaveService, NamesThatAreNotPlainFileNamesAreRefused) {
    // This is where "../outside" would land: one level up from the save folder, with ".save"
    // added. Its single byte 7 shows whether a save overwrote it or a delete removed it.
    const std::filesystem::path outside = folder.path() / "outside.save";
    writeFile(outside, Bytes{7});
    for (const std::string name : {"../outside", "a/b", "", ".", "..", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SerializationManager::Save(name, sampleSave(1, 0)));
        SerializationManager::Delete(name);
    }
    EXPECT_EQ(readFile(outside), Bytes{7});
    // The name is checked before any file-system work, so a refused save does not even create the
    // save folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "emberquay"));
    EXPECT_TRUE(eng::log::contains("Refused to save under \"../outside\": not a plain file name",
                                   eng::LogLevel::Warning));
}

TEST_F(SaveService, RecordThatCouldNotBeReadBackIsNotWritten) {
    const game::SaveData old = sampleSave(2, 2);
    ASSERT_TRUE(SerializationManager::Save("School", old));
    game::SaveData bad;
    // The byte 0xff occurs nowhere in valid UTF-8, so this name cannot be stored as text.
    bad.objects.push_back({"Lamp\xff", "", {}, true, true});
    EXPECT_FALSE(SerializationManager::Save("School", bad));
    EXPECT_TRUE(eng::log::contains("Could not save School: an object name is not UTF-8 text", eng::LogLevel::Warning));
    EXPECT_EQ(loaded("School"), dump(old));
}

// Every piece within the writer's limits, the whole over the reader's: such a
// save would replace a good file by one that never loads.
TEST_F(SaveService, RecordLargerThanAnyLoadIsNotWritten) {
    const game::SaveData old = sampleSave(2, 2);
    ASSERT_TRUE(SerializationManager::Save("Warehouse", old));
    game::SaveData big;
    // The 16 bytes left free hold the decimal index put in front of each name, which keeps every
    // single name within kMaxStringBytes.
    const std::size_t nameBytes = game::schema::kMaxStringBytes - 16;
    // The loop ends once the names alone add up to more than kMaxFileBytes, so the total is too
    // large however little the other fields add. The index makes each object's name different.
    for (std::size_t i = 0; big.objects.size() * nameBytes <= game::schema::kMaxFileBytes; ++i)
        big.objects.push_back({std::to_string(i) + std::string(nameBytes, 'n'), std::to_string(i), {0, 0, 0, 1}, true, true});
    EXPECT_FALSE(SerializationManager::Save("Warehouse", big));
    EXPECT_TRUE(eng::log::contains("Could not save Warehouse: it would not load again: the file is larger than " +
                                       std::to_string(game::schema::kMaxFileBytes) + " bytes",
                                   eng::LogLevel::Warning));
    EXPECT_EQ(loaded("Warehouse"), dump(old));
}

// Fails the n-th file-system call of a save with "no space left"; writes take
// at most half of what they are given, so a save makes several of them and
// some bytes are already on disk when a later write fails.
class FailingFileOps : public game::FileOps {
public:
    // failAt counts from zero. With -1 no call ever matches, so the object only counts the calls
    // and shortens the writes.
    explicit FailingFileOps(int failAt) : failAt_(failAt) {}
    int calls() const { return calls_; }

    int open(const char* p, int flags, mode_t mode) override { return fail() ? -1 : FileOps::open(p, flags, mode); }
    // If the caller offers the rest again each time, 100 bytes go out as 50, 25, 12, 6, 3, 2, 1
    // and 1. The minimum of one matters at the end: half of a single byte is zero, and the write
    // would make no progress.
    ssize_t write(int fd, const void* data, std::size_t size) override {
        return fail() ? -1 : FileOps::write(fd, data, std::max<std::size_t>(1, size / 2));
    }
    int fsync(int fd) override { return fail() ? -1 : FileOps::fsync(fd); }
    int close(int fd) override {
        // Even a failing close really closes the descriptor, so the test leaks none. errno is set
        // afterwards because the real close may change it, and this error replaces the ENOSPC set
        // by fail().
        if (!fail()) return FileOps::close(fd);
        FileOps::close(fd);
        errno = EIO;
        return -1;
    }
    int rename(const char* from, const char* to) override { return fail() ? -1 : FileOps::rename(from, to); }
    std::error_code createDirectories(const std::filesystem::path& f) override {
        return fail() ? std::make_error_code(std::errc::no_space_on_device) : FileOps::createDirectories(f);
    }
    int syncDirectory(const char* f) override { return fail() ? -1 : FileOps::syncDirectory(f); }

private:
    bool fail() {
        // The call is counted whether or not it fails, and only one call fails. With failAt 2 the
        // calls 0 and 1 go through, call 2 fails, and any later ones work again.
        if (calls_++ != failAt_) return false;
        errno = ENOSPC;
        return true;
    }
    int failAt_;
    int calls_ = 0;
};

TEST_F(SaveService, FailureAtAnyStepKeepsTheOldRecordWhole) {
    const game::SaveData old = sampleSave(40, 3);
    const game::SaveData next = sampleSave(200, 8);
    ASSERT_TRUE(SerializationManager::Save("Warehouse", old));

    // A trial save of the same record finds how many calls a save makes, so the loop below covers
    // each step without a fixed number that would go stale.
    FailingFileOps counting(-1);
    SerializationManager::setFileOps(&counting);
    ASSERT_TRUE(SerializationManager::Save("Counted", next));
    const int steps = counting.calls();
    ASSERT_GT(steps, 8);  // folder, open, several writes, flush, close, rename, folder flush

    for (int failAt = 0; failAt < steps; ++failAt) {
        SCOPED_TRACE("failing call " + std::to_string(failAt));
        eng::log::clearCaptured();
        // A new object for each round, since its count must start from zero again.
        FailingFileOps failing(failAt);
        SerializationManager::setFileOps(&failing);
        const bool saved = SerializationManager::Save("Warehouse", next);
        // Put back before the checks, so that they run on the ordinary file operations and do not
        // use up counted calls.
        SerializationManager::setFileOps(nullptr);
        if (failAt == steps - 1) {
            // Only the folder flush after the rename failed: the new record is in place.
            EXPECT_TRUE(saved);
            EXPECT_EQ(loaded("Warehouse"), dump(next));
            ASSERT_TRUE(SerializationManager::Save("Warehouse", old));
            continue;
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(eng::log::captured().size(), 1u);
        EXPECT_TRUE(eng::log::captured()[0].text.starts_with("Could not save Warehouse: "))
            << eng::log::captured()[0].text;
        EXPECT_EQ(loaded("Warehouse"), dump(old));
        // A failed save removes its temporary. Counted.save is there from the trial save above.
        EXPECT_EQ(filesInSaveFolder(), (std::vector<std::string>{"Counted.save", "Warehouse.save"}));
    }
}

// _exit ends the process at once, without destructors or exit handlers, much as a kill would. The
// save's clean-up code gets no chance to run.
class DiesAtRename : public game::FileOps {
    int rename(const char*, const char*) override { ::_exit(3); }
};

TEST_F(SaveService, AppKilledBetweenWriteAndRenameKeepsTheOldRecord) {
    const game::SaveData old = sampleSave(4, 1);
    const game::SaveData next = sampleSave(9, 2);
    ASSERT_TRUE(SerializationManager::Save("House", old));

    // The block runs in a child process, so its file operations never reach this one, while what
    // it wrote to disk remains for the checks below.
    EXPECT_EXIT(
        {
            DiesAtRename dies;
            SerializationManager::setFileOps(&dies);
            SerializationManager::Save("House", next);
        },
        testing::ExitedWithCode(3), "");

    EXPECT_EQ(loaded("House"), dump(old));
    // The leftover temporary shows the child got as far as the rename, and the load above was not
    // disturbed by it.
    EXPECT_EQ(filesInSaveFolder(), (std::vector<std::string>{"House.save", "House.save.tmp"}));
    // The next save takes the leftover temporary's place.
    ASSERT_TRUE(SerializationManager::Save("House", next));
    EXPECT_EQ(loaded("House"), dump(next));
    EXPECT_EQ(filesInSaveFolder(), std::vector<std::string>{"House.save"});
}

}  // namespace
