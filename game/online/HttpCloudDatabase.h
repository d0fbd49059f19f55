#pragma once
// The cloud database over our own small HTTP JSON protocol (see
// CloudDatabaseProtocol.md beside this file). Requests run one after another
// from the client's own worker (a thread on the desktop, later turns of the
// page's event loop in the browser), so a slow or unreachable server holds up
// no frame and no other client.
#include <atomic>
#include <memory>

#include "game/online/HttpTransport.h"
#include "game/online/OnlineServices.h"
#include "game/online/Worker.h"

namespace game::online {

class HttpCloudDatabase final : public CloudDatabase {
public:
    explicit HttpCloudDatabase(std::unique_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}
    // Abandons the request under way and skips the queued ones.
    ~HttpCloudDatabase() override { stopping_ = true; }

    void readOnce(const std::string& address, const std::string& path,
                  std::function<void(std::optional<Snapshot>)> done) override;
    void setRawJsonValue(const std::string& address, const std::string& path, std::string json) override;

    // The request address of a path: each segment percent-encoded, so an id
    // can never reach another node ("..", "/", "?").
    static std::optional<std::string> urlFor(const std::string& address, const std::string& path);
    // Waits until the requests queued so far have ended.
    void drain() { worker_.drain(); }

private:
    static std::optional<std::string> requestUrl(const std::string& address, const std::string& path);
    // Calls `then` with the answer when it is a success, and with nothing
    // (the failure logged) otherwise; never once the client is going.
    void exchange(const HttpRequest& request, std::function<void(std::optional<HttpResponse>)> then);

    std::unique_ptr<HttpTransport> transport_;
    std::atomic<bool> stopping_ = false;
    Worker worker_;  // last: joined first, while the rest still stands
};

}  // namespace game::online
