// Walks every chapter scene of the real build list through its doors, as a
// player would: each door tapped at the screen point where it shows, every
// room reached. A chapter added to content/build.json is walked with the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Host.h"
#include "Runner.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/ContentFolder.h"
#include "engine/Rendering.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/flow/ChapterDesc.h"
#include "game/flow/MapShow.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(EQ_SOURCE_DIR) / "content";
// A finger needs this much of a door on a 1280x720 view.
constexpr float kMinTarget = 48;

// Chapters whose puzzles gate their doors: their walkthroughs visit every room,
// with the keys in hand.
const std::set<std::string> kGatedChapters = {"House", "Lab", "School", "Office", "Hospital"};

// The shells of the build list whose doors all open without a puzzle.
std::vector<std::string> chapterScenes() {
    std::vector<std::string> names;
    const auto files = eng::SceneManager::readBuildList(eng::ContentFolder(kContent), [](auto&) {});
    for (std::size_t i = 1; i < files.size(); ++i) {  // index 0 is the menu
        const std::string name = std::filesystem::path(files[i]).stem().string();
        if (!files[i].empty() && !kGatedChapters.contains(name)) names.push_back(name);
    }
    return names;
}

bool within(const eng::SceneObject* o, const eng::SceneObject* room) {
    for (; o; o = o->parent())
        if (o == room) return true;
    return false;
}

// The on-screen rectangle of the object's colliders, clipped to the screen.
eng::Vec2 screenExtent(const eng::SceneObject& o, const eng::Camera& camera, float width, float height) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& c : o.components()) {
        auto* col = dynamic_cast<const eng::Collider*>(c.get());
        if (!col || !col->counts()) continue;
        eng::ColliderShape s = col->worldShape();
        for (int i = 0; i < 8; ++i) {
            eng::Vec3 h{(i & 1 ? 1.f : -1.f) * s.halfExtents.x, (i & 2 ? 1.f : -1.f) * s.halfExtents.y,
                        (i & 4 ? 1.f : -1.f) * s.halfExtents.z};
            eng::Vec3 p = camera.worldToScreenPoint(s.center + s.rotation * h);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }
    return {std::min(x1, width) - std::max(x0, 0.f), std::min(y1, height) - std::max(y0, 0.f)};
}

class ShellWalk : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        data = std::filesystem::path(testing::TempDir()) / ("shell-walk-" + GetParam());
        std::filesystem::remove_all(data);
        host = std::make_unique<host::Host>(host::HostOptions{kContent, data, GetParam(), 1280, 720, 160});
        ASSERT_TRUE(host->start());
        runner = std::make_unique<runner::Runner>(*host, trace);
    }
    void TearDown() override {
        runner.reset();
        host.reset();
        std::filesystem::remove_all(data);
    }

    eng::World& world() { return host->world(); }

    // The rooms: every top-level object with a view camera of its own, the map view aside.
    std::vector<eng::SceneObject*> rooms() {
        std::vector<eng::SceneObject*> out;
        for (eng::SceneObject* root : world().roots())
            if (root->getInChildren<eng::Camera>() && !root->getInChildren<game::MapShow>()) out.push_back(root);
        return out;
    }
    eng::SceneObject* shownRoom() {
        for (eng::SceneObject* r : rooms())
            if (r->activeInHierarchy()) return r;
        return nullptr;
    }
    std::vector<eng::SceneObject*> doorsOf(const eng::SceneObject* room) {
        std::vector<eng::SceneObject*> out;
        for (eng::SceneObject* d : world().findAllByTag("Door"))
            if (d->activeInHierarchy() && within(d, room)) out.push_back(d);
        return out;
    }

    // Taps the door where it shows; the reason when it cannot be tapped.
    std::string tapDoor(eng::SceneObject& door) {
        eng::Camera* camera = world().rendering().mainCamera();
        if (!camera) return "there is no main camera";
        eng::Vec2 extent = screenExtent(door, *camera, 1280, 720);
        if (extent.x < kMinTarget || extent.y < kMinTarget) {
            std::ostringstream why;
            why << "it shows only " << extent.x << " by " << extent.y << " px";
            return why.str();
        }
        runner::Runner::TapPoint tp = runner->tapPointFor(door);
        if (!tp.found) return tp.why;
        runner->tapAt(tp.point);
        runner->waitSeconds(1.2f);  // the zoom into the next room
        return {};
    }

    std::filesystem::path data;
    std::unique_ptr<host::Host> host;
    std::ostringstream trace;
    std::unique_ptr<runner::Runner> runner;
};

TEST_P(ShellWalk, EveryRoomIsReachedThroughDoorsThatCanBeTapped) {
    // The car arrives; the description page goes behind the curtain.
    runner->waitSeconds(4);
    auto pages = world().findAll<game::ChapterDesc>();
    ASSERT_EQ(pages.size(), 1u) << GetParam() << " needs one description page";
    ASSERT_EQ(runner->runLine("press \"" + pages[0]->object().path() + "\""), "");
    runner->waitSeconds(9);

    eng::SceneObject* start = shownRoom();
    ASSERT_NE(start, nullptr) << GetParam() << " shows no room after the description page";

    // Doors found so far, by room: the door's path and the room it led to.
    std::map<eng::SceneObject*, std::vector<std::pair<std::string, eng::SceneObject*>>> known;
    std::set<eng::SceneObject*> reached{start};
    std::deque<std::pair<eng::SceneObject*, std::string>> untried;
    auto discover = [&](eng::SceneObject* room) {
        for (eng::SceneObject* d : doorsOf(room)) untried.emplace_back(room, d->path());
    };
    discover(start);

    // The doors that lead from the shown room to `to` over doors already walked;
    // false when those doors do not lead there.
    auto route = [&](eng::SceneObject* to, std::vector<std::string>& doors) {
        std::map<eng::SceneObject*, std::pair<eng::SceneObject*, std::string>> came{{shownRoom(), {nullptr, ""}}};
        std::deque<eng::SceneObject*> queue{shownRoom()};
        while (!queue.empty() && !came.count(to)) {
            eng::SceneObject* r = queue.front();
            queue.pop_front();
            for (auto& [door, next] : known[r])
                if (next && !came.count(next)) came[next] = {r, door}, queue.push_back(next);
        }
        doors.clear();
        if (!came.count(to)) return false;
        for (eng::SceneObject* r = to; came[r].first; r = came[r].first) doors.insert(doors.begin(), came[r].second);
        return true;
    };

    while (!untried.empty()) {
        // The next door: one in the shown room, else the first whose room can be walked back to.
        std::vector<std::string> steps;
        auto next = std::find_if(untried.begin(), untried.end(), [&](auto& u) { return u.first == shownRoom(); });
        if (next == untried.end())
            next = std::find_if(untried.begin(), untried.end(), [&](auto& u) { return route(u.first, steps); });
        if (next == untried.end()) {
            for (auto& [room, doorPath] : untried)
                ADD_FAILURE() << GetParam() << ": no way back to " << room->path() << " to try " << doorPath;
            break;
        }
        auto [room, doorPath] = *next;
        untried.erase(next);
        route(room, steps);
        for (const std::string& step : steps) ASSERT_EQ(tapDoor(*world().findByPath(step)), "") << step;
        eng::SceneObject* door = world().findByPath(doorPath);
        if (std::string why = tapDoor(*door); !why.empty()) {
            ADD_FAILURE() << GetParam() << ": " << doorPath << " cannot be tapped: " << why;
            known[room].emplace_back(doorPath, nullptr);
            continue;
        }
        eng::SceneObject* entered = shownRoom();
        known[room].emplace_back(doorPath, entered);
        if (entered && reached.insert(entered).second) discover(entered);
    }
    for (eng::SceneObject* r : rooms())
        EXPECT_TRUE(reached.count(r)) << GetParam() << ": " << r->path() << " cannot be reached through the doors";
}

INSTANTIATE_TEST_SUITE_P(Chapters, ShellWalk, testing::ValuesIn(chapterScenes()),
                         [](const testing::TestParamInfo<std::string>& chapter) { return chapter.param; });

}  // namespace
