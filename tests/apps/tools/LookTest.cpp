// eq_look on a small folder: the contact sheet shows the template, the room's
// view and its close-up are written, and the colliders no view shows big
// enough and the hidden ones are listed; rooms
// that turn without a rig's room switches are each drawn alone.
#include <gtest/gtest.h>

#include <filesystem>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "ShellRun.h"
#include "TestFolders.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::path(EQ_SOURCE_DIR) / "tests/apps/tools/look";

}  // namespace

TEST(Look, DrawsTheSheetAndTheRoomAndListsTheCollidersAFingerMisses) {
    const auto out = testsupport::freshDataFolder("look");
    const auto run = testsupport::runShell(std::string(EQ_LOOK) + " " + kFolder.string() + " " + out.string() + " Room");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("Room-View-0: /Room/Tiny shows about"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Room-View-0: /Room/Behind Big is hidden by /Room/Big"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("/Room/Big shows"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(out / "Room-View-0.png"));
    // The dial is a sliver from the room and big in the safe's close-up, the
    // view a finger taps it in.
    EXPECT_EQ(run.out.find("/Room/Safe/Dial"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(out / "Room-View-0-Safe.png")) << run.out;

    int width = 0, height = 0, channels = 0;
    unsigned char* sheet = stbi_load((out / "props.png").string().c_str(), &width, &height, &channels, 3);
    ASSERT_NE(sheet, nullptr) << run.out;
    // The one template's tile: its middle shows the red block.
    const unsigned char* middle = sheet + (static_cast<std::size_t>(height / 2) * width + width / 2) * 3;
    EXPECT_GT(middle[0], middle[2] + 60) << "red in the middle of the tile";
    stbi_image_free(sheet);
}

TEST(Look, DrawsEachTurningRoomAloneAtEachQuarterTurn) {
    const auto out = testsupport::freshDataFolder("look-rooms");
    const auto run = testsupport::runShell(std::string(EQ_LOOK) + " " + kFolder.string() + " " + out.string() + " Rooms");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    for (const char* room : {"Blue Room", "Red Room"})
        for (int turn : {0, 90, 180, 270})
            EXPECT_TRUE(std::filesystem::exists(out / ("Rooms-" + std::string(room) + "-" + std::to_string(turn) + ".png")))
                << room << " " << turn << "\n" << run.out;

    // Facing its far wall, each room shows its own colour, not the other's.
    int width = 0, height = 0, channels = 0;
    for (const auto& [room, red] : {std::pair{"Blue Room", false}, std::pair{"Red Room", true}}) {
        unsigned char* view = stbi_load((out / ("Rooms-" + std::string(room) + "-0.png")).string().c_str(), &width,
                                        &height, &channels, 3);
        ASSERT_NE(view, nullptr) << run.out;
        const unsigned char* middle = view + (static_cast<std::size_t>(height / 2) * width + width / 2) * 3;
        EXPECT_EQ(middle[0] > middle[2], red) << room;
        stbi_image_free(view);
    }
}
