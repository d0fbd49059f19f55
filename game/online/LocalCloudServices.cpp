/*
 * Answers the cloud calls by posting jobs to a shared Worker, where each job runs a callback or
 * fulfils a promise. Scripted values are read when the job runs, not when the call is made.
 * Opening the store page and starting crash reporting happen on the calling thread instead.
 */
#include "game/online/LocalCloudServices.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "engine/App.h"
#include "game/online/CrashReporter.h"

namespace game::online {

std::string LocalCloudAuth::userIdFor(const std::string& authCode) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a: stable across runs and builds
    for (unsigned char c : authCode) hash = (hash ^ c) * 1099511628211ull;
    char text[24];
    // The "u", 16 hex digits and the terminator take 18 of the 24 bytes.
    std::snprintf(text, sizeof text, "u%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void LocalCloudAuth::signInWithGameServicesCode(std::string authCode, std::function<void(bool signedIn)> done) {
    ++attempts_;
    worker_.post([this, code = std::move(authCode), done = std::move(done)] {
        const bool ok = !refuse_ && !code.empty();
        {
            // The lock ends before done runs, because a callback may call currentUserId, which
            // takes the same non-recursive mutex. A refused sign-in keeps the earlier user.
            std::lock_guard lock(mutex_);
            if (ok) user_ = userIdFor(code);
        }
        done(ok);
    });
}

std::optional<std::string> LocalCloudAuth::currentUserId() {
    std::lock_guard lock(mutex_);
    return user_;
}

void LocalCloudPlatform::checkAndFixDependencies(std::function<void(int status)> done) {
    worker_.post([this, done = std::move(done)] { done(status_); });
}

void LocalCloudPlatform::startDefaultApp() {
    // exchange returns the old value, so of several simultaneous callers just one starts the
    // reporter.
    if (appStarted_.exchange(true)) return;
    CrashReporter::start(dataFolder_);
}

std::future<void> LocalEngineServices::initialize(Options options) {
    auto promise = std::make_shared<std::promise<void>>();
    auto result = promise->get_future();
    worker_.post([this, promise, environment = std::move(options.environment)] {
        if (fail_) {
            promise->set_exception(std::make_exception_ptr(std::runtime_error("engine services are not reachable")));
            return;
        }
        {
            std::lock_guard lock(mutex_);
            environment_ = environment;
        }
        // Fulfilled last, so whoever sees the future ready already reads the new environment.
        promise->set_value();
    });
    return result;
}

std::string LocalEngineServices::environment() const {
    std::lock_guard lock(mutex_);
    return environment_;
}

std::future<std::optional<StoreReview::ReviewInfo>> LocalStoreReview::requestReviewFlow() {
    auto promise = std::make_shared<std::promise<std::optional<ReviewInfo>>>();
    auto result = promise->get_future();
    // Copies the page and leaves out this, so the job does not depend on the review client still
    // existing.
    worker_.post([promise, page = storePage_] {
        promise->set_value(failRequests ? std::nullopt : std::optional<ReviewInfo>(ReviewInfo{page}));
    });
    return result;
}

std::future<void> LocalStoreReview::launchReviewFlow(const ReviewInfo& info) {
    eng::app::openLink(info.storePage);  // refuses anything but an http or https address
    std::promise<void> done;
    done.set_value();
    return done.get_future();
}

}  // namespace game::online
