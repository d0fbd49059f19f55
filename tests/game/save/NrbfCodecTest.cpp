/*
 * Records pass through the game's writer and reader, and text dumps of both ends are compared, so
 * a mismatch shows as readable text. Strings the writer must refuse are checked to throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SaveTestSupport.h"
#include "game/save/BinaryFormatter.h"

using namespace savetest;

namespace {

TEST(NrbfCodec, EveryRecordReadsBackBitForBit) {
    for (const auto& [name, record] : sampleRecords()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dump(read(write(record))), dump(record));
    }
}

TEST(NrbfCodec, ReadsAnyValidNumberingAndMemberOrder) {
    EXPECT_EQ(dump(read(oddOrderFile())), dump(oddOrderRecord()));
}

// A record the reader would refuse is never written, so a save cannot succeed
// and then fail to load.
TEST(NrbfCodec, WriterRefusesWhatCouldNotBeReadBack) {
    const std::string tooLong(65537, 'a');
    // The literal is split because a hex escape takes in all the hex digits after it: the 'a' of
    // "awer" would join \xff.
    const std::string notUtf8 = "Dr\xff" "awer";
    const std::string surrogateHalf = "\xed\xa0\x80";
    for (const std::string& bad : {tooLong, notUtf8, surrogateHalf}) {
        game::SaveData asName, asId, asItem;
        asName.objects.push_back({bad, "id", {}, true, true});
        asId.objects.push_back({"name", bad, {}, true, true});
        asItem.inventoryObjects.push_back({bad});
        for (const game::SaveData& s : {asName, asId, asItem})
            EXPECT_THROW(game::BinaryFormatter().serialize(s), std::invalid_argument);
    }
    // 65536 bytes must still pass while 65537 above is refused, which pins the limit from both
    // sides.
    game::SaveData longest;
    longest.inventoryObjects.push_back({std::string(65536, 'a')});
    EXPECT_EQ(dump(read(write(longest))), dump(longest));
}

}  // namespace
