// The game-services sign-in, the achievements and their panel, the review
// question, links, and the engine-services and crash-reporting starts, on the
// fixture menu with the local online services.
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <fstream>

#include <nlohmann/json.hpp>

#include "HttpTestServer.h"
#include "OnlinePlay.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Text.h"
#include "game/flow/OnlineCalls.h"
#include "game/online/Achievments.h"
#include "game/online/CrashReporter.h"
#include "game/online/HttpCloudDatabase.h"
#include "game/online/IARManager.h"
#include "game/online/User.h"
#include "game/save/SerializationManager.h"

namespace {

using onlineplay::OnlineMenu;
using game::PlayGameServices;
using Interactivity = game::online::GameServicesClient::Interactivity;

TEST_F(OnlineMenu, SignInWaitsSevenSecondsAndOnlySuccessLeadsToTheCloudSignIn) {
    struct Case {
        int status;
        const char* line;
        bool cloud;
    };
    // Only status 0 may go on to the cloud sign-in. Statuses 7 and 5 both fail, each with a text
    // of its own.
    const Case cases[] = {
        {0, PlayGameServices::kSignedInText, true},
        {7, PlayGameServices::kFailedText, false},
        {5, PlayGameServices::kNotSuccessfulText, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        eng::log::clearCaptured();
        start();
        // start() builds new services, so the status is scripted after it, and before the seven
        // seconds are over.
        online().gameServices().scriptSignInStatus(c.status);
        play("wait 6.9");
        EXPECT_TRUE(online().gameServices().signInRequests().empty()) << "not before 7 s";
        // 6.9 s and 0.2 s make 7.1 s, just past the moment of the sign-in.
        play("wait 0.2");
        // The answer is not there in the same step: pending service work is finished first, then a
        // frame runs before the results are read.
        online().drain();
        play("frames 1");
        ASSERT_EQ(online().gameServices().signInRequests().size(), 1u);
        EXPECT_EQ(online().gameServices().signInRequests()[0], Interactivity::CanPromptOnce);
        EXPECT_TRUE(online().gameServices().configuration().requestServerAuthCode);
        EXPECT_FALSE(online().gameServices().configuration().forceRefresh);
        // Exactly one of the three texts may be in the log. The == compares pointers, which works
        // because both sides come from the same constants.
        for (const char* line : {PlayGameServices::kSignedInText, PlayGameServices::kFailedText,
                                 PlayGameServices::kNotSuccessfulText})
            EXPECT_EQ(eng::log::contains(line, eng::LogLevel::Info), line == c.line) << line;
        EXPECT_EQ(online().cloudAuth().signInAttempts(), c.cloud ? 1 : 0);
        const auto& signIn = component<PlayGameServices>("Online");
        if (c.cloud) {
            EXPECT_EQ(signIn.authCode, online().gameServices().serverAuthCode());
            EXPECT_FALSE(signIn.authCode.empty());
            // The stored id must belong to the code this run received, which ties the cloud
            // sign-in to the game-services one.
            EXPECT_EQ(game::DatabaseManager::CloudUserId.get(), game::online::LocalCloudAuth::userIdFor(signIn.authCode));
        } else {
            EXPECT_EQ(game::DatabaseManager::CloudUserId.get(), "");
        }
    }
}

TEST_F(OnlineMenu, ARefusedCloudSignInStoresNoId) {
    start();
    // The refusal concerns the second step only: the game-services sign-in still succeeds and logs
    // its text, the cloud is asked once, and the id stays as restart() left it, empty.
    online().cloudAuth().scriptRefusal(true);
    play("wait 8");
    online().drain();
    EXPECT_TRUE(logged(PlayGameServices::kSignedInText));
    EXPECT_EQ(online().cloudAuth().signInAttempts(), 1);
    EXPECT_EQ(game::DatabaseManager::CloudUserId.get(), "");
}

TEST_F(OnlineMenu, ThePlayerKeepsOneProfileAcrossRuns) {
    start();
    play("wait 8");
    const std::string id = online().gameServices().playerId();
    const std::string name = online().gameServices().displayName();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(name, game::online::LocalGameServices::kDefaultDisplayName);
    // A second start() destroys the host and builds another on the same data folder, so the player
    // id has to outlive the run that first had it.
    start();
    play("wait 8");
    EXPECT_EQ(online().gameServices().playerId(), id);
}

TEST_F(OnlineMenu, ChoosingAChapterKeepsTheSignInOffForTheRun) {
    start();
    // Set within the run, after start(), because restart() puts chapterSelected back to 0.
    game::onlineCalls().chapterSelected();
    play("scene Chapter");
    play("scene Menu");
    // Far beyond the seven seconds, so a sign-in that was merely late would show up as well.
    play("wait 20");
    EXPECT_TRUE(online().gameServices().signInRequests().empty());
    EXPECT_FALSE(logged(game::DatabaseManager::kNoAddressText)) << "no record step either";

    // Signed in on the first start, then back from a chapter: no second
    // attempt, and no record read although the id and the address are there.
    testsupport::HttpTestServer server;
    start();
    play("wait 8");
    online().drain();
    // Without an id the record step would have nothing to look up, and the empty request list
    // below would prove nothing.
    ASSERT_FALSE(game::DatabaseManager::CloudUserId.get().empty());
    game::onlineCalls().chapterSelected();
    play("scene Chapter");
    play("scene Menu");
    // Set after the menu has loaded again, since the component belongs to the scene. The server
    // records even requests it has no answer for, so an empty list means that none was sent.
    component<game::DatabaseManager>("Online").databaseAddress = server.address();
    play("wait 20");
    online().drain();
    // The one request is from the first start; the menu's second load added none.
    EXPECT_EQ(online().gameServices().signInRequests().size(), 1u);
    EXPECT_TRUE(server.requests().empty());
}

// Each chapter ends in its own scene, far from the menu's Achievments: the
// identifiers the menu registered (its scene sets Lab's) still decide.
TEST_F(OnlineMenu, FinishingAChapterUnlocksItsIdentifierAndThePanelShowsIt) {
    const std::string today = game::online::LocalGameServices::today();
    struct Case {
        const char* car;
        const char* unlocks;
    };
    for (const Case c : {Case{"Lab Car", "LABFROMTHESCENE002"}, Case{"House Car", "EQACH0000000000001"},
                         Case{"Attic Car", "Attic"}}) {
        SCOPED_TRACE(c.car);
        start();
        endChapterBy(c.car);
        // start() makes new services for each case, so the list holds this chapter's unlock and
        // nothing from the cases before.
        EXPECT_EQ(online().gameServices().unlockRequests(), std::vector<std::string>{c.unlocks})
            << "the menu's Lab, the default House, other text as it is";
    }
    EXPECT_FALSE(eng::log::contains("No Achievments instance in this scene; the call is skipped", eng::LogLevel::Error));

    // Kept with the installation: the panel of the run after shows them.
    start();
    play("press \"Achievements Button\"");
    play("wait 0.3");
    // The scale tells whether the panel is open; the review panel is checked against the same
    // number.
    EXPECT_FLOAT_EQ(world().findByName("Achievements Panel")->transform().localScale().x, 15.49411f);
    play("expect active \"Achievements Dim\"");
    // All runs of this test share one data folder, so House and Lab are unlocked by the chapters
    // ended above. Attic was unlocked too but has no row here, and the other four chapters were
    // never finished.
    const std::pair<const char*, std::string> rows[] = {
        {"House Row", "House: unlocked " + today},  {"Lab Row", "Lab: unlocked " + today},
        {"School Row", "School: locked"},           {"Office Row", "Office: locked"},
        {"Warehouse Row", "Warehouse: locked"},     {"Hospital Row", "Hospital: locked"},
    };
    for (const auto& [row, text] : rows) EXPECT_EQ(component<eng::Text>(row).text, text) << row;
}

TEST_F(OnlineMenu, ASecondInstanceWarnsAndTheFirstServes) {
    start();
    eng::SceneObject* extra = world().findByName("Sounds");
    // Added after start(), when the menu's own instances are already registered. The different Lab
    // identifier shows which instance serves the unlock below.
    extra->add<game::Achievments>().Lab = "SECONDINSTANCE0002";
    extra->add<game::ReviewUI>();
    extra->add<game::IARManager>();
    // The new components get a frame to start before their warnings are looked for.
    play("frames 1");
    for (const char* warning : {"More than one instance of achievmentsInstance found!",
                                "More than one instance of reviewUIInstance found!",
                                "More than one instance of iarMangerInstance found!"})
        EXPECT_TRUE(eng::log::contains(warning, eng::LogLevel::Warning)) << warning;
    game::onlineCalls().unlockAchievement("Lab");
    EXPECT_EQ(online().gameServices().unlockRequests().back(), "LABFROMTHESCENE002");
    EXPECT_EQ(&game::ReviewUI::reviewUIInstance.get()->object(), world().findByName("Review"));
    EXPECT_EQ(&game::IARManager::iarMangerInstance.get()->object(), world().findByName("Review"));
}

// The panel's scale is how these tests see it: x is 0 while hidden and 15.49411 when open.
eng::Vec3 reviewScale(OnlineMenu& t) { return t.world().findByName("Review Panel")->transform().localScale(); }

TEST_F(OnlineMenu, TheReviewQuestionShowsThreeSecondsAfterTheFirstChapterOnceAnInstallation) {
    start();
    endChapterBy("House Car");
    // The delay began when the menu loaded again at the end of endChapterBy. 2.8 s falls short of
    // the three seconds, and the 0.5 s further down passes them.
    play("wait 2.8");
    EXPECT_EQ(reviewScale(*this).x, 0) << "not yet";
    EXPECT_EQ(game::ReviewUI::reviewAskDone, 1) << "asked before it shows";
    EXPECT_EQ(game::ChangeChapter::reviewStart, 0) << "consumed";
    play("wait 0.5");
    EXPECT_FLOAT_EQ(reviewScale(*this).x, 15.49411f);
    play("expect active \"Review Background\"");
    play("press \"Rate Button\"");
    play("wait 0.5");
    online().drain();  // the review service answers on its own thread
    play("frames 2");
    EXPECT_EQ(reviewScale(*this).x, 0);
    play("expect inactive \"Review Background\"");
    ASSERT_FALSE(eng::app::openedLinks().empty());
    EXPECT_EQ(eng::app::openedLinks().back(), "https://store.example/emberquay");

    // A later run: the saved flag keeps it from asking again, even when the
    // first chapter ends once more.
    start();
    endChapterBy("House Car");
    play("wait 4");
    EXPECT_EQ(game::ReviewUI::reviewAskDone, 1) << "restored from the menu's script data";
    EXPECT_EQ(reviewScale(*this).x, 0);
}

TEST_F(OnlineMenu, OnlyTheFirstChapterEndAsksForAReview) {
    // The question belongs to the value 2, which the other review tests set. These are its
    // neighbours 1 and 3, a later chapter, and 0 for no chapter end.
    for (int chapter : {0, 1, 3, 6}) {
        SCOPED_TRACE(chapter);
        // Set before start(), because the menu reads it while starting and restart() does not
        // touch it.
        setReviewStart(chapter);
        start();
        play("wait 4");
        EXPECT_EQ(reviewScale(*this).x, 0);
        EXPECT_EQ(game::ReviewUI::reviewAskDone, 0);
    }
}

TEST_F(OnlineMenu, LeavingInsideTheDelayStillCountsAsAsked) {
    setReviewStart(2);
    start();
    // Leaves one second into the three-second delay, before the panel has shown.
    play("wait 1");
    play("scene Chapter");
    // The first menu consumed the value, so it is set again. Only the flag saved by the first run
    // can then keep the question away.
    setReviewStart(2);
    start();
    play("wait 4");
    EXPECT_EQ(reviewScale(*this).x, 0);
}

TEST_F(OnlineMenu, LaterOrAReviewErrorOpensNoStorePage) {
    struct Case {
        const char* button;
        bool serviceFails;
    };
    for (const Case c : {Case{"Later Button", false}, Case{"Rate Button", true}}) {
        SCOPED_TRACE(c.button);
        setReviewStart(2);
        // Each case needs a folder of its own: the flag saved by the first would suppress the
        // question in the second, and there would be no panel to press.
        data = testsupport::freshDataFolder(std::string("online-") + (c.serviceFails ? "fail" : "later"));
        start();
        // Set after start(), since restart() switches the failure off.
        game::online::LocalStoreReview::failRequests = c.serviceFails;
        play("wait 3.5");
        // The list may already hold links from earlier, so the test checks that it does not grow
        // instead of expecting it to be empty.
        const auto linksBefore = eng::app::openedLinks().size();
        play(std::string("press \"") + c.button + "\"");
        play("wait 0.5");
        online().drain();
        play("frames 2");
        EXPECT_EQ(reviewScale(*this).x, 0);
        EXPECT_EQ(eng::app::openedLinks().size(), linksBefore);
    }
}

TEST_F(OnlineMenu, LinksOpenOnlyWebAddressesAndNeverThroughAShell) {
    start();
    std::vector<std::string> opened;
    // Links go to this recorder instead of a real browser. It holds a reference to the local
    // vector, so the opener has to be reset before the test returns.
    eng::app::setLinkOpener([&opened](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* object;
        const char* opens;  // null: refused with a warning
    };
    for (const Case c : {Case{"Walkthrough Link", "https://walkthrough.example/house"}, Case{"Shell Link", nullptr},
                         Case{"File Link", nullptr}}) {
        SCOPED_TRACE(c.object);
        opened.clear();
        eng::log::clearCaptured();
        world().audio().clearEvents();
        play(std::string("tap \"") + c.object + "\"");
        // The tap's sound plays for a refused link too; only the opening is held back.
        play("expect sound \"Pickup Item\"");
        if (c.opens) {
            EXPECT_EQ(opened, std::vector<std::string>{c.opens});
        } else {
            EXPECT_TRUE(opened.empty());
            // The log was cleared just before the tap, so the warning must be the only line the
            // refusal causes.
            EXPECT_EQ(eng::log::captured().size(), 1u);
            EXPECT_EQ(eng::log::captured().at(0).level, eng::LogLevel::Warning);
        }
    }
    eng::app::setLinkOpener(nullptr);
    EXPECT_FALSE(std::filesystem::exists("/tmp/eq-online-owned"));
}

TEST_F(OnlineMenu, EngineServicesStartWithProductionAndAFailureIsSwallowed) {
    start();
    online().drain();
    play("frames 2");
    EXPECT_EQ(online().engineServices().environment(), "production");

    // Scripted on the running services, then the menu is loaded again so that its start meets the
    // failure.
    online().engineServices().scriptFailure(true);
    eng::log::clearCaptured();
    play("scene Menu");
    online().drain();
    play("frames 2");
    // The text after << is evaluated only when the check fails, so at(0) is not reached on an
    // empty log.
    EXPECT_TRUE(eng::log::captured().empty()) << eng::log::captured().at(0).text;
}

TEST_F(OnlineMenu, DependencyStatusDecidesWhetherCrashReportingStarts) {
    start();
    online().drain();
    EXPECT_TRUE(online().cloudPlatform().appStarted());

    // restart() builds the host without starting it. That leaves room to script the status before
    // game.start() runs the dependency check.
    restart();
    online().cloudPlatform().scriptDependencyStatus(2);
    eng::log::clearCaptured();
    ASSERT_TRUE(run->game.start());
    online().drain();
    EXPECT_FALSE(online().cloudPlatform().appStarted());
    EXPECT_TRUE(eng::log::contains("Could not resolve all cloud platform dependencies: 2", eng::LogLevel::Error));
    // Long enough for the record step to make its own check, which comes much later than the one
    // at the start.
    play("wait 16");
    online().drain();
    EXPECT_TRUE(online().cloudPlatform().analyticsEnabled()) << "the record step's check switches analytics on whatever it answers";
}

// Far deeper than any stack; the frame's buffer is used after the call, so no
// compiler turns the recursion into a loop.
volatile int deepest = 1 << 30;
int overflowStack(int depth) {
    // At 1 KiB or more a call, 2^30 calls would need at least 1 TiB, so the stack ends long before
    // this return.
    if (depth == deepest) return 0;
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    return overflowStack(depth + 1) + frame[0];
}

// The crash happens in a child process, on the thread that made the online
// services; the next start reports it.
TEST_F(OnlineMenu, ACrashLeavesAReportForTheNextStart) {
    struct Case {
        const char* crash;
        void (*cause)();
    };
    const Case cases[] = {
        {"a fatal signal", [] { std::raise(SIGSEGV); }},
        {"a stack overflow", [] { std::exit(overflowStack(0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crash);
        run.reset();  // the child forks from this thread alone
        // A new folder for each case, so that a marker left by one crash cannot pass for the next
        // one's.
        data = testsupport::freshDataFolder("crash");
        const auto folder = data;
        // The statement runs in a child process. What it changes in memory is lost to this one,
        // but the files it writes stay, so the checks below go by the folder. The empty pattern
        // accepts whatever the child prints.
        EXPECT_EXIT(
            {
                game::online::CrashReporter::prepareThisThread();
                game::online::CrashReporter::start(folder);
                c.cause();
            },
            // The handler hands the signal on: to the default action, or to a sanitizer's report.
            [](int status) { return (WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) || (WIFEXITED(status) && WEXITSTATUS(status) != 0); },
            "");
        // Stops here if the child left no marker, since the next start would then have nothing to
        // report.
        ASSERT_TRUE(std::filesystem::exists(data / game::online::CrashReporter::kMarkerName));

        // Starts on the folder the child crashed in, where the marker makes this run write the
        // report.
        start();
        online().drain();
        const auto report = game::online::CrashReporter::lastReport();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->parent_path(), data / "crash-reports");
        std::ifstream in(*report);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Both causes end in the same signal, so one expected text serves the two cases.
        EXPECT_NE(text.find("Unhandled crash in an earlier run\nSignal: 11 (Segmentation fault)\nTime: "), std::string::npos)
            << text;
        // With the marker gone, the start after this one does not report the same crash again.
        EXPECT_FALSE(std::filesystem::exists(data / game::online::CrashReporter::kMarkerName)) << "reported once";
        EXPECT_TRUE(eng::log::contains("The game crashed in an earlier run; report written to " + report->string(),
                                       eng::LogLevel::Warning));
    }
}

TEST(OnlineUser, TheRecordIsCompactJsonWithEveryTextEscaped) {
    EXPECT_EQ((game::User{"d1", "p2", "Ann"}).toJson(), R"({"deviceId":"d1","userId":"p2","userName":"Ann"})");
    // Quotes, a backslash, control characters, UTF-8 beyond ASCII and markup: each has to come
    // back unchanged through a separate parser, whichever valid escape was used.
    const std::string names[] = {"Say \"hi\"", "back\\slash", "tab\tnew\nline\x01", "caf\xc3\xa9", "</script>"};
    for (const std::string& name : names) {
        const std::string json = game::User{"d", "p", name}.toJson();
        // With false as the last argument a parse error gives a discarded value instead of an
        // exception, so the test can print the text that failed.
        const auto parsed = nlohmann::json::parse(json, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << json;
        EXPECT_EQ(parsed.at("userName"), name);
    }
    // The single byte FF comes out as the three bytes EF BF BD, the UTF-8 form of U+FFFD.
    const std::string broken = game::User{"d", "p", "bad \xff byte"}.toJson();
    EXPECT_EQ(broken, "{\"deviceId\":\"d\",\"userId\":\"p\",\"userName\":\"bad \xef\xbf\xbd byte\"}")
        << "bytes that are not UTF-8 become U+FFFD instead of breaking the record";
}

TEST(OnlineUser, RecordAddressesNameOneNodeEach) {
    using game::online::HttpCloudDatabase;
    // A raw ? or # would end the path early, so both are escaped within a segment. Empty and ".."
    // segments give no address at all, because they would reach a parent or a whole collection
    // instead of one record.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Users/u1", "https://db.example/root/Users/u1"},
        {"Users/a b?c#d", "https://db.example/root/Users/a%20b%3Fc%23d"},
        {"Users/", std::nullopt},
        {"Users//x", std::nullopt},
        {"Users/..", std::nullopt},
        {"Users/../Admin", std::nullopt},
    };
    // The root ends in a slash here, and the expected addresses show that it is not doubled.
    for (const auto& [path, url] : cases) EXPECT_EQ(HttpCloudDatabase::urlFor("https://db.example/root/", path), url) << path;
    // A root with another scheme, or with none, is refused even when the path is fine.
    EXPECT_EQ(HttpCloudDatabase::urlFor("file:///tmp/db", "Users/u1"), std::nullopt);
    EXPECT_EQ(HttpCloudDatabase::urlFor("db.example", "Users/u1"), std::nullopt);
}

}  // namespace
