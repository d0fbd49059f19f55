// The desktop's HTTP backend: libcurl (Debian: libcurl4-openssl-dev).
#include <mutex>

#include <curl/curl.h>

#include "game/online/HttpTransport.h"

namespace game::online {
namespace {

// libcurl hands over the body in pieces, so each is appended to what came before. Returning
// anything but the size received would make libcurl end the transfer with a write error.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Called by libcurl throughout the transfer, also while no data flows, so a cancel ends a stalled
// exchange before its time limit.
int checkCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;  // non-zero aborts the transfer
}

class CurlTransport final : public HttpTransport {
public:
    CurlTransport() {
        // One flag for all transports: libcurl's global setup belongs to the process and has to be
        // done before the first session is made.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    // Blocks until the exchange is over and calls `done` on the calling thread before returning,
    // so `request` and `cancel` need to live only as long as this call.
    void send(const HttpRequest& request, const std::atomic<bool>& cancel, Done done) override {
        std::string failure;
        auto response = perform(request, cancel, failure);
        done(std::move(response), std::move(failure));
    }

private:
    static std::optional<HttpResponse> perform(const HttpRequest& request, const std::atomic<bool>& cancel,
                                               std::string& failure) {
        CURL* curl = curl_easy_init();
        if (!curl) {
            failure = "no HTTP session could be made";
            return std::nullopt;
        }
        HttpResponse response;
        curl_slist* headers = curl_slist_append(nullptr, "Accept: application/json");
        headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "Emberquay");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // a worker thread may not take signals for timeouts
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalSeconds);
        // libcurl keeps progress calls off by default; without this line checkCancel would not
        // run.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkCancel);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
        // Setting the post fields alone would send a POST; the custom request puts the real
        // method, such as PUT, in its place. libcurl does not copy the body, so `request` must
        // stay unchanged until the transfer ends.
        if (request.method != "GET") {
            headers = curl_slist_append(headers, "Content-Type: application/json");
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        // Set after the last append, and freed only after the transfer, because libcurl keeps the
        // pointer and not a copy of the list.
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        const CURLcode code = curl_easy_perform(curl);
        // An answer of 404 is still CURLE_OK here: its status goes to the caller, and `failure` is
        // filled only when the exchange itself broke down.
        if (code == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        else failure = curl_easy_strerror(code);
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        if (code != CURLE_OK) return std::nullopt;
        return response;
    }
};

}  // namespace

std::unique_ptr<HttpTransport> makePlatformHttpTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace game::online
