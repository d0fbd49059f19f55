#pragma once
// A small HTTP server on 127.0.0.1 for the cloud database tests: it keeps the
// exact bytes of every request and answers from a script, optionally late.
// One connection at a time; each answer closes its connection.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class HttpTestServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };

    HttpTestServer();
    ~HttpTestServer() { stop(); }

    // "http://127.0.0.1:<port>/db"
    std::string address() const;
    int port() const { return port_; }
    // The answer to "<method> <target>"; anything unscripted gets 404.
    void reply(const std::string& method, const std::string& target, Reply answer);
    std::vector<std::string> requests();
    // Waits up to `timeout` for at least `count` whole requests.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout);
    void stop();

private:
    void serve();
    void handle(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace testsupport
