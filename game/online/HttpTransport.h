#pragma once
// One HTTP exchange, as the cloud database client needs it. Each platform
// has one small backend file; the desktop's uses libcurl.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace game::online {

struct HttpRequest {
    std::string method;  // "GET" or "PUT"
    std::string url;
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

    virtual ~HttpTransport() = default;
    // Blocks until the answer, a failure (nothing, with `failure` said) or
    // `cancel` turning true. Never on the frame thread.
    virtual std::optional<HttpResponse> send(const HttpRequest& request, const std::atomic<bool>& cancel,
                                             std::string& failure) = 0;
};

std::unique_ptr<HttpTransport> makePlatformHttpTransport();

}  // namespace game::online
