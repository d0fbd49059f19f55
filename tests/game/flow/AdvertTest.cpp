// The advert manager on the local advertising service: the first request 5 s
// after start, an interstitial shown by a trigger and closed by its button,
// and failed loads retried later and later instead of at once.
#include "FlowFixture.h"
#include "engine/Log.h"
#include "game/hints/AdManager.h"
#include "game/hints/LocalAdService.h"

namespace flow_test {
namespace {

using game::AdManager;
using game::LocalAdService;

TEST_F(FlowPlay, AnInterstitialIsRequestedAtStartShownByItsTriggerAndReplacedWhenClosed) {
    LocalAdService& ads = LocalAdService::instance();
    const int before = ads.loadsAsked();
    coldStart();
    wait(4.9f);
    EXPECT_EQ(ads.loadsAsked(), before) << "nothing before 5 s";
    wait(0.2f);
    EXPECT_EQ(ads.loadsAsked(), before + 1);
    EXPECT_TRUE(ads.initialized());
    wait(8);  // the opening sequence's end asks again
    EXPECT_EQ(ads.loadsAsked(), before + 2);
    wait(LocalAdService::kLoadDelay + 0.1f);

    run("tap \"Advert Sign\"");
    EXPECT_FALSE(active("Advert Sign")) << "the trigger goes with its tap";
    EXPECT_TRUE(ads.showing());
    runner->frames(1);
    run("press \"Close Button\"");
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(ads.loadsAsked(), before + 3) << "a closed advert is replaced";
    runner->frames(2);
    EXPECT_EQ(world().findByName("Interstitial"), nullptr) << "its panel is gone";
}

TEST_F(FlowPlay, ATriggerWithNothingLoadedShowsNothingAndStillGoes) {
    coldStart();
    wait(13);
    run("tap \"Advert Sign\"");
    EXPECT_FALSE(LocalAdService::instance().showing());
    EXPECT_FALSE(active("Advert Sign"));
}

TEST_F(FlowPlay, AFailedAdvertLoadIsRetriedAfterAGrowingCappedDelay) {
    struct Case {
        int failures;
        float delay;
    };
    const Case delays[] = {{1, 2}, {2, 4}, {3, 8}, {6, 64}, {7, 120}, {40, 120}};
    for (const Case& c : delays) EXPECT_FLOAT_EQ(AdManager::retryDelay(c.failures), c.delay) << c.failures;

    LocalAdService& ads = LocalAdService::instance();
    ads.failLoads = true;
    const int before = ads.loadsAsked();
    coldStart("House");  // no opening sequence to ask as well
    // Asked at 5 s, failed at 6; retried at 8, 13, 22 and 39 s.
    struct Moment {
        float at;
        int loads;
    };
    const Moment moments[] = {{5.1f, 1}, {7.9f, 1}, {8.1f, 2}, {12.9f, 2}, {13.1f, 3}, {22.1f, 4}, {38.9f, 4}, {39.1f, 5}, {70, 5}};
    for (const Moment& m : moments) {
        wait(m.at - static_cast<float>(now()));
        EXPECT_EQ(ads.loadsAsked() - before, m.loads) << "at " << m.at << " s";
    }
    EXPECT_EQ(AdManager::failedLoads, 5);

    // Back online: the next retry loads, and a later failure starts from the short delay again.
    ads.failLoads = false;
    wait(72 + LocalAdService::kLoadDelay + 0.1f - static_cast<float>(now()));
    EXPECT_EQ(ads.loadsAsked() - before, 6);
    EXPECT_EQ(AdManager::failedLoads, 0);
}

}  // namespace
}  // namespace flow_test
