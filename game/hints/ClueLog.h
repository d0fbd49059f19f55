#pragma once
// The clue log: every clue of the chapter's clue book the player has seen, and
// every caption heard here, in the order they came, each once. It opens from
// the side panel as a panel of pages, newest last (a clue with a picture on a
// page of its own), and shows only this chapter's entries. The log outlives the run in the settings store under
// "Clue Log" (one list per chapter), not in the save folder; the game reset
// forgets it.
//
// Operations for its buttons: "OpenLog", "CloseLog", "PreviousPage", "NextPage".
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/hints/ClueBook.h"
#include "game/hints/SceneCondition.h"

namespace game {

class ClueLog : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<ClueLog> instance{"ClueLog", "More than one instance of ClueLog found!"};
    static constexpr std::string_view kSettingKey = "Clue Log";
    static constexpr std::size_t kPerPage = 5;  // entries on one page: they stay readable at the large text size
    // How far a cover must have moved from where it began before what it hid shows.
    static constexpr float kUncoveredDistance = 0.05f;
    static constexpr float kUncoveredDegrees = 5;
    static constexpr float kVisibleAlpha = 0.5f;  // a clue fainter than this is not yet readable
    // Captions that begin within this many seconds of the one before make one
    // entry (a tune note by note, a word of Morse letter by letter), so the
    // log keeps their order.
    static constexpr double kCaptionRun = 2.5;

    eng::Ref<eng::SceneObject> panel;       // the log's panel, switched on while it is open
    eng::Ref<eng::SceneObject> background;  // the dimming background behind it
    eng::Ref<eng::Text> words;              // the page of entries
    eng::Ref<eng::Text> pageNumber;         // "Page 2 of 3"
    eng::Ref<eng::Image> image;             // shows the picture of the page's newest entry that has one
    EQ_FIELDS(ClueLog, panel, background, words, pageNumber, image)

    void setUp() override { instance.claim(*this); }
    void start() override;
    void update() override;
    void onDestroy() override { endRun(); }

    void OpenLog();
    void CloseLog();
    void PreviousPage();
    void NextPage();
    EQ_OPERATIONS(ClueLog, OpenLog, CloseLog, PreviousPage, NextPage)

    // A caption line shown in this chapter; the same line again at once (a
    // sound restarted) adds nothing.
    void heard(const std::string& caption);
    // What the log shows, oldest first.
    std::vector<std::string> entries() const;
    // Forgets the log of every chapter (the game reset).
    static void forgetAll();

private:
    // A stored entry: a clue by its object and picture, or a caption by its words.
    struct Entry {
        std::string clue;
        std::string picture;
        std::string caption;
        bool operator==(const Entry&) const = default;
        bool is(const Clue& c) const { return clue == c.object && picture == c.picture; }
    };
    // A clue of the book not yet seen, with what it takes to show.
    struct Watch {
        const Clue* clue;
        eng::Ref<eng::SceneObject> object;
        eng::Ref<eng::SceneObject> cover;
        eng::Vec3 coverPosition;
        eng::Quat coverRotation;
        std::optional<SceneCondition> when;
    };

    // What one entry shows: its words and its picture, if any.
    struct Shown {
        std::string words;
        std::string picture;
    };
    using Page = std::pair<std::size_t, std::size_t>;  // the shown entries [first, last) of one page

    bool seen(const Watch& w) const;
    void add(Entry entry);
    void endRun();
    void refresh();
    const Clue* clueFor(const Entry& e) const;
    std::vector<Shown> shown() const;
    static std::vector<Page> pages(const std::vector<Shown>& all);
    int pageCount() const;
    void showPage();
    void store() const;

    std::string chapter_;
    const ClueBook* book_ = nullptr;
    std::vector<Watch> watching_;
    std::vector<Entry> entries_;
    int page_ = 0;
    bool running_ = false;   // a run of captions is being heard
    std::size_t run_ = 0;    // its entry
    std::string lastHeard_;  // its latest caption
    double runAt_ = 0;       // game time that caption began
};

}  // namespace game
