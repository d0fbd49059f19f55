#include "Soak.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "Host.h"
#include "Runner.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/ClassRegistry.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Interface.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/GameClasses.h"
#include "game/camera/CameraRotation.h"
#include "game/interaction/PlayerController.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/ItemPickup.h"
#include "game/save/ObjectsToSave.h"
#include "game/save/SerializationManager.h"

namespace soak {
namespace {

// The longest any sequence holds input: the map piece's 18 s (the opening
// holds 12 s, a chapter end about 9 s), with room to spare.
constexpr float kLongestBlock = 20;
constexpr std::size_t kBarSlots = 8;

// Class-wide values as a fresh process has them, so a restart starts from them
// again (writable ones; the rest are handles and poses no check depends on).
const std::vector<std::pair<std::string, std::string>>& initialClassValues() {
    static const auto values = [] {
        game::registerGameClasses(eng::ClassRegistry::instance());
        std::vector<std::pair<std::string, std::string>> out;
        const eng::ClassValues& all = eng::ClassValues::instance();
        for (const std::string& name : all.names())
            if (auto v = all.read(name)) out.emplace_back(name, *v);
        return out;
    }();
    return values;
}

std::string quoted(const std::string& s) { return '"' + s + '"'; }

// The failure's kind: what a shorter script must still break.
// Checks fail alike when their names match; a runner step fails alike only with
// the same words, or a shortened script that merely cannot make a step (a tap
// on an object now switched off) would pass for the failure.
std::string kindOf(const std::string& failure) {
    if (failure.starts_with("runner:")) return failure;
    return failure.substr(0, failure.find(':'));
}

class Session {
public:
    explicit Session(std::filesystem::path content) : content_(std::move(content)) {
        std::string why;
        data_ = host::freshDataFolder("eq_soak", why);
        if (data_.empty()) {
            startFailure_ = "start: " + why;
            return;
        }
        for (const std::string& file : eng::SceneManager::readBuildList(eng::ContentFolder(content_), [](auto&) {}))
            if (!file.empty()) scenes_.push_back(std::filesystem::path(file).stem().string());
        launch();
    }
    ~Session() {
        runner_.reset();
        game_.reset();
        std::error_code ec;
        if (!data_.empty()) std::filesystem::remove_all(data_, ec);
    }

    // Runs one line and checks; the failure, or empty.
    std::string step(const std::string& line) {
        if (!startFailure_.empty()) return startFailure_;
        if (line == "restart") {
            launch();
            if (!startFailure_.empty()) return startFailure_;
            if (std::string bad = recordsLoad(); !bad.empty()) return bad;
        } else if (std::string failed = runner_->runLine(line); !failed.empty()) {
            return "runner: " + failed;
        }
        return check();
    }

    std::string randomLine(std::mt19937_64& rng) {
        auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
        auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
        auto between = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        eng::World& world = game_->world();
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        if (roll < 30) {
            // A tappable object of the current view: a few tries at finding one.
            const auto colliders = world.findAll<eng::Collider>();
            for (int i = 0; i < 4 && !colliders.empty(); ++i) {
                const eng::Collider* c = colliders[pick(colliders.size())];
                if (c->counts() && runner_->tapPointFor(c->object()).found) return "tap " + quoted(c->object().path());
            }
        }
        const float w = static_cast<float>(world.input().screenWidth());
        const float h = static_cast<float>(world.input().screenHeight());
        auto pixel = [&](float size) { return std::to_string(std::lround(between(0, size - 1))); };
        if (roll < 45) return "tap-at " + pixel(w) + " " + pixel(h);
        if (roll < 57) return std::string("swipe ") + (chance(50) ? "left" : "right") + (chance(25) ? " from-edge" : "");
        if (roll < 60) {
            std::ostringstream drag;
            drag << "drag " << pixel(w) << "," << pixel(h) << " " << pixel(w) << "," << pixel(h) << " "
                 << std::round(between(0.1f, 2.0f) * 100) / 100;
            return drag.str();
        }
        if (roll < 68) return "pinch";
        if (roll < 80) {
            std::vector<const eng::Button*> buttons;
            for (const eng::Button* b : world.findAll<eng::Button>())
                if (b->object().activeInHierarchy() && world.ui().pressPoint(*b).reachable) buttons.push_back(b);
            if (!buttons.empty()) return "press " + quoted(buttons[pick(buttons.size())]->object().path());
        }
        if (roll < 88) {
            std::ostringstream wait;
            wait << "wait " << std::round(between(0.05f, 3.0f) * 100) / 100;
            return wait.str();
        }
        if (roll < 93) return "frames " + std::to_string(1 + pick(10));
        // A scene asked for straight away would queue behind the game's own
        // load, held behind its curtain; no player can ask for one then.
        if (roll < 98 && !scenes_.empty() && !world.scenes().loading()) return "scene " + scenes_[pick(scenes_.size())];
        return "restart";
    }

private:
    void launch() {
        runner_.reset();
        game_.reset();
        const eng::ClassValues& all = eng::ClassValues::instance();
        for (const auto& [name, value] : initialClassValues()) all.write(name, value);
        eng::random::seed(1);
        eng::log::clearCaptured();
        blockedSince_ = -1;
        game_ = std::make_unique<host::Host>(host::HostOptions{content_, data_, "", 1280, 720, 160});
        if (!game_->start()) {
            startFailure_ = "start: the content could not be started";
            return;
        }
        runner_ = std::make_unique<runner::Runner>(*game_, trace_);
        trace_.str({});
    }

    // What must hold after every step.
    std::string check() {
        using game::PlayerController;
        eng::World& world = game_->world();
        const double now = world.time().time;
        const auto* tapHandler = world.findFirst<PlayerController>();
        const bool live = tapHandler && tapHandler->isActiveAndEnabled();
        // A scene (re)loaded meanwhile starts its own holds, such as the opening's 12 s.
        // Ids carry a generation, so a new scene's handler never passes for the last one.
        const eng::EntityId handlerId = tapHandler ? tapHandler->id() : eng::EntityId{};
        if (handlerId != lastTapHandler_) blockedSince_ = -1, handlerStarted_ = false;
        lastTapHandler_ = handlerId;
        handlerStarted_ = handlerStarted_ || live;
        const bool blocked = (live && (!PlayerController::playerClickOn || PlayerController::inFocus == 3)) ||
                             (world.findFirst<game::CameraRotation>() && game::CameraRotation::cameraRotationOn == 1);
        if (!blocked) {
            blockedSince_ = -1;
        } else if (blockedSince_ < 0) {
            blockedSince_ = now;
        } else if (now - blockedSince_ > kLongestBlock) {
            return "input blocked: for " + std::to_string(now - blockedSince_) + " s (playerClickOn " +
                   (PlayerController::playerClickOn ? "true" : "false") + ", inFocus " +
                   std::to_string(PlayerController::inFocus) + ", cameraRotationOn " +
                   std::to_string(game::CameraRotation::cameraRotationOn) + ")";
        }
        // A scene without a tap handler reads no close-up state; one with a
        // switched-off handler has a close-up no pinch can leave. Until the
        // scene's handler has started (a chapter's waits for its description
        // page), the state is what an older scene left, which the start resets.
        if (PlayerController::inFocus == 1 && tapHandler && !live && handlerStarted_)
            return "close-up: shown with the tap handler, whose pinch leaves it, switched off";
        if (const auto* inventory = game::Inventory::instance.get()) {
            if (inventory->items.size() > std::min<std::size_t>(kBarSlots, static_cast<std::size_t>(inventory->space)))
                return "inventory: holds " + std::to_string(inventory->items.size()) + " items";
            // Only what this scene offers: an item to pick up, or one its saves restore.
            std::set<const game::Item*> offered;
            for (const auto* pickup : world.findAll<game::ItemPickup>()) offered.insert(pickup->item);
            for (const auto* saved : world.findAll<game::ObjectsToSave>())
                offered.insert(saved->inventoryItems.begin(), saved->inventoryItems.end());
            for (const game::Item* item : inventory->items)
                if (!item || !offered.count(item))
                    return "inventory: holds " + (item ? "\"" + item->name + "\"" : std::string("an empty item")) +
                           ", which this scene does not offer";
        }
        return {};
    }

    std::string recordsLoad() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(game::SerializationManager::saveFolder(), ec))
            if (entry.path().extension() == ".save" && !game::SerializationManager::Load(entry.path()))
                return "records: " + entry.path().filename().string() + " does not load after a restart";
        return {};
    }

    std::filesystem::path content_, data_;
    std::vector<std::string> scenes_;
    std::unique_ptr<host::Host> game_;
    std::unique_ptr<runner::Runner> runner_;
    std::ostringstream trace_;
    std::string startFailure_;
    double blockedSince_ = -1;
    eng::EntityId lastTapHandler_;
    bool handlerStarted_ = false;  // this scene's tap handler has been live
};

}  // namespace

Outcome play(const std::filesystem::path& content, std::uint64_t seed, int steps) {
    std::mt19937_64 rng(seed);
    Session session(content);
    Outcome outcome;
    for (int i = 0; i < steps && outcome.failure.empty(); ++i) {
        outcome.script.push_back(session.randomLine(rng));
        outcome.failure = session.step(outcome.script.back());
    }
    return outcome;
}

Outcome replay(const std::filesystem::path& content, const std::vector<std::string>& script) {
    Session session(content);
    Outcome outcome;
    for (const std::string& line : script) {
        outcome.script.push_back(line);
        if (outcome.failure = session.step(line); !outcome.failure.empty()) break;
    }
    return outcome;
}

std::vector<std::string> shrink(const std::filesystem::path& content, const Outcome& failed) {
    const std::string kind = kindOf(failed.failure);
    std::vector<std::string> best = failed.script;
    // Drop ever smaller runs of lines while the rest still fails the same way;
    // single lines again until none can go.
    std::size_t chunk = std::max<std::size_t>(1, best.size() / 2);
    for (bool dropped = true; chunk > 1 || dropped; chunk = std::max<std::size_t>(1, chunk / 2)) {
        dropped = false;
        for (std::size_t at = 0; at < best.size();) {
            std::vector<std::string> shorter = best;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(at),
                          shorter.begin() + static_cast<std::ptrdiff_t>(std::min(at + chunk, shorter.size())));
            const Outcome o = replay(content, shorter);
            if (!o.failure.empty() && kindOf(o.failure) == kind) {
                best = o.script;  // what follows the failing line is not needed either
                dropped = true;
            } else {
                at += chunk;
            }
        }
    }
    return best;
}

}  // namespace soak
