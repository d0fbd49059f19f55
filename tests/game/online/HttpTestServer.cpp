/*
 * Answers HTTP requests from a script on a background thread, so that a test can look at the exact
 * bytes a client sent. The constructor listens on a free loopback port and starts the thread,
 * which takes one connection at a time, reads a whole request, records it and sends the scripted
 * answer or a 404. The test thread and the serving thread share the script and the recorded
 * requests under one mutex. An answer has to be scripted before its request arrives.
 */
#include "HttpTestServer.h"

#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

HttpTestServer::HttpTestServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    where.sin_port = 0;  // any free port
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
        ::listen(listener_, 8) != 0)
        throw std::runtime_error("the test HTTP server could not listen on 127.0.0.1");
    // Binding to port 0 let the system choose, so the real port is read back here, in network byte
    // order.
    socklen_t size = sizeof where;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&where), &size);
    port_ = ntohs(where.sin_port);
    // Started last, because serve() needs the listening socket.
    thread_ = std::thread([this] { serve(); });
}

std::string HttpTestServer::address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/db"; }

void HttpTestServer::reply(const std::string& method, const std::string& target, Reply answer) {
    // Scripting the same method and target again replaces the earlier answer.
    std::lock_guard lock(mutex_);
    replies_[method + " " + target] = std::move(answer);
}

std::vector<std::string> HttpTestServer::requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool HttpTestServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The predicate also counts requests that came before the call; the result is false if the
    // time runs out first.
    return arrived_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void HttpTestServer::stop() {
    // Only the first call does the work, so the destructor may follow an explicit stop().
    if (stopping_.exchange(true)) return;
    // Joined before the close, so the thread never polls a closed socket.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

void HttpTestServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The short timeout lets the loop notice stopping_ while no client connects.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        handle(connection);
        ::close(connection);
    }
}

void HttpTestServer::handle(int connection) {
    std::string request;
    std::size_t headersEnd = std::string::npos;
    std::size_t length = 0;
    char buffer[4096];
    while (!stopping_) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 20) <= 0) continue;
        const ssize_t n = ::read(connection, buffer, sizeof buffer);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
        // Looks for the end of the headers once. Without a Content-Length among them the body
        // counts as empty; 16 is the length of the field's name, colon and space.
        if (headersEnd == std::string::npos && (headersEnd = request.find("\r\n\r\n")) != std::string::npos) {
            const auto field = request.find("Content-Length: ");
            if (field != std::string::npos && field < headersEnd)
                length = std::strtoul(request.c_str() + field + 16, nullptr, 10);
        }
        // With headersEnd at 100 and a body of 20 bytes, the request is whole at 124.
        if (headersEnd != std::string::npos && request.size() >= headersEnd + 4 + length) break;
    }
    if (stopping_) return;
    const auto firstSpace = request.find(' ');
    const auto secondSpace = request.find(' ', firstSpace + 1);
    // "GET /db/x HTTP/1.1" gives "GET /db/x", the form reply() stores.
    const std::string key = request.substr(0, secondSpace);
    Reply answer{404, "", {}};
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (auto it = replies_.find(key); it != replies_.end()) answer = it->second;
    }
    // Signalled before the delay, so a test can act while the answer is still held back.
    arrived_.notify_all();
    // Sleeps in slices of 10 ms, so stop() does not have to wait out a long delay.
    for (auto waited = std::chrono::milliseconds(0); waited < answer.delay && !stopping_; waited += std::chrono::milliseconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\n" +
                                 "Content-Type: application/json\r\nContent-Length: " +
                                 std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
    [[maybe_unused]] auto sent = ::write(connection, response.data(), response.size());
}

}  // namespace testsupport
