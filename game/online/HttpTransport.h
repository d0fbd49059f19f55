#pragma once
// One HTTP exchange, as the cloud database client needs it. Each platform
// has one small backend file: the desktop's uses libcurl, the browser's the
// page's fetch.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game::online {

struct HttpRequest {
    std::string method;  // "GET" or "PUT"
    std::string url;     // http or https only
    std::string body;    // sent as application/json when not empty
};

struct HttpResponse {
    long status = 0;
    std::string body;
};

class HttpTransport {
public:
    static constexpr long kConnectSeconds = 5;
    static constexpr long kTotalSeconds = 15;
    // The answer, or nothing with the failure said.
    using Done = std::function<void(std::optional<HttpResponse>, std::string failure)>;

    // Abandons the exchanges under way: their `done` is never called.
    virtual ~HttpTransport() = default;
    // Sends the request and calls `done` once it ended, exchanges one at a
    // time in the order sent. Never holds up a frame: the desktop's blocks the
    // worker thread it is called on until the end, the browser's returns at
    // once and answers in a later turn of the page's event loop. `cancel`
    // turning true abandons the exchange, and must outlive it.
    virtual void send(const HttpRequest& request, const std::atomic<bool>& cancel, Done done) = 0;
};

std::unique_ptr<HttpTransport> makePlatformHttpTransport();

}  // namespace game::online
