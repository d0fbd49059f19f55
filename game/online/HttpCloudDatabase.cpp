/*
 * Reads and writes JSON nodes of a database over HTTP. readOnce and setRawJsonValue build the
 * address on the caller's thread and post a task to the worker, which goes through exchange to the
 * transport. There a transport failure or a status outside 200 to 299 becomes a logged warning and
 * an empty answer. Once stopping_ is set, no new exchange is sent and a late answer is dropped
 * without calling back.
 */
#include "game/online/HttpCloudDatabase.h"

#include <cstdio>

#include "engine/Log.h"

namespace game::online {
namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Escapes byte by byte: "a b" becomes "a%20b", and a two-byte UTF-8 letter becomes two escapes.
// The loop variable is unsigned because a negative char would be widened to more than two hex
// digits and not fit `hex`.
std::string percentEncoded(std::string_view segment) {
    std::string out;
    for (unsigned char c : segment) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// Ignores whitespace around the word: in " null\n" first is 1 and last is 4, so four characters
// are compared. An empty or blank body does not count as null.
bool isNull(const std::string& body) {
    const auto first = body.find_first_not_of(" \t\r\n");
    const auto last = body.find_last_not_of(" \t\r\n");
    return first != std::string::npos && body.compare(first, last - first + 1, "null") == 0;
}

}  // namespace

std::optional<std::string> HttpCloudDatabase::requestUrl(const std::string& address, const std::string& path) {
    auto url = urlFor(address, path);
    if (!url)
        eng::log::warning("Cloud database: \"" + address + "\" and \"" + path +
                          "\" make no request address (an http or https address and a path of named nodes)");
    return url;
}

std::optional<std::string> HttpCloudDatabase::urlFor(const std::string& address, const std::string& path) {
    if (!(address.starts_with("http://") || address.starts_with("https://"))) return std::nullopt;
    std::string url = address;
    while (url.ends_with('/')) url.pop_back();
    std::size_t from = 0;
    // The bound includes path.size() so that an empty path or a trailing slash yields an empty
    // last segment and is refused. For "Users/" the second round starts at 6, the path's size, and
    // finds nothing there; "Users/ab" ends after "ab" with `from` at 9.
    while (from <= path.size()) {
        const auto to = std::min(path.find('/', from), path.size());
        const std::string_view segment(path.data() + from, to - from);
        // "." and ".." would climb the tree once the server resolves the path.
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        url += "/" + percentEncoded(segment);
        from = to + 1;
    }
    return url;
}

void HttpCloudDatabase::exchange(const HttpRequest& request,
                                 std::function<void(std::optional<HttpResponse>)> then) {
    if (stopping_) return;
    // stopping_ goes along as the cancel flag, so setting it also aborts a transfer under way.
    transport_->send(request, stopping_, [this, request, then = std::move(then)](auto response, std::string failure) {
        if (stopping_) return;
        if (!response) {
            eng::log::warning("Cloud database " + request.method + " " + request.url + " failed: " + failure);
            return then(std::nullopt);
        }
        if (response->status < 200 || response->status > 299) {
            eng::log::warning("Cloud database " + request.method + " " + request.url + " answered " +
                              std::to_string(response->status));
            return then(std::nullopt);
        }
        then(std::move(response));
    });
}

void HttpCloudDatabase::readOnce(const std::string& address, const std::string& path,
                                 std::function<void(std::optional<Snapshot>)> done) {
    auto url = requestUrl(address, path);
    // A refused address ends the call here, already logged, and `done` is not called.
    if (!url) return;
    worker_.post([this, request = HttpRequest{"GET", *url, ""}, done = std::move(done)] {
        exchange(request, [done](std::optional<HttpResponse> response) {
            // Keeps three outcomes apart: no snapshot for a failed read, exists false for a null
            // node, and otherwise the raw JSON. DatabaseManager creates a record only on the
            // second.
            if (!response) return done(std::nullopt);
            if (isNull(response->body)) return done(Snapshot{false, ""});
            done(Snapshot{true, std::move(response->body)});
        });
    });
}

void HttpCloudDatabase::setRawJsonValue(const std::string& address, const std::string& path, std::string json) {
    auto url = requestUrl(address, path);
    if (!url) return;
    // The answer needs no handling, since exchange has logged any failure by then.
    worker_.post([this, request = HttpRequest{"PUT", *url, std::move(json)}] { exchange(request, [](auto) {}); });
}

}  // namespace game::online
