#include "Runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/ClassValues.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Interface.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace runner {
namespace {

constexpr float kStep = eng::Time::kFixedStep;
// A day of game time: far past any script's need, and well inside an int of frames.
constexpr float kLongestWait = 86400;

bool parseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

std::string fmt(eng::Vec2 p) {
    std::ostringstream o;
    o << "(" << p.x << ", " << p.y << ")";
    return o.str();
}

}  // namespace

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') quoted = false;
            else word += c;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

Runner::Runner(eng::World& world, std::ostream& trace) : world_(world), trace_(trace) {}

void Runner::note(const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%9.3fs  ", world_.time().time);
    trace_ << stamp << text << '\n';
}

bool Runner::run(std::string_view script, std::string_view scriptName) {
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    while (pos <= script.size()) {
        std::size_t end = script.find('\n', pos);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (splitWords(line).empty()) continue;
        std::string failure = runLine(line);
        if (!failure.empty()) {
            trace_ << scriptName << ":" << lineNo << ": " << line << "\n  FAILED: " << failure << '\n';
            return false;
        }
    }
    note("script done");
    return true;
}

std::string Runner::runLine(std::string_view line) {
    Args a = splitWords(line);
    if (a.empty()) return {};
    const std::string& verb = a[0];
    float n = 0;
    if (verb == "tap") return tap(a);
    if (verb == "tap-at") {
        float x, y;
        if (a.size() != 3 || !parseFloat(a[1], x) || !parseFloat(a[2], y)) return "usage: tap-at X Y";
        note("tap at " + fmt({x, y}));
        tapAt({x, y});
        return {};
    }
    if (verb == "swipe") return swipe(a);
    if (verb == "pinch") return pinch();
    if (verb == "drag") return drag(a);
    if (verb == "press") return press(a);
    if (verb == "scene") return loadScene(a);
    if (verb == "expect") return expect(a);
    if (verb == "wait") {
        if (a.size() != 2 || !parseFloat(a[1], n) || !(n >= 0 && n <= kLongestWait))
            return "usage: wait SECONDS (0 to " + std::to_string(static_cast<int>(kLongestWait)) + ")";
        note("wait " + a[1] + " s");
        waitSeconds(n);
        return {};
    }
    if (verb == "frames") {
        if (a.size() != 2 || !parseFloat(a[1], n) || !(n >= 0 && n <= kLongestWait * 60))
            return "usage: frames COUNT (0 to " + std::to_string(static_cast<int>(kLongestWait * 60)) + ")";
        frames(static_cast<int>(n));
        return {};
    }
    if (verb == "set") {
        if (a.size() != 3) return "usage: set Class.value TEXT";
        if (!eng::ClassValues::instance().write(a[1], a[2]))
            return "no class-wide value " + a[1] + " takes \"" + a[2] + "\"";
        note("set " + a[1] + " = " + a[2]);
        return {};
    }
    return "unknown action \"" + verb + "\"";
}

void Runner::frames(int count) {
    for (int i = 0; i < count; ++i) world_.step(kStep);
}

void Runner::waitSeconds(float seconds) {
    // Whole frames, rounded so that "wait 0.4" is exactly 24 of them.
    frames(static_cast<int>(std::lround(seconds / kStep)));
}

void Runner::tapAt(eng::Vec2 point) {
    // Down in one frame, up at the same pixel in the next, as a quick finger does.
    int finger = nextFinger_++;
    world_.input().touchDown(finger, point);
    world_.step(kStep);
    world_.input().touchUp(finger, point);
    world_.step(kStep);
}

eng::SceneObject* Runner::find(std::string_view nameOrPath) const {
    return nameOrPath.starts_with('/') ? world_.findByPath(nameOrPath) : world_.findByName(nameOrPath);
}

Runner::TapPoint Runner::tapPointFor(const eng::SceneObject& target) const {
    TapPoint result;
    if (!target.activeInHierarchy()) {
        result.why = target.path() + " is switched off";
        return result;
    }
    eng::Camera* camera = world_.rendering().mainCamera();
    if (!camera) {
        result.why = "there is no main camera";
        return result;
    }
    std::vector<const eng::Collider*> colliders;
    for (const auto& c : target.components())
        if (auto* col = dynamic_cast<const eng::Collider*>(c.get()); col && col->counts()) colliders.push_back(col);
    if (colliders.empty()) {
        result.why = target.path() + " has no enabled collider to tap";
        return result;
    }
    const float width = static_cast<float>(world_.input().screenWidth());
    const float height = static_cast<float>(world_.input().screenHeight());
    auto hitsTarget = [&](eng::Vec2 p, std::string* blocker) {
        auto hit = world_.physics().raycast(camera->screenPointToRay(p));
        if (hit && &hit->collider->object() == &target) return true;
        if (blocker && blocker->empty()) *blocker = hit ? hit->collider->object().path() : "nothing";
        return false;
    };
    std::string blocker;
    bool onScreen = false;
    for (const eng::Collider* col : colliders) {
        // The screen rectangle the shape covers, from its corners.
        eng::ColliderShape s = col->worldShape();
        std::vector<eng::Vec3> corners;
        if (s.kind == eng::ColliderShape::Kind::Box) {
            for (int i = 0; i < 8; ++i) {
                eng::Vec3 h{(i & 1 ? 1.f : -1.f) * s.halfExtents.x, (i & 2 ? 1.f : -1.f) * s.halfExtents.y,
                            (i & 4 ? 1.f : -1.f) * s.halfExtents.z};
                corners.push_back(s.center + s.rotation * h);
            }
        } else {
            for (int i = 0; i < 4; ++i) {
                eng::Vec3 side = (i & 1 ? 1.f : -1.f) * s.radius * camera->transform().right();
                eng::Vec3 up = (i & 2 ? 1.f : -1.f) * s.radius * camera->transform().up();
                corners.push_back(s.center + side + up);
            }
        }
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (eng::Vec3 c : corners) {
            eng::Vec3 p = camera->worldToScreenPoint(c);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, width - 1), y1 = std::min(y1, height - 1);
        if (x0 > x1 || y0 > y1) continue;
        onScreen = true;
        // Whole pixels, from the shape's middle outwards, as a player aims.
        eng::Vec3 mid = camera->worldToScreenPoint(s.center);
        std::vector<eng::Vec2> candidates{{std::round(std::clamp(mid.x, x0, x1)), std::round(std::clamp(mid.y, y0, y1))}};
        constexpr int kGrid = 16;
        for (int i = 0; i <= kGrid; ++i)
            for (int j = 0; j <= kGrid; ++j)
                candidates.push_back({std::round(x0 + (x1 - x0) * static_cast<float>(i) / kGrid),
                                      std::round(y0 + (y1 - y0) * static_cast<float>(j) / kGrid)});
        std::stable_sort(candidates.begin() + 1, candidates.end(), [&](eng::Vec2 a, eng::Vec2 b) {
            return (a - candidates[0]).length() < (b - candidates[0]).length();
        });
        for (eng::Vec2 p : candidates) {
            if (hitsTarget(p, &blocker)) {
                result.found = true;
                result.point = p;
                return result;
            }
        }
    }
    result.why = onScreen ? target.path() + " cannot be hit from the current view: " + blocker + " is in the way"
                          : target.path() + " is outside the current view";
    return result;
}

std::string Runner::tap(const Args& a) {
    if (a.size() != 2) return "usage: tap NAME";
    eng::SceneObject* target = find(a[1]);
    if (!target) return "no object named " + a[1];
    TapPoint tp = tapPointFor(*target);
    if (!tp.found) return tp.why;
    note("tap " + a[1] + " at " + fmt(tp.point));
    tapAt(tp.point);
    return {};
}

std::string Runner::swipe(const Args& a) {
    bool edge = a.size() == 3 && a[2] == "from-edge";
    if (a.size() < 2 || a.size() > 3 || (a[1] != "left" && a[1] != "right") || (a.size() == 3 && !edge))
        return "usage: swipe left|right [from-edge]";
    const float w = static_cast<float>(world_.input().screenWidth());
    const float y = std::round(static_cast<float>(world_.input().screenHeight()) * 0.5f);
    bool right = a[1] == "right";
    // Fractions of the screen width: the right edge strip starts at 0.8.
    float from = right ? (edge ? 0.82f : 0.3f) : (edge ? 0.98f : 0.7f);
    float to = right ? (edge ? 0.97f : 0.7f) : (edge ? 0.85f : 0.3f);
    note("swipe " + a[1] + (edge ? " from the edge" : ""));
    int finger = nextFinger_++;
    constexpr int kMoves = 6;  // 0.1 s of movement: well inside a quick swipe
    world_.input().touchDown(finger, {std::round(from * w), y});
    world_.step(kStep);
    for (int i = 1; i <= kMoves; ++i) {
        float f = from + (to - from) * static_cast<float>(i) / kMoves;
        world_.input().touchMove(finger, {std::round(f * w), y});
        world_.step(kStep);
    }
    world_.input().touchUp(finger, {std::round(to * w), y});
    world_.step(kStep);
    return {};
}

std::string Runner::pinch() {
    const float w = static_cast<float>(world_.input().screenWidth());
    const float h = static_cast<float>(world_.input().screenHeight());
    note("pinch");
    int a = nextFinger_++, b = nextFinger_++;
    constexpr int kMoves = 6;
    auto at = [&](float spread, int side) { return eng::Vec2{std::round(w * (0.5f + static_cast<float>(side) * spread)), std::round(h * 0.5f)}; };
    world_.input().touchDown(a, at(0.3f, -1));
    world_.input().touchDown(b, at(0.3f, 1));
    world_.step(kStep);
    for (int i = 1; i <= kMoves; ++i) {
        float spread = 0.3f - 0.2f * static_cast<float>(i) / kMoves;  // the fingers close in
        world_.input().touchMove(a, at(spread, -1));
        world_.input().touchMove(b, at(spread, 1));
        world_.step(kStep);
    }
    world_.input().touchUp(a, at(0.1f, -1));
    world_.input().touchUp(b, at(0.1f, 1));
    world_.step(kStep);
    return {};
}

std::string Runner::drag(const Args& a) {
    float x0, y0, x1, y1, seconds;
    if (a.size() != 6 || !parseFloat(a[1], x0) || !parseFloat(a[2], y0) || !parseFloat(a[3], x1) ||
        !parseFloat(a[4], y1) || !parseFloat(a[5], seconds) || !(seconds > 0 && seconds <= 60))
        return "usage: drag FROMX FROMY TOX TOY SECONDS (up to 60)";
    note("drag from " + fmt({x0, y0}) + " to " + fmt({x1, y1}) + " over " + a[5] + " s");
    const int finger = nextFinger_++;
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
    world_.input().touchDown(finger, {x0, y0});
    world_.step(kStep);
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        world_.input().touchMove(finger, {std::round(x0 + (x1 - x0) * t), std::round(y0 + (y1 - y0) * t)});
        world_.step(kStep);
    }
    world_.input().touchUp(finger, {x1, y1});
    world_.step(kStep);
    return {};
}

std::string Runner::expect(const Args& a) {
    if (a.size() < 2) return "usage: expect active|inactive|value|sound|log|scene ...";
    const std::string& what = a[1];
    if ((what == "active" || what == "inactive") && a.size() == 3) {
        eng::SceneObject* o = find(a[2]);
        if (!o) return "no object named " + a[2];
        bool want = what == "active";
        if (o->activeInHierarchy() != want)
            return o->path() + " is " + (o->activeInHierarchy() ? "active" : "inactive");
        return {};
    }
    if (what == "value" && a.size() == 4) {
        auto v = eng::ClassValues::instance().read(a[2]);
        if (!v) return "no class-wide value " + a[2];
        if (*v != a[3]) return a[2] + " is " + *v;
        return {};
    }
    if (what == "sound" && a.size() == 3) {
        for (const eng::AudioEvent& e : world_.audio().events())
            if (e.kind == eng::AudioEvent::Kind::Play && e.clip == a[2]) return {};
        return "no sound \"" + a[2] + "\" played";
    }
    if (what == "scene" && a.size() == 3) {
        const std::string& active = world_.scenes().activeSceneName();
        return active == a[2] ? std::string() : "the scene is " + (active.empty() ? std::string("none") : active);
    }
    if (what == "log" && a.size() == 3) {
        for (const eng::LogLine& l : eng::log::captured())
            if (l.text == a[2]) return {};
        return "no log line \"" + a[2] + "\"";
    }
    return "unknown expectation: expect " + what;
}

std::string Runner::press(const Args& a) {
    if (a.size() != 2) return "usage: press NAME";
    eng::SceneObject* o = find(a[1]);
    if (!o) return "no object named " + a[1];
    auto* button = o->get<eng::Button>();
    if (!button) return o->path() + " is not an interface button";
    // A player taps the middle of what they see; whatever is on top there takes it.
    eng::PressPoint at = world_.ui().pressPoint(*button);
    if (!at.reachable) return at.reason;
    note("press " + a[1] + " at " + fmt(at.point));
    tapAt(at.point);
    return {};
}

std::string Runner::loadScene(const Args& a) {
    if (a.size() != 2) return "usage: scene NAME";
    note("load scene " + a[1]);
    auto op = world_.scenes().loadAsync(a[1]);
    // A load that cannot start is done at once; a good one is done within a few frames.
    constexpr int kPatienceFrames = 600;
    for (int i = 0; i < kPatienceFrames && !op->isDone(); ++i) world_.step(kStep);
    if (world_.scenes().activeSceneName() != a[1]) return "scene " + a[1] + " did not load";
    world_.step(kStep);  // the new scene's behaviours start
    return {};
}

}  // namespace runner
