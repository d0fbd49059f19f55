// The clips made from recipes, and the names the code plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TestFolders.h"
#include "engine/Audio.h"
#include "engine/ContentFolder.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/SoundCatalogueCheck.h"

namespace {

namespace fs = std::filesystem;

// Writes recipes into a fresh folder and loads them as the game would. The audio lives as long as
// the test, so clips from one load are still there at the next.
struct Recipes : testing::Test {
    // Each call replaces the recipe file, loads it and returns only the messages of that load.
    std::vector<std::string> load(const std::string& clipsJson) {
        fs::create_directories(root / "sounds");
        std::ofstream(root / "sounds/clips.json") << clipsJson;
        std::vector<std::string> messages;
        game::ClipLibrary(content).loadInto(audio, [&](const std::string& m) { messages.push_back(m); });
        return messages;
    }
    // Declared before the content folder, which is built from this path.
    fs::path root = testsupport::freshDataFolder("clips");
    eng::ContentFolder content{root};
    eng::Audio audio;
};

TEST_F(Recipes, ABadRecipeNamesItsClipAndFieldAndTheOthersStillLoad) {
    // Each recipe has one fault, paired with the part of the message that must point to it. The
    // voice recipe is well formed, but its recording is not in the folder.
    const struct { const char* recipe; const char* field; } bad[] = {
        {R"({ "parts": [ { "tone": "loud" } ] })", "field \"tone\": needs a number"},
        {R"({ "parts": [ { "noise": 500, "filter": "comb" } ] })", "field \"filter\""},
        {R"({ "parts": [ { "notes": "A3 H9" } ] })", "\"H9\" is no note"},
        {R"({ "parts": [ { "hum": 50 } ] })", "none of tone, noise, pluck, notes"},
        {R"({ "morse": "?" })", "field \"morse\""},
        {R"({ "voice": "Hello there" })", "sounds/voices/Broken.wav"},
        {R"({ })", "field \"parts\""},
    };
    for (const auto& b : bad) {
        const auto messages = load(std::string(R"({ "clips": { "Good": { "parts": [ { "tone": 440, "seconds": 0.5 } ] }, "Broken": )") +
                                   b.recipe + " } }");
        // Exactly one message: the fault is reported once and the good clip beside it draws none.
        ASSERT_EQ(messages.size(), 1u) << b.recipe;
        EXPECT_NE(messages[0].find("clip \"Broken\""), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(b.field), std::string::npos) << messages[0];
        // A broken recipe must leave no clip behind, not even a silent or partly made one.
        EXPECT_FALSE(audio.findClip("Broken")) << b.recipe;
        ASSERT_TRUE(audio.findClip("Good"));
        EXPECT_NEAR(audio.findClip("Good")->length(), 0.5f, 0.001f);
    }
}

TEST_F(Recipes, ALoopingClipKeepsItsLengthAndJoinsItsEndToItsStart) {
    // The part lasts 1.3 seconds and the clip 1, so the surplus must not lengthen it. Attack and
    // release are 0 because a fade to silence at both ends would make the seam fit by itself.
    ASSERT_TRUE(load(R"({ "clips": { "Hum": { "loop": true, "seconds": 1,
                         "parts": [ { "tone": 100, "seconds": 1.3, "attack": 0, "release": 0 } ] } } })").empty());
    const eng::AudioClip* hum = audio.findClip("Hum");
    ASSERT_TRUE(hum);
    // One second at 22050 samples a second.
    EXPECT_EQ(hum->samples.size(), 22050u);
    // Across the seam the wave steps no further than between any two neighbours.
    int widest = 0;
    // The widest step between neighbours is the measure for the seam: a larger jump from the last
    // sample to the first would be heard as a click on each round.
    for (std::size_t i = 1; i < hum->samples.size(); ++i) widest = std::max(widest, std::abs(hum->samples[i] - hum->samples[i - 1]));
    EXPECT_LE(std::abs(hum->samples.front() - hum->samples.back()), widest);
}

TEST_F(Recipes, AFolderWithoutRecipesHasNoClipsAndNoProblem) {
    std::vector<std::string> messages;
    // The helper is not used here, as it would create the sounds folder that this test needs to be
    // absent.
    EXPECT_EQ(game::ClipLibrary(content).loadInto(audio, [&](const std::string& m) { messages.push_back(m); }), 0u);
    EXPECT_TRUE(messages.empty());
}

// Every literal sound name in the game's code is one the catalogue check knows,
// so the validator's check covers what the code really plays.
TEST(CodeSounds, EveryNameTheCodePlaysIsListed) {
    // The set holds views and not copies, so the listed names must outlive it.
    const std::set<std::string_view> listed(game::SoundCatalogueCheck::codeSounds().begin(),
                                            game::SoundCatalogueCheck::codeSounds().end());
    // Group 1 catches a call whose only argument is a literal, group 2 an assignment to a sound
    // field. Names put together at run time are not seen. The raw string needs its own delimiter,
    // as the pattern itself contains a bracket followed by a quote.
    const std::regex played(R"re((?:Play|Stop|playSound|sound)\("([^"]+)"\)|\.sound = "([^"]+)")re");
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(EQ_SOURCE_DIR) / "game")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        for (std::sregex_iterator m(text.begin(), text.end(), played), end; m != end; ++m) {
            // A match comes from one of the two alternatives, so only one group holds the name.
            const std::string name = (*m)[1].matched ? (*m)[1].str() : (*m)[2].str();
            EXPECT_TRUE(listed.count(name)) << entry.path() << " plays \"" << name << "\"";
            ++found;
        }
    }
    // If the pattern or the folder no longer fitted the code, the loop would check nothing and
    // still pass.
    EXPECT_GT(found, 0);
}

}  // namespace
