#include "game/online/LocalOnline.h"

#include "game/online/CrashReporter.h"
#include "game/online/HttpCloudDatabase.h"

namespace game::online {

LocalOnline::LocalOnline(const std::filesystem::path& dataFolder) : worker_(std::make_unique<Worker>()) {
    // Built on the frame thread, whose crashes crash reporting is mostly for.
    CrashReporter::prepareThisThread();
    auto gameServices = std::make_unique<LocalGameServices>();
    auto cloudAuth = std::make_unique<LocalCloudAuth>(*worker_);
    auto cloudPlatform = std::make_unique<LocalCloudPlatform>(*worker_, dataFolder);
    auto engineServices = std::make_unique<LocalEngineServices>(*worker_);
    gameServices_ = gameServices.get();
    cloudAuth_ = cloudAuth.get();
    cloudPlatform_ = cloudPlatform.get();
    engineServices_ = engineServices.get();
    services_.gameServices = std::move(gameServices);
    services_.cloudAuth = std::move(cloudAuth);
    services_.cloudPlatform = std::move(cloudPlatform);
    services_.engineServices = std::move(engineServices);
    services_.database = std::make_unique<HttpCloudDatabase>(makePlatformHttpTransport());
    services_.makeStoreReview = [worker = worker_.get()](const std::string& storePage) {
        return std::make_unique<LocalStoreReview>(*worker, storePage);
    };
}

// The completions call the clients: they all run before any client goes.
LocalOnline::~LocalOnline() { worker_.reset(); }

void LocalOnline::drain() {
    // The completions may queue database requests; the requests queue nothing here.
    worker_->drain();
    static_cast<HttpCloudDatabase&>(*services_.database).drain();
}

}  // namespace game::online
