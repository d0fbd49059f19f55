// The cloud user record over HTTP, against a server of the test's own on
// 127.0.0.1: the exact requests, the record left or created, and frames that
// never wait for the network. The completions run on the clients' threads
// while the frame thread plays on (this file also runs under ThreadSanitizer).
#include <chrono>
#include <thread>

#include "HttpTestServer.h"
#include "OnlinePlay.h"
#include "engine/App.h"
#include "engine/World.h"
#include "game/online/LocalCloudServices.h"

namespace {

using namespace std::chrono_literals;
using onlineplay::OnlineMenu;
using testsupport::HttpTestServer;
using game::DatabaseManager;

struct OnlineRecord : OnlineMenu {
    // Started and signed in, with the record step pointed at `address`.
    void startSignedIn(const std::string& address) {
        start();
        component<DatabaseManager>("Online").databaseAddress = address;
        play("wait 8");
        online().drain();
        ASSERT_FALSE(DatabaseManager::CloudUserId.get().empty());
    }
    std::string userPath() { return "/db/Users/" + DatabaseManager::CloudUserId.get(); }
    std::string expectedRecord() {
        return "{\"deviceId\":\"" + eng::app::deviceUniqueIdentifier() + "\",\"userId\":\"" +
               online().gameServices().playerId() + "\",\"userName\":\"Player\"}";
    }
    std::string get(const HttpTestServer& server) {
        return "GET " + userPath() + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) +
               "\r\nUser-Agent: Emberquay\r\nAccept: application/json\r\n\r\n";
    }
    std::string put(const HttpTestServer& server, const std::string& body) {
        return "PUT " + userPath() + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) +
               "\r\nUser-Agent: Emberquay\r\nAccept: application/json\r\nContent-Type: application/json\r\n"
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
};

TEST_F(OnlineRecord, AMissingRecordIsCreatedAndAnExistingOneLeftAsItIs) {
    struct Case {
        const char* stored;  // what the server holds for this player
        bool created;
    };
    for (const Case c : {Case{"null", true}, Case{R"({"deviceId":"old","userId":"old","userName":"Old"})", false}}) {
        SCOPED_TRACE(c.stored);
        HttpTestServer server;
        startSignedIn(server.address());
        server.reply("GET", userPath(), {200, c.stored});
        server.reply("PUT", userPath(), {200, "{}"});
        play("wait 6.9");
        EXPECT_TRUE(server.requests().empty()) << "not before 15 s";
        play("wait 0.2");
        ASSERT_TRUE(server.waitForRequests(c.created ? 2 : 1, 5s));
        online().drain();
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), c.created ? 2u : 1u);
        EXPECT_EQ(requests[0], get(server));
        if (c.created) {
            EXPECT_EQ(requests[1], put(server, expectedRecord()));
        }
        EXPECT_TRUE(online().cloudPlatform().analyticsEnabled());
    }
}

// Nothing waits for the clients here: the cloud sign-in completes on its
// thread while frames run, and the record step reads the id on the frame
// thread (ThreadSanitizer watches the hand-over).
TEST_F(OnlineRecord, TheCloudUserIdCrossesToTheFrameThreadWhileFramesRun) {
    HttpTestServer server;
    start();
    component<DatabaseManager>("Online").databaseAddress = server.address();
    play("wait 7");
    for (int frame = 0; frame < 8 * 60; ++frame) {  // past the record step, in real time enough for the sign-in
        world().step(eng::Time::kFixedStep);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(server.waitForRequests(1, 5s));
    const std::string id = game::online::LocalCloudAuth::userIdFor(online().gameServices().serverAuthCode());
    EXPECT_EQ(server.requests()[0].substr(0, server.requests()[0].find('\r')), "GET /db/Users/" + id + " HTTP/1.1");
}

TEST_F(OnlineRecord, WithoutACloudUserIdOrAnAddressNothingIsReadOrWritten) {
    HttpTestServer server;
    start();
    online().gameServices().scriptSignInStatus(7);
    component<DatabaseManager>("Online").databaseAddress = server.address();
    play("wait 16");
    online().drain();
    EXPECT_TRUE(logged(DatabaseManager::kNoCloudUserText));
    EXPECT_TRUE(online().cloudPlatform().analyticsEnabled()) << "analytics come on all the same";

    start();  // signed in, but the scene names no database
    play("wait 16");
    online().drain();
    EXPECT_TRUE(logged(DatabaseManager::kNoAddressText));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(OnlineRecord, AServerErrorOrUnknownAnswerWritesNothing) {
    HttpTestServer server;
    startSignedIn(server.address());
    server.reply("GET", userPath(), {500, "oops"});
    play("wait 8");
    ASSERT_TRUE(server.waitForRequests(1, 5s));
    online().drain();
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(logged("Cloud database GET " + server.address() + "/Users/" + DatabaseManager::CloudUserId.get() +
                       " answered 500"));
}

// Frames are timed on the wall clock across the record step, for a second and
// a half and at least until the slow server holds the read; the network waits
// happen on the database's thread.
TEST_F(OnlineRecord, ASlowOrUnreachableServerNeverHoldsAFrame) {
    HttpTestServer slow;
    HttpTestServer closed;
    const std::string unreachable = closed.address();
    closed.stop();  // nothing listens there any more
    for (const std::string& address : {slow.address(), unreachable}) {
        SCOPED_TRACE(address);
        startSignedIn(address);
        slow.reply("GET", userPath(), {200, "null", 3000ms});
        const std::size_t heldBefore = slow.requests().size();
        const bool holding = address == slow.address();
        play("wait 6.5");
        auto longest = std::chrono::steady_clock::duration::zero();
        const auto from = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - from < 1500ms ||
               (holding && slow.requests().size() == heldBefore && std::chrono::steady_clock::now() - from < 10s)) {
            const auto before = std::chrono::steady_clock::now();
            world().step(eng::Time::kFixedStep);
            longest = std::max(longest, std::chrono::steady_clock::now() - before);
        }
        if (holding) {
            EXPECT_EQ(slow.requests().size(), heldBefore + 1) << "the read is under way";
        }
        const auto longestUs = std::chrono::duration_cast<std::chrono::microseconds>(longest).count();
        RecordProperty(holding ? "longestFrameUsSlowServer" : "longestFrameUsUnreachable", std::to_string(longestUs));
        EXPECT_LT(longest, 500ms) << "a frame waited " << longestUs / 1000 << " ms";
    }
}

// The run ends while the server still holds the answer: the request is
// abandoned, and no completion outlives the services.
TEST_F(OnlineRecord, EndingTheRunAbandonsARequestUnderWay) {
    HttpTestServer server;
    startSignedIn(server.address());
    server.reply("GET", userPath(), {200, "null", 20000ms});
    play("wait 7.5");
    ASSERT_TRUE(server.waitForRequests(1, 5s));
    const auto before = std::chrono::steady_clock::now();
    run.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    EXPECT_EQ(server.requests().size(), 1u) << "no write after the run ended";
}

}  // namespace
