/*
 * Runs one store review as a routine that polls two futures through eng::Until instead of blocking
 * on them, and launches the second flow only when the first yielded a value.
 */
#include "game/online/IARManager.h"

namespace game {

eng::Routine IARManager::RequestReview() {
    auto* services = online::services();
    if (!services) co_return;
    std::unique_ptr<online::StoreReview> client = services->makeStoreReview(storePage);
    auto request = client->requestReviewFlow();
    co_await eng::Until([&request] { return online::ready(request); });
    reviewInfo = request.get();
    if (!reviewInfo) co_return;  // the service said no: nothing to show
    auto launch = client->launchReviewFlow(*reviewInfo);
    co_await eng::Until([&launch] { return online::ready(launch); });
    reviewInfo.reset();
}

}  // namespace game
