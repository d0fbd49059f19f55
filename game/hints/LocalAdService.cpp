/*
 * Stands in for an advert network with adverts made from the engine's own interface objects. A
 * load request joins a queue with a due time, and poll(), which must be called regularly, settles
 * due entries and raises loaded or failedToLoad. Showing a loaded advert builds a panel and raises
 * opening; its close button leads back to closeShown(), which removes the panel and raises closed.
 * The service keeps raw pointers to adverts it doesn't own, so each advert withdraws itself when
 * destroyed.
 */
#include "game/hints/LocalAdService.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiRect.h"
#include "engine/World.h"

namespace game {

class LocalInterstitial final : public Interstitial {
public:
    explicit LocalInterstitial(LocalAdService& service) : service_(service) {}
    ~LocalInterstitial() override { service_.forget(*this); }
    void load() override { service_.scheduleLoad(*this); }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        if (loaded_) service_.showPanel(*this);
    }

private:
    friend class LocalAdService;
    LocalAdService& service_;
    bool loaded_ = false;
};

namespace {

// The close button's operation on the advert panel.
class InterstitialPanel : public eng::Behaviour {
public:
    EQ_FIELDS(InterstitialPanel)
    void Close() { LocalAdService::instance().closeShown(); }
    EQ_OPERATIONS(InterstitialPanel, Close)
};

// Anchors from 0,0 to 1,1 with a zero sizeDelta cover the whole parent; equal anchors make
// sizeDelta the widget's own size, as for the 120 by 120 close button.
eng::SceneObject& widget(eng::World& world, const char* name, eng::SceneObject& parent, eng::Vec2 anchorMin,
                         eng::Vec2 anchorMax, eng::Vec2 sizeDelta) {
    eng::SceneObject& o = world.create(name, &parent);
    auto& rect = o.add<eng::UiRect>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = sizeDelta;
    return o;
}

}  // namespace

LocalAdService& LocalAdService::instance() {
    static LocalAdService service;
    return service;
}

std::unique_ptr<Interstitial> LocalAdService::createInterstitial(std::string_view) {
    return std::make_unique<LocalInterstitial>(*this);
}

// A request made at time 5 falls due at 6. Asking twice queues two entries, and each gets its own
// outcome.
void LocalAdService::scheduleLoad(LocalInterstitial& ad) {
    ++loadsAsked_;
    pending_.push_back({&ad, eng::gameTime().time + kLoadDelay});
}

void LocalAdService::poll() {
    // One at a time, and each handler copied before it runs: a handler may
    // destroy its own advert and load a new one.
    const double now = eng::gameTime().time;
    for (;;) {
        // The search starts afresh on every pass because a handler may have added or removed
        // entries. A load requested from a handler is due kLoadDelay later, so it waits for a
        // later poll instead of keeping this loop running.
        auto due = std::ranges::find_if(pending_, [&](const PendingLoad& p) { return p.at <= now; });
        if (due == pending_.end()) return;
        LocalInterstitial* ad = due->ad;
        pending_.erase(due);
        if (failLoads) {
            if (auto failed = ad->events.failedToLoad) failed("no fill");
        } else {
            ad->loaded_ = true;
            if (auto loaded = ad->events.loaded) loaded();
        }
    }
}

void LocalAdService::showPanel(LocalInterstitial& ad) {
    // One advert at a time: a second show() is ignored while one is up, and its opening event
    // isn't raised.
    if (shown_) return;
    eng::World& world = eng::World::current();
    eng::SceneObject& root = world.create("Interstitial");
    root.add<eng::Canvas>().sortOrder = 1000;
    root.add<InterstitialPanel>();
    // A scene load while the advert is up would otherwise take the panel and its close button
    // away.
    world.keepAcrossLoads(root);
    eng::SceneObject& page = widget(world, "Advert", root, {0, 0}, {1, 1}, {0, 0});
    page.add<eng::Image>().color = {0.08f, 0.1f, 0.16f, 1};
    eng::SceneObject& words = widget(world, "Advert Text", page, {0, 0}, {1, 1}, {0, 0});
    auto& text = words.add<eng::Text>();
    text.text = "Advertisement";
    text.fontSize = 96;
    text.alignment = eng::TextAlignment::MiddleCenter;
    // The words and the X don't catch taps, so a tap on the X reaches the button beneath it.
    text.raycastTarget = false;
    eng::SceneObject& close = widget(world, "Close Button", root, {1, 1}, {1, 1}, {120, 120});
    close.get<eng::UiRect>()->anchoredPosition = {-90, -90};
    close.add<eng::Image>().color = {0.9f, 0.9f, 0.9f, 1};
    auto& button = close.add<eng::Button>();
    button.onClick.target = eng::Ref<eng::SceneObject>(&root);
    // Found by name: it must match the operation that InterstitialPanel, on the root, lists in
    // EQ_OPERATIONS.
    button.onClick.operation = "Close";
    eng::SceneObject& cross = widget(world, "Close Mark", close, {0, 0}, {1, 1}, {0, 0});
    auto& mark = cross.add<eng::Text>();
    mark.text = "X";
    mark.fontSize = 72;
    mark.alignment = eng::TextAlignment::MiddleCenter;
    mark.color = {0, 0, 0, 1};
    mark.raycastTarget = false;
    panel_ = eng::Ref<eng::SceneObject>(&root);
    shown_ = &ad;
    if (auto opening = ad.events.opening) opening();
}

bool LocalAdService::showing() const { return shown_ != nullptr; }

void LocalAdService::closeShown() {
    LocalInterstitial* ad = shown_;
    if (!ad) return;
    // Cleared before the closed handler runs, so that the handler can show another advert;
    // showPanel() would refuse while shown_ is set.
    shown_ = nullptr;
    if (eng::SceneObject* p = panel_.get()) eng::World::current().destroy(*p);
    panel_ = {};
    if (auto closed = ad->events.closed) closed();
}

void LocalAdService::forget(LocalInterstitial& ad) {
    // An entry left behind would have poll() write through a pointer to a destroyed advert.
    std::erase_if(pending_, [&](const PendingLoad& p) { return p.ad == &ad; });
    if (shown_ == &ad) shown_ = nullptr;
}

}  // namespace game
