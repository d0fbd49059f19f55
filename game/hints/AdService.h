#pragma once
// What the game needs of an advertising service: initialise it, and create,
// load, show and destroy interstitial adverts that report four events. A
// platform's client library sits behind this; LocalAdService serves by default.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {

struct InterstitialEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& reason)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;  // destroying it releases the advert
    // Asks for an advert with an empty request (no targeting, no extras).
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    InterstitialEvents events;  // set before load(); called on the main thread, from AdService::poll
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialize() = 0;
    virtual std::unique_ptr<Interstitial> createInterstitial(std::string_view unitId) = 0;
    // Delivers the events that arrived since the last call; the advert
    // manager calls it once a frame, so handlers run in the frame loop.
    virtual void poll() = 0;
};

// The service in use; the local one until another is installed.
AdService& adService();
// Installs `service` (not owned; it must outlive its use), or the local one for null.
void setAdService(AdService* service);

}  // namespace game
