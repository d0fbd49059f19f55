#pragma once
// The menu's start: on the first entry of a run the opening sequence (splash,
// poster, fade from black) holds input for 12 s; later entries go straight to
// the menu. Every menu start puts the quality back on the top level.
#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class GameStart : public eng::Behaviour {
public:
    static constexpr const char* kControlsKey = "Controls";  // set once the first opening sequence ended
    static constexpr int kMenuQualityLevel = 5;

    static inline int onceDone = 0;  // 1 once the opening sequence has finished in this run
    EQ_CLASS_VALUES(GameStart, onceDone)

    eng::Ref<eng::SceneObject> videoObject;      // the maker's splash
    eng::Ref<eng::SceneObject> posterObject;     // the title poster for phones
    eng::Ref<eng::SceneObject> tabPosterObject;  // ... and for tablets
    eng::Ref<eng::SceneObject> posterCheck;      // the poster in use
    eng::Ref<eng::SceneObject> blackObject;      // full-screen black, faded away at the end
    eng::Ref<eng::SceneObject> whiteImage;       // covers the first second
    eng::Ref<eng::SceneObject> controls;         // the first-launch controls explanation
    eng::Ref<eng::SceneObject> musicObject;      // the menu music
    EQ_FIELDS(GameStart, videoObject, posterObject, tabPosterObject, posterCheck, blackObject, whiteImage, controls,
              musicObject)

    void setUp() override { posterCheck = posterObject; }
    void start() override;
    // The controls explanation's own button puts it away.
    void CloseControls();  // the controls explanation's "got it" button
    EQ_OPERATIONS(GameStart, CloseControls)

private:
    eng::Routine OpeningSequence();
};

}  // namespace game
