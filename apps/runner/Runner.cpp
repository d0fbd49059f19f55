/*
 * Plays a text script against a running game, one action a line. runScript cuts the text into
 * lines, splitWords cuts a line into words, and runWords picks the action by the first word. An
 * action returns an empty string when it worked and otherwise the reason, which stops the script
 * at that line. Game time passes only through step, so actions queue input on the world, step, and
 * queue again, while expectations read the state the last step left. Objects are looked up afresh
 * by name for each action, so no pointer is kept across a scene change.
 */
#include "Runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "Host.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/ClassValues.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/ClassRegistry.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Interface.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Rendering.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace runner {
namespace {

// The runner's frames all have this length, so a script's timing does not depend on how fast the
// machine is.
constexpr float kStep = eng::Time::kFixedStep;
// A day of game time: far past any script's need, and well inside an int of frames.
constexpr float kLongestWait = 86400;

// The whole string must be a number: strtof stops at the x of "1.5x", so the end check refuses it.
// An empty string would pass that check, hence the separate test. "nan" and "inf" do parse, so
// callers with a range must refuse them, and out is written even when the result is false.
bool parseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
}

// "## Kitchen drawer" names the part of a walkthrough that follows; empty for any other line.
std::string_view sectionHeading(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line.substr(start, 2) != "##") return {};
    line.remove_prefix(start);
    // For "## Kitchen drawer" the text starts at index 3 and ends at 16, so 14 characters are
    // kept. A bare "##" has no text and gives an empty heading, which leaves the line to be read
    // as a comment.
    const std::size_t text = line.find_first_not_of("# \t");
    const std::size_t end = line.find_last_not_of(" \t\r");
    return text == std::string_view::npos ? std::string_view() : line.substr(text, end + 1 - text);
}

// Numbers separated by commas ("900,200", "1,0.5,0"); false unless there are `count` of them.
bool parseFloats(const std::string& s, float* out, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The last number takes all that is left, so a surplus one is caught: asked for two,
        // "1,2,3" leaves "2,3" as the second piece, which is no number. On false, earlier entries
        // of out may already be filled.
        const std::size_t comma = i + 1 < count ? s.find(',', pos) : s.size();
        if (comma == std::string::npos || !parseFloat(s.substr(pos, comma - pos), out[i])) return false;
        pos = comma + 1;
    }
    return true;
}

// "#rrggbb", "#rrggbbaa", "r,g,b" or "r,g,b,a" (0 to 1).
bool parseColor(const std::string& s, eng::Color& out) {
    if (s.starts_with('#') && (s.size() == 7 || s.size() == 9)) {
        float c[4] = {0, 0, 0, 1};
        // Steps through the hex pairs: "#ff8000" gives 255, 128 and 0, so about (1, 0.502, 0), and
        // alpha keeps its starting 1.
        for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
            char* end = nullptr;
            const std::string pair = s.substr(i + 1, 2);
            const long v = std::strtol(pair.c_str(), &end, 16);
            // strtol must have used both characters, so a pair such as "f " or "g0" is refused.
            if (end != pair.c_str() + 2) return false;
            c[i / 2] = static_cast<float>(v) / 255.0f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    float c[4] = {0, 0, 0, 1};
    // Four numbers are tried before three. With only three, the first try fails before it reaches
    // the fourth slot, so alpha is still 1 after the second.
    if (!parseFloats(s, c, 4) && !parseFloats(s, c, 3)) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// An optional "within T" at words[at]; false when it is there but malformed.
bool parseTolerance(const std::vector<std::string>& words, std::size_t at, float& tolerance) {
    // With nothing after the fixed words the caller's default stays. A negative tolerance or "nan"
    // fails the last comparison.
    if (words.size() == at) return true;
    return words.size() == at + 2 && words[at] == "within" && parseFloat(words[at + 1], tolerance) && tolerance >= 0;
}

std::string fmt(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

std::string fmt(eng::Vec3 v) {
    std::ostringstream o;
    o << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return o.str();
}

std::string fmt(eng::Color c) {
    std::ostringstream o;
    o << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return o.str();
}

std::string fmt(eng::Vec2 p) {
    std::ostringstream o;
    o << "(" << p.x << ", " << p.y << ")";
    return o.str();
}

}  // namespace

// Splits at blanks outside quotes. Quotes are dropped and may sit inside a word, so a"b c"d is the
// single word ab cd. A # outside quotes ends the line even in the middle of a word, so a colour
// such as "#ff8000" must be quoted. A quote left open runs to the end of the line.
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
            // Setting inWord here makes "" count as a word, an empty one, so a script can expect
            // an empty value.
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

// Neither a Host nor a stream can be copied; both are held by reference and must outlive the
// runner.
Runner::Runner(host::Host& game, std::ostream& trace) : game_(game), world_(game.world()), trace_(trace) {}

// Runs the host's whole frame, so a platform, if one is set, also reads its input and draws.
void Runner::step() { game_.frame(kStep); }

// Stamps the line with game time, not clock time: 1.25 s is printed as 1.250s, padded on the left
// so that the texts line up.
void Runner::note(const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%9.3fs  ", world_.time().time);
    trace_ << stamp << text << '\n';
}

bool Runner::run(std::string_view script, std::string_view scriptName) {
    if (!runScript(script, scriptName, 0)) return false;
    note("script done");
    return true;
}

bool Runner::runScript(std::string_view script, std::string_view scriptName, int depth) {
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    std::string section;
    // The test is <= so that a last line without a newline is read too. After a final newline this
    // gives one more, empty line, which is skipped.
    while (pos <= script.size()) {
        std::size_t end = script.find('\n', pos);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // Headings must be caught before the split, which would drop them as comments. The last
        // one seen is named in a failure report.
        if (std::string_view heading = sectionHeading(line); !heading.empty()) {
            section = heading;
            note("## " + section);
            continue;
        }
        const Args words = splitWords(line);
        if (words.empty()) continue;
        // include is handled here because only this method knows the script's path and depth;
        // runWords refuses it.
        std::string failure = words[0] == "include" ? include(words, scriptName, depth) : runWords(words);
        if (!failure.empty()) {
            trace_ << scriptName << ":" << lineNo << ": " << line << (section.empty() ? "" : "    (in \"" + section + "\")")
                   << "\n  FAILED: " << failure << '\n';
            return false;
        }
    }
    return true;
}

std::string Runner::include(const Args& a, std::string_view scriptName, int depth) {
    if (a.size() != 2) return "usage: include FILE (a path from this script's folder)";
    // The script given to run has depth 0 and each include adds one, so a script that includes
    // itself ends with this message and not with an exhausted stack.
    if (depth >= kDeepestInclude)
        return "includes nest deeper than " + std::to_string(kDeepestInclude) + " (does a script include itself?)";
    // Relative to the including script: "drawer.txt" included from "walks/all.txt" is read from
    // "walks/drawer.txt". An absolute path replaces the folder altogether.
    const std::filesystem::path file = std::filesystem::path(scriptName).parent_path() / a[1];
    std::ifstream in(file);
    if (!in) return "cannot read " + file.string();
    std::stringstream text;
    text << in.rdbuf();
    note("include " + file.string());
    // The included script reports its own failing line; this one says where it was included.
    return runScript(text.str(), file.string(), depth + 1) ? std::string() : "in the script included here";
}

std::string Runner::runLine(std::string_view line) { return runWords(splitWords(line)); }

// Performs one action already split into words. repeat calls back into it for each of its actions,
// so they may be anything allowed here, another repeat included. No words at all counts as
// success.
std::string Runner::runWords(const Args& a) {
    if (a.empty()) return {};
    const std::string& verb = a[0];
    float n = 0;
    if (verb == "tap") return tap(a);
    if (verb == "tap-at") {
        float x, y;
        // The pixel is used as given, without asking what lies under it, so this succeeds even
        // where nothing reacts.
        if (a.size() != 3 || !parseFloat(a[1], x) || !parseFloat(a[2], y)) return "usage: tap-at X Y";
        note("tap at " + fmt(eng::Vec2{x, y}));
        tapAt({x, y});
        return {};
    }
    if (verb == "repeat") return repeat(a);
    if (verb == "swipe") return swipe(a);
    if (verb == "pinch") return pinch();
    if (verb == "drag") return drag(a);
    if (verb == "press") return press(a);
    if (verb == "scene") return loadScene(a);
    if (verb == "include") return "include works in a script file, whose folder its path starts from";
    if (verb == "expect") return expect(a);
    if (verb == "wait") {
        // The range is written as a negated "inside" test so that "nan", which compares false with
        // everything, is refused as well.
        if (a.size() != 2 || !parseFloat(a[1], n) || !(n >= 0 && n <= kLongestWait))
            return "usage: wait SECONDS (0 to " + std::to_string(static_cast<int>(kLongestWait)) + ")";
        note("wait " + a[1] + " s");
        waitSeconds(n);
        return {};
    }
    if (verb == "frames") {
        if (a.size() != 2 || !parseFloat(a[1], n) || !(n >= 0 && n <= kLongestWait * 60))
            return "usage: frames COUNT (0 to " + std::to_string(static_cast<int>(kLongestWait * 60)) + ")";
        // A fraction is cut off: "frames 2.9" runs 2. The limit checked above, 5184000, fits an
        // int.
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
    for (int i = 0; i < count; ++i) step();
}

// Less than half a step runs no frame at all: 0.005 s is 0.3 of a step and rounds to 0.
void Runner::waitSeconds(float seconds) {
    // Whole frames, rounded so that "wait 0.4" is exactly 24 of them.
    frames(static_cast<int>(std::lround(seconds / kStep)));
}

// Takes two frames of game time, and the finger is up again when it returns.
void Runner::tapAt(eng::Vec2 point) {
    // Down in one frame, up at the same pixel in the next, as a quick finger does.
    int finger = nextFinger_++;
    world_.input().touchDown(finger, point);
    step();
    world_.input().touchUp(finger, point);
    step();
}

// A leading slash means a full path, anything else a name. The result may be null, which callers
// must check.
eng::SceneObject* Runner::find(std::string_view nameOrPath) const {
    return nameOrPath.starts_with('/') ? world_.findByPath(nameOrPath) : world_.findByName(nameOrPath);
}

// Finds a pixel where a tap would really reach the target. Each collider that counts is projected
// to a screen rectangle, which is clipped to the screen and searched from its middle outwards; the
// first pixel whose ray hits the target wins. When there is none, why tells apart a target
// switched off, one without a usable collider, one outside the view and one that is covered.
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
        // The hit must be on this very object; a collider on its child or parent counts as a
        // blocker. Only the first blocker met is kept, which is the one nearest the middle of the
        // first collider on screen.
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
            // The three bits of i choose the signs of x, y and z, giving all eight corners: i = 5
            // is +x, -y, +z.
            for (int i = 0; i < 8; ++i) {
                eng::Vec3 h{(i & 1 ? 1.f : -1.f) * s.halfExtents.x, (i & 2 ? 1.f : -1.f) * s.halfExtents.y,
                            (i & 4 ? 1.f : -1.f) * s.halfExtents.z};
                corners.push_back(s.center + s.rotation * h);
            }
        } else {
            // A shape that is not a box is taken by its radius: the corners of a square through
            // its centre, turned to face the camera.
            for (int i = 0; i < 4; ++i) {
                eng::Vec3 side = (i & 1 ? 1.f : -1.f) * s.radius * camera->transform().right();
                eng::Vec3 up = (i & 2 ? 1.f : -1.f) * s.radius * camera->transform().up();
                corners.push_back(s.center + side + up);
            }
        }
        // The rectangle starts inside out, so the first corner sets all four sides.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (eng::Vec3 c : corners) {
            eng::Vec3 p = camera->worldToScreenPoint(c);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, width - 1), y1 = std::min(y1, height - 1);
        // Clipping turns a rectangle beyond the screen inside out: 1300 to 1400 on a 1280 pixel
        // screen becomes 1300 to 1279. Such a collider is passed over, and if none is left the
        // reason is "outside the current view".
        if (x0 > x1 || y0 > y1) continue;
        onScreen = true;
        // Whole pixels, from the shape's middle outwards, as a player aims.
        eng::Vec3 mid = camera->worldToScreenPoint(s.center);
        std::vector<eng::Vec2> candidates{{std::round(std::clamp(mid.x, x0, x1)), std::round(std::clamp(mid.y, y0, y1))}};
        // Sixteen intervals give 17 points a side with the edges included. A rectangle from x 100
        // to 180 is probed every 5 pixels, so an opening narrower than the spacing can be missed.
        constexpr int kGrid = 16;
        for (int i = 0; i <= kGrid; ++i)
            for (int j = 0; j <= kGrid; ++j)
                candidates.push_back({std::round(x0 + (x1 - x0) * static_cast<float>(i) / kGrid),
                                      std::round(y0 + (y1 - y0) * static_cast<float>(j) / kGrid)});
        // The first candidate stays out of the sort because the comparison measures from it and it
        // must not move. The stable sort keeps grid order between equal distances, so the same
        // view yields the same pixel.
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

// Fails without touching the screen when the object cannot be hit, so a script notices a covered
// object where tap-at would not.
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
    // Both edge flags need exactly three words; a third word that sets neither is refused below.
    const bool rightEdge = a.size() == 3 && a[2] == "from-edge";
    const bool leftEdge = a.size() == 3 && a[2] == "from-left-edge";
    if (a.size() < 2 || a.size() > 3 || (a[1] != "left" && a[1] != "right") ||
        (a.size() == 3 && !rightEdge && !leftEdge))
        return "usage: swipe left|right [from-edge|from-left-edge]";
    const float w = static_cast<float>(world_.input().screenWidth());
    const float y = std::round(static_cast<float>(world_.input().screenHeight()) * 0.5f);
    const bool edge = rightEdge || leftEdge;
    // At the left edge a swipe is the right edge's one seen in a mirror.
    const bool right = (a[1] == "right") != leftEdge;
    // Fractions of the screen width: the right edge strip starts at 0.8.
    float from = right ? (edge ? 0.82f : 0.3f) : (edge ? 0.98f : 0.7f);
    // On a 1000 pixel screen "left" goes from 700 to 300, and "left from-edge" from 980 to 850.
    // "right from-left-edge" takes those same edge numbers and the next line mirrors them, so it
    // goes from 20 to 150.
    float to = right ? (edge ? 0.97f : 0.7f) : (edge ? 0.85f : 0.3f);
    if (leftEdge) from = 1 - from, to = 1 - to;
    note("swipe " + a[1] + (rightEdge ? " from the edge" : leftEdge ? " from the left edge" : ""));
    int finger = nextFinger_++;
    constexpr int kMoves = 6;  // 0.1 s of movement: well inside a quick swipe
    world_.input().touchDown(finger, {std::round(from * w), y});
    step();
    for (int i = 1; i <= kMoves; ++i) {
        // The last move lands on the end point, so the finger is lifted where it already is. With
        // the down and the up the swipe takes eight frames.
        float f = from + (to - from) * static_cast<float>(i) / kMoves;
        world_.input().touchMove(finger, {std::round(f * w), y});
        step();
    }
    world_.input().touchUp(finger, {std::round(to * w), y});
    step();
    return {};
}

// Two fingers at mid height close in on the centre. On a 1000 pixel wide screen they go from 200
// and 800 to 400 and 600, moving in the same frames, and both are lifted in the last one.
std::string Runner::pinch() {
    const float w = static_cast<float>(world_.input().screenWidth());
    const float h = static_cast<float>(world_.input().screenHeight());
    note("pinch");
    int a = nextFinger_++, b = nextFinger_++;
    constexpr int kMoves = 6;
    auto at = [&](float spread, int side) { return eng::Vec2{std::round(w * (0.5f + static_cast<float>(side) * spread)), std::round(h * 0.5f)}; };
    world_.input().touchDown(a, at(0.3f, -1));
    world_.input().touchDown(b, at(0.3f, 1));
    step();
    for (int i = 1; i <= kMoves; ++i) {
        float spread = 0.3f - 0.2f * static_cast<float>(i) / kMoves;  // the fingers close in
        world_.input().touchMove(a, at(spread, -1));
        world_.input().touchMove(b, at(spread, 1));
        step();
    }
    world_.input().touchUp(a, at(0.1f, -1));
    world_.input().touchUp(b, at(0.1f, 1));
    step();
    return {};
}

// Checks one fact and runs no frame, so a script must wait first for anything that takes time.
// Expectations with more rules go to their own methods; the short ones are answered here.
std::string Runner::expect(const Args& a) {
    if (a.size() < 2) return "usage: expect active|inactive|value|position|rotation|field|renderer|collider|light|sound|log|scene ...";
    const std::string& what = a[1];
    if (what == "position" || what == "rotation") return expectPlacement(a);
    if (what == "field") return expectField(a);
    if (what == "renderer" || what == "collider") return expectSwitch(a);
    if (what == "light") return expectLight(a);
    if ((what == "active" || what == "inactive") && a.size() == 3) {
        eng::SceneObject* o = find(a[2]);
        if (!o) return "no object named " + a[2];
        bool want = what == "active";
        // An object switched on itself but under an inactive parent counts as inactive.
        if (o->activeInHierarchy() != want)
            return o->path() + " is " + (o->activeInHierarchy() ? "active" : "inactive");
        return {};
    }
    if (what == "value" && a.size() == 4) {
        auto v = eng::ClassValues::instance().read(a[2]);
        if (!v) return "no class-wide value " + a[2];
        // Compared as text, so "1" and "1.0" are different values.
        if (*v != a[3]) return a[2] + " is " + *v;
        return {};
    }
    if (what == "sound" && a.size() == 3) {
        // Looks through the whole list of audio events, so a play from before the last action
        // satisfies it too.
        for (const eng::AudioEvent& e : world_.audio().events())
            if (e.kind == eng::AudioEvent::Kind::Play && e.clip == a[2]) return {};
        return "no sound \"" + a[2] + "\" played";
    }
    if (what == "scene" && a.size() == 3) {
        const std::string& active = world_.scenes().activeSceneName();
        return active == a[2] ? std::string() : "the scene is " + (active.empty() ? std::string("none") : active);
    }
    if (what == "log" && a.size() == 3) {
        // The whole line must match; part of it is not enough.
        for (const eng::LogLine& l : eng::log::captured())
            if (l.text == a[2]) return {};
        return "no log line \"" + a[2] + "\"";
    }
    if (what == "no" && a.size() == 3 && a[2] == "errors") {
        // Gathers the errors rather than stopping at the first, so one run shows them together.
        std::string errors;
        for (const eng::LogLine& l : eng::log::captured())
            if (l.level == eng::LogLevel::Error) errors += "\n    " + l.text;
        return errors.empty() ? std::string() : "errors were logged:" + errors;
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
    // A button that cannot be reached fails with the interface's own reason, before any touch is
    // queued.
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
    for (int i = 0; i < kPatienceFrames && !op->isDone(); ++i) step();
    // Judged by the scene that is active now, not by the load having ended, since an unusable
    // scene ends its load as well.
    if (world_.scenes().activeSceneName() != a[1]) return "scene " + a[1] + " did not load";
    step();  // the new scene's behaviours start
    return {};
}

std::string Runner::repeat(const Args& a) {
    constexpr int kMostRepeats = 10000;
    float n = 0;
    // Comparing n with its floor refuses fractions, and also "nan", which is unequal to itself.
    if (a.size() < 3 || !parseFloat(a[1], n) || n != std::floor(n) || n < 1 || n > kMostRepeats)
        return "usage: repeat COUNT ACTION... (COUNT 1 to " + std::to_string(kMostRepeats) + ")";
    // Actions separated by ";" repeat together.
    std::vector<Args> actions(1);
    // The ";" must be a word of its own: "repeat 3 tap Door ; wait 1" has two actions, while
    // "Door;" would be a name. The outermost repeat takes all of them, so an inner repeat gets
    // only the words up to the next ";".
    for (auto w = a.begin() + 2; w != a.end(); ++w) {
        if (*w == ";") actions.emplace_back();
        else actions.back().push_back(*w);
    }
    const int count = static_cast<int>(n);
    // Runs the full list of actions in each round, and the first failure ends the repeat with its
    // round number.
    for (int i = 1; i <= count; ++i)
        for (const Args& action : actions)
            if (std::string failure = runWords(action); !failure.empty())
                return "repeat " + std::to_string(i) + " of " + std::to_string(count) + ": " + failure;
    return {};
}

std::string Runner::drag(const Args& a) {
    float seconds = kDragSeconds;
    if ((a.size() != 3 && a.size() != 4) || (a.size() == 4 && (!parseFloat(a[3], seconds) || !(seconds > 0 && seconds <= 60))))
        return "usage: drag FROM TO [SECONDS] (an object or a pixel X,Y each; up to 60 s)";
    // The finger goes down where a tap would reach FROM; it is lifted over TO's middle.
    auto endPoint = [&](const std::string& word, bool grab, eng::Vec2& out) -> std::string {
        float xy[2];
        // Pixels are tried first, so an object whose name looks like "3,4" has to be given by its
        // path.
        if (parseFloats(word, xy, 2)) {
            out = {xy[0], xy[1]};
            return {};
        }
        eng::SceneObject* o = find(word);
        if (!o) return "no object named " + word;
        if (grab) {
            TapPoint tp = tapPointFor(*o);
            if (!tp.found) return tp.why;
            out = tp.point;
            return {};
        }
        eng::Camera* camera = world_.rendering().mainCamera();
        if (!camera) return "there is no main camera";
        // The target end needs no collider and may be covered, as the finger is only lifted there.
        // It is the object's own position that is projected, not the middle of its collider.
        const eng::Vec3 p = camera->worldToScreenPoint(o->transform().position());
        out = {std::round(p.x), std::round(p.y)};
        return {};
    };
    eng::Vec2 from, to;
    // Both ends are settled before the finger goes down, so a drag that fails leaves no finger on
    // the screen. The end is where the target stood before the drag began.
    if (std::string why = endPoint(a[1], true, from); !why.empty()) return why;
    if (std::string why = endPoint(a[2], false, to); !why.empty()) return why;
    note("drag " + a[1] + " at " + fmt(from) + " to " + a[2] + " at " + fmt(to));
    dragBetween(from, to, seconds);
    return {};
}

void Runner::dragBetween(eng::Vec2 from, eng::Vec2 to, float seconds) {
    // With 60 steps a second, 0.5 s makes 30 moves. At least one is made, which also keeps the
    // division below from being by zero when the time rounds to no frames.
    const int kMoves = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
    int finger = nextFinger_++;
    world_.input().touchDown(finger, from);
    step();
    for (int i = 1; i <= kMoves; ++i) {
        const float f = static_cast<float>(i) / kMoves;
        world_.input().touchMove(finger, {std::round(from.x + (to.x - from.x) * f), std::round(from.y + (to.y - from.y) * f)});
        step();
    }
    world_.input().touchUp(finger, to);
    step();
}

std::string Runner::expectPlacement(const Args& a) {
    const bool position = a[1] == "position";
    // Without "within", a position may be off by 0.01 and a rotation by 0.5 degrees; a difference
    // equal to the tolerance passes.
    float tolerance = position ? 0.01f : 0.5f;
    eng::Vec3 want;
    if (a.size() < 6 || !parseFloat(a[3], want.x) || !parseFloat(a[4], want.y) || !parseFloat(a[5], want.z) ||
        !parseTolerance(a, 6, tolerance))
        return "usage: expect " + a[1] + " NAME X Y Z [within " + (position ? "DISTANCE" : "DEGREES") + "]";
    eng::SceneObject* o = find(a[2]);
    if (!o) return "no object named " + a[2];
    const eng::Transform& t = o->transform();
    if (position) {
        const eng::Vec3 at = t.position();
        const float off = (at - want).length();
        if (off > tolerance) return o->path() + " is at " + fmt(at) + ", " + fmt(off) + " from " + fmt(want);
    } else {
        // Angles apart, not Euler numbers: (0, 360, 0) and (0, 0, 0) are one rotation.
        const float off = eng::angleBetween(t.rotation(), eng::Quat::euler(want));
        if (off > tolerance)
            return o->path() + " is turned to " + fmt(t.eulerAngles()) + ", " + fmt(off) + " degrees from " + fmt(want);
    }
    return {};
}

// Finds the field through the class registry and compares its text form with the expected word, so
// the value must be written just as the field prints it.
std::string Runner::expectField(const Args& a) {
    if (a.size() != 5) return "usage: expect field NAME Class.field VALUE";
    eng::SceneObject* o = find(a[2]);
    if (!o) return "no object named " + a[2];
    const std::size_t dot = a[3].find('.');
    // Without a dot the whole word is the class and the field name is empty, so the lookups below
    // report what is missing.
    const std::string className = a[3].substr(0, dot), fieldName = dot == std::string::npos ? "" : a[3].substr(dot + 1);
    const eng::ClassInfo* info = eng::ClassRegistry::instance().find(className);
    if (!info || !info->createComponent) return "no component class " + className;
    const eng::FieldInfo* field = info->field(fieldName);
    if (!field) return className + " has no field \"" + fieldName + "\"";
    for (const auto& c : o->components()) {
        // The type must match exactly, so a component of a derived class is passed over. The first
        // match decides, even if the object has several.
        if (std::type_index(typeid(*c)) != info->type) continue;
        std::optional<std::string> text = field->text(info->fieldsOf(c.get()));
        if (!text) return a[3] + " cannot be compared as text";
        return *text == a[4] ? std::string() : o->path() + ": " + a[3] + " is " + *text;
    }
    return o->path() + " has no " + className;
}

std::string Runner::expectSwitch(const Args& a) {
    if (a.size() != 4 || (a[2] != "on" && a[2] != "off")) return "usage: expect " + a[1] + " on|off NAME";
    eng::SceneObject* o = find(a[3]);
    if (!o) return "no object named " + a[3];
    // On: it draws, or it counts for taps, rays and triggers.
    bool found = false, on = false;
    for (const auto& c : o->components()) {
        if (a[1] == "renderer") {
            if (auto* r = dynamic_cast<const eng::Renderer*>(c.get())) {
                found = true;
                on = on || (r->enabled && o->activeInHierarchy());
            }
        } else if (auto* col = dynamic_cast<const eng::Collider*>(c.get())) {
            found = true;
            on = on || col->counts();
        }
    }
    if (!found) return o->path() + " has no " + a[1];
    if (on != (a[2] == "on")) return o->path() + "'s " + a[1] + " is " + (on ? "on" : "off");
    return {};
}

std::string Runner::expectLight(const Args& a) {
    float tolerance = 0.01f;
    eng::Color want;
    if (a.size() < 4 || !parseColor(a[3], want) || !parseTolerance(a, 4, tolerance))
        return "usage: expect light NAME COLOUR [within T] (#rrggbb, #rrggbbaa, r,g,b or r,g,b,a)";
    eng::SceneObject* o = find(a[2]);
    if (!o) return "no object named " + a[2];
    auto* light = o->get<eng::Light>();
    if (!light) return o->path() + " has no Light";
    const eng::Color c = light->color;
    // The channel that is furthest off decides, alpha included; a colour given without alpha
    // expects 1. "#ff8000" against a light of (1, 0.5, 0) is off by about 0.002 and passes the
    // default 0.01.
    const float off = std::max({std::abs(c.r - want.r), std::abs(c.g - want.g), std::abs(c.b - want.b), std::abs(c.a - want.a)});
    if (off > tolerance) return o->path() + "'s light is " + fmt(c) + ", not " + fmt(want);
    return {};
}

}  // namespace runner
