#include "game/hints/ClueLog.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RecordStore.h"
#include "engine/Renderer.h"
#include "engine/Rendering.h"
#include "engine/SceneManager.h"
#include "engine/VideoClip.h"
#include "engine/VideoPlayer.h"
#include "engine/World.h"
#include "game/interaction/PlayerController.h"

namespace game {
namespace {

using json = nlohmann::json;

// Every chapter's log, { "House": [ { "clue": "..." }, { "caption": "..." } ] };
// a damaged value reads as an empty log rather than taking the game down, and
// is said once, when the chapter starts.
json storedLogs(bool warn = false) {
    json all = json::parse(eng::settings::getString(ClueLog::kSettingKey, "{}"), nullptr, false);
    if (!all.is_object()) {
        if (warn && eng::settings::hasKey(ClueLog::kSettingKey))
            eng::log::warning(std::string("The stored clue log (setting \"") + std::string(ClueLog::kSettingKey) +
                              "\") cannot be read; it starts again empty");
        return json::object();
    }
    return all;
}

// The picture an object shows now: its clip's frame, or its renderer's picture.
std::string shownPicture(const eng::SceneObject& o) {
    if (const eng::VideoPlayer* player = o.get<eng::VideoPlayer>(); player && player->clip)
        if (const std::string* frame = player->clip->frameAt(player->time())) return *frame;
    const eng::Renderer* r = o.get<eng::Renderer>();
    return r ? r->picture : std::string();
}

eng::SceneObject* findNamed(const eng::World& world, const std::string& nameOrPath) {
    return nameOrPath.starts_with("/") ? world.findByPath(nameOrPath) : world.findByName(nameOrPath);
}

}  // namespace

void ClueLog::start() {
    chapter_ = world().scenes().activeSceneName();
    eng::RecordStore* records = world().scenes().records();
    book_ = records ? records->find<ClueBook>(ClueBook::idFor(chapter_)) : nullptr;
    if (!book_) eng::log::warning(object().path() + ": ClueLog: no clue book \"" + ClueBook::idFor(chapter_) +
                                  "\" for " + chapter_ + "; only captions are logged");

    const json stored = storedLogs(true).value(chapter_, json::array());
    auto text = [](const json& e, const char* key) {
        auto it = e.find(key);
        return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // Entries that are not what this code writes are passed over.
    for (const json& e : stored.is_array() ? stored : json::array())
        if (e.is_object()) add({text(e, "clue"), text(e, "picture"), text(e, "caption")});

    if (book_) {
        auto exists = [&](const std::string& name) { return findNamed(world(), name) != nullptr; };
        for (const std::string& problem : book_->problems(exists))
            eng::log::warning(object().path() + ": " + ClueBook::idFor(chapter_) + ": " + problem);
        for (const Clue& clue : book_->clues) {
            const bool logged = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.is(clue); });
            eng::SceneObject* target = findNamed(world(), clue.object);
            if (logged || !target) continue;
            Watch w{&clue, eng::Ref<eng::SceneObject>(target), {}, {}, {}, {}};
            // The pose a cover starts in is where it hides the clue.
            if (eng::SceneObject* cover = clue.coveredBy.empty() ? nullptr : findNamed(world(), clue.coveredBy)) {
                w.cover = eng::Ref<eng::SceneObject>(cover);
                w.coverPosition = cover->transform().localPosition();
                w.coverRotation = cover->transform().localRotation();
            }
            if (!clue.when.empty()) w.when = SceneCondition::parse(clue.when);
            watching_.push_back(std::move(w));
        }
    }
    if (panel) panel->setActive(false);
    if (background) background->setActive(false);
}

void ClueLog::update() {
    if (running_ && world().time().time - runAt_ > kCaptionRun) endRun();
    // While the camera flies or turns, nothing is at rest to be read.
    if (PlayerController::inFocus == 3) return;
    for (auto it = watching_.begin(); it != watching_.end();) {
        if (!seen(*it)) {
            ++it;
            continue;
        }
        const Clue& clue = *it->clue;
        it = watching_.erase(it);
        add({clue.object, clue.picture, ""});
        store();
    }
}

bool ClueLog::seen(const Watch& w) const {
    const eng::SceneObject* o = w.object.get();
    if (!o || !o->activeInHierarchy()) return false;
    // Drawn, and not faded out (a clue that glows up only when tapped).
    if (const eng::Renderer* r = o->get<eng::Renderer>()) {
        if (!r->enabled || (!r->materials.empty() && r->materials[0].color.a < kVisibleAlpha)) return false;
        if (!r->label.empty() && r->labelColor.a < kVisibleAlpha) return false;
    }
    if (w.clue->closeUp && PlayerController::inFocus != 1) return false;
    if (!w.clue->when.empty() && !(w.when && w.when->holds(world()))) return false;
    if (!w.clue->coveredBy.empty()) {
        const eng::SceneObject* cover = w.cover.get();
        if (!cover) return false;
        const eng::Transform& t = cover->transform();
        const bool moved = (t.localPosition() - w.coverPosition).length() > kUncoveredDistance ||
                           eng::angleBetween(t.localRotation(), w.coverRotation) > kUncoveredDegrees;
        if (!moved) return false;
    }
    // A screen that shows pictures shows this clue only with its own.
    if (const std::string shown = shownPicture(*o); !w.clue->picture.empty() && !shown.empty() && shown != w.clue->picture)
        return false;
    const eng::Camera* camera = world().rendering().mainCamera();
    if (!camera) return false;
    const eng::Vec3 p = camera->worldToScreenPoint(o->transform().position());
    const eng::Input& input = world().input();
    return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(input.screenWidth()) &&
           p.y <= static_cast<float>(input.screenHeight());
}

// The run being heard is the log's newest entry from its first caption on,
// so an open log shows it as it grows.
void ClueLog::heard(const std::string& caption) {
    const double now = world().time().time;
    if (caption.empty()) return;
    if (running_ && now - runAt_ <= kCaptionRun) {
        if (caption == lastHeard_) return;
        entries_[run_].caption += ",  " + caption;
    } else {
        endRun();
        entries_.push_back({"", "", caption});
        run_ = entries_.size() - 1;
        running_ = true;
    }
    lastHeard_ = caption;
    runAt_ = now;
    refresh();
    store();
}

// A run heard before is kept once, where it was first noted.
void ClueLog::endRun() {
    if (!running_) return;
    running_ = false;
    const Entry ended = entries_[run_];
    if (std::find(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(run_), ended) ==
        entries_.begin() + static_cast<std::ptrdiff_t>(run_))
        return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(run_));
    refresh();
    store();
}

void ClueLog::add(Entry entry) {
    const bool known = std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
    if (known || (entry.clue.empty() && entry.caption.empty())) return;
    entries_.push_back(std::move(entry));
    refresh();
}

// An open log follows to its newest page.
void ClueLog::refresh() {
    if (!panel || !panel->activeSelf()) return;
    page_ = pageCount() - 1;
    showPage();
}

void ClueLog::store() const {
    json list = json::array();
    for (const Entry& e : entries_) {
        json stored = e.clue.empty() ? json{{"caption", e.caption}} : json{{"clue", e.clue}};
        if (!e.picture.empty()) stored["picture"] = e.picture;
        list.push_back(std::move(stored));
    }
    json all = storedLogs();
    all[chapter_] = std::move(list);
    eng::settings::setString(kSettingKey, all.dump());
}

void ClueLog::forgetAll() {
    eng::settings::deleteKey(kSettingKey);
    if (ClueLog* log = instance.find()) {
        log->entries_.clear();
        log->running_ = false;
        log->showPage();
    }
}

const Clue* ClueLog::clueFor(const Entry& e) const {
    if (!book_ || e.clue.empty()) return nullptr;
    auto it = std::find_if(book_->clues.begin(), book_->clues.end(), [&](const Clue& c) { return e.is(c); });
    return it == book_->clues.end() ? nullptr : &*it;
}

// A clue the book no longer lists (the book changed since it was seen) shows nothing.
std::vector<ClueLog::Shown> ClueLog::shown() const {
    std::vector<Shown> out;
    for (const Entry& e : entries_) {
        if (e.clue.empty()) out.push_back({e.caption, {}});
        else if (const Clue* c = clueFor(e)) out.push_back({c->words, c->picture});
    }
    return out;
}

std::vector<std::string> ClueLog::entries() const {
    std::vector<std::string> out;
    for (Shown& s : shown()) out.push_back(std::move(s.words));
    return out;
}

// Five entries a page at most, counted from the newest so that the log opens
// on the five last seen; an entry with a picture has a page of its own, so
// that its picture is seen whole beside it.
std::vector<ClueLog::Page> ClueLog::pages(const std::vector<Shown>& all) {
    std::vector<Page> out;
    for (std::size_t i = all.size(); i-- > 0;) {
        const bool alone = !all[i].picture.empty();
        if (out.empty() || alone || !all[out.back().first].picture.empty() || out.back().second - out.back().first == kPerPage)
            out.push_back({i + 1, i + 1});
        out.back().first = i;
    }
    if (out.empty()) out.push_back({0, 0});
    std::reverse(out.begin(), out.end());
    return out;
}

int ClueLog::pageCount() const { return static_cast<int>(pages(shown()).size()); }

void ClueLog::OpenLog() {
    page_ = pageCount() - 1;  // the newest entries first meet the eye
    if (background) background->setActive(true);
    if (panel) panel->setActive(true);
    else eng::log::warning(object().path() + ": ClueLog.panel is not set; the log cannot open");
    showPage();
}

void ClueLog::CloseLog() {
    if (panel) panel->setActive(false);
    if (background) background->setActive(false);
}

void ClueLog::PreviousPage() {
    page_ = std::max(0, page_ - 1);
    showPage();
}

void ClueLog::NextPage() {
    page_ = std::min(pageCount() - 1, page_ + 1);
    showPage();
}

void ClueLog::showPage() {
    const std::vector<Shown> all = shown();
    const std::vector<Page> book = pages(all);
    page_ = std::clamp(page_, 0, static_cast<int>(book.size()) - 1);
    const auto [first, last] = book[static_cast<std::size_t>(page_)];
    std::string text;
    for (std::size_t i = first; i < last; ++i) text += (text.empty() ? "\u2022 " : "\n\u2022 ") + all[i].words;
    if (all.empty()) text = "Nothing yet. Codes, notes and pictures you look at, and what you hear, are noted here.";
    if (eng::Text* t = words.get()) t->text = text;
    if (eng::Text* t = pageNumber.get())
        t->text = "Page " + std::to_string(page_ + 1) + " of " + std::to_string(book.size());
    if (eng::Image* shownImage = image.get()) {
        shownImage->picture = first < last ? all[first].picture : std::string();
        shownImage->enabled = !shownImage->picture.empty();
    }
}

}  // namespace game
