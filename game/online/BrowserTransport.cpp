// The browser's HTTP backend: the page's fetch. A page has one thread, so an
// exchange starts the fetch and returns; the answer comes back in a later
// turn of the event loop. What the browser adds of itself (its user agent,
// the page's origin) a page cannot change, and a database on another origin
// than the page's must allow it (see CloudDatabaseProtocol.md).
#include <emscripten.h>

#include <deque>
#include <unordered_map>

#include "game/online/HttpTransport.h"

// Starts one fetch; it answers through eq_web_http_answer and eq_web_http_done
// with the same id: the status and body, or status 0 and the failure's text.
// No cookies go along, no cache answers, and a redirect is not followed (as
// on the desktop). The limit covers the whole exchange: a page cannot see when
// its connection is made.
EM_JS(void, eq_http_fetch, (int id, const char* method, const char* url, const char* body, int bodySize,
                            int limitMs), {
    const exchanges = Module.eqHttpExchanges || (Module.eqHttpExchanges = new Map());
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), limitMs);
    exchanges.set(id, controller);
    const init = { method: UTF8ToString(method), headers: { "Accept": "application/json" }, credentials: "omit",
                   cache: "no-store", redirect: "manual", signal: controller.signal };
    if (bodySize > 0) {
        init.headers["Content-Type"] = "application/json";
        init.body = HEAPU8.slice(body, body + bodySize);
    }
    const answer = (status, bytes) => {
        clearTimeout(timer);
        if (exchanges.get(id) !== controller) return;  // abandoned
        exchanges.delete(id);
        const at = Module._eq_web_http_answer(id, status, bytes.length);
        if (at) HEAPU8.set(bytes, at);
        Module._eq_web_http_done(id);
    };
    const fail = text => answer(0, new TextEncoder().encode(text));
    fetch(UTF8ToString(url), init)
        .then(response => {
            if (response.type === "opaqueredirect") return fail("the server redirected the request, which is not followed");
            return response.arrayBuffer().then(data => answer(response.status, new Uint8Array(data)));
        })
        .catch(error => fail(controller.signal.aborted ? "no answer within " + (limitMs / 1000) + " s"
                                                       : String(error.message || error)));
});

// Drops an exchange under way: its fetch stops and nothing answers.
EM_JS(void, eq_http_abandon, (int id), {
    const exchanges = Module.eqHttpExchanges;
    const controller = exchanges && exchanges.get(id);
    if (!controller) return;
    exchanges.delete(id);
    controller.abort();
});

namespace game::online {
namespace {

class BrowserTransport;

// The exchanges under way, by id: an answer for one that is gone finds nothing.
std::unordered_map<int, BrowserTransport*>& underWay() {
    static std::unordered_map<int, BrowserTransport*> exchanges;
    return exchanges;
}

class BrowserTransport final : public HttpTransport {
public:
    ~BrowserTransport() override {
        if (queue_.empty() || !started_) return;
        underWay().erase(queue_.front().id);
        eq_http_abandon(queue_.front().id);
    }

    void send(const HttpRequest& request, const std::atomic<bool>& cancel, Done done) override {
        queue_.push_back({nextId_++, request, &cancel, std::move(done)});
        if (!started_) startNext();
    }

    // Where the answer's bytes go: the body, or the failure's text for status 0.
    char* answerBuffer(long status, std::size_t size) {
        Exchange& e = queue_.front();
        std::string& bytes = status == 0 ? e.failure : e.response.body;
        e.response.status = status;
        bytes.resize(size);
        return bytes.data();
    }

    // The exchange under way has its answer: it goes to its caller, and the
    // next one starts.
    void finish() {
        Exchange e = std::move(queue_.front());
        queue_.pop_front();
        started_ = false;
        if (*e.cancel) e.done(std::nullopt, "cancelled");
        else if (e.response.status == 0) e.done(std::nullopt, std::move(e.failure));
        else e.done(std::move(e.response), "");
        startNext();
    }

private:
    struct Exchange {
        int id;
        HttpRequest request;
        const std::atomic<bool>* cancel;
        Done done;
        HttpResponse response;
        std::string failure;
    };

    // Refused exchanges answer at once, in order, until one can be fetched.
    void startNext() {
        while (!queue_.empty() && !started_) {
            Exchange& e = queue_.front();
            if (*e.cancel) return finish();
            if (!(e.request.url.starts_with("http://") || e.request.url.starts_with("https://"))) {
                e.failure = "only http and https addresses are fetched";
                return finish();
            }
            started_ = true;
            underWay()[e.id] = this;
            eq_http_fetch(e.id, e.request.method.c_str(), e.request.url.c_str(), e.request.body.data(),
                          static_cast<int>(e.request.body.size()), static_cast<int>(kTotalSeconds * 1000));
        }
    }

    static inline int nextId_ = 1;  // shared by every transport: ids name exchanges page-wide
    std::deque<Exchange> queue_;    // the front one is under way once started_
    bool started_ = false;
};

BrowserTransport* ownerOf(int id) {
    const auto it = underWay().find(id);
    return it == underWay().end() ? nullptr : it->second;
}

}  // namespace

std::unique_ptr<HttpTransport> makePlatformHttpTransport() { return std::make_unique<BrowserTransport>(); }

}  // namespace game::online

using game::online::ownerOf;

extern "C" EMSCRIPTEN_KEEPALIVE char* eq_web_http_answer(int id, long status, int size) {
    auto* owner = ownerOf(id);
    return owner ? owner->answerBuffer(status, static_cast<std::size_t>(size)) : nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void eq_web_http_done(int id) {
    auto* owner = ownerOf(id);
    if (!owner) return;
    game::online::underWay().erase(id);
    owner->finish();
}
