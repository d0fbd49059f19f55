// The browser's HTTP backend. A page cannot block its one thread on a request,
// which the transport's contract asks for, so the cloud record stays out of
// reach here and the game plays on with its local progress.
#include "game/online/HttpTransport.h"

namespace game::online {
namespace {

class BrowserTransport final : public HttpTransport {
public:
    std::optional<HttpResponse> send(const HttpRequest& request, const std::atomic<bool>&,
                                     std::string& failure) override {
        failure = "the browser build cannot wait for " + request.url;
        return std::nullopt;
    }
};

}  // namespace

std::unique_ptr<HttpTransport> makePlatformHttpTransport() { return std::make_unique<BrowserTransport>(); }

}  // namespace game::online
