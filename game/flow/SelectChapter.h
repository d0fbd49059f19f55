#pragma once
// A chapter choice behind its frame on the menu's map: releasing a tap on it
// flies the camera back from the close-up and loads the chapter behind the
// curtain. It also holds the run's progress through the chapters.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class SelectChapter : public eng::Behaviour {
public:
    static constexpr int kFirstChapter = 1;
    static constexpr int kLastChapter = 6;
    // The save name of the menu's script-data record, which carries the
    // progress as chapterOpen; the menu scene's ScriptDataToSave uses it.
    static constexpr const char* kMenuScriptName = "MenuScript";

    // The highest chapter open: chapter n is open when this is n or more.
    static inline std::int32_t localNextChapter = kFirstChapter;
    EQ_CLASS_VALUES(SelectChapter, localNextChapter)

    std::string chapterName;                // the scene to load
    eng::Ref<eng::SceneObject> focusObject;  // the map object focused to reach this choice
    eng::Ref<eng::Camera> camToOld;          // the menu camera flown back
    eng::Vec3 oldPos, oldRot;                // the pose before the close-up, copied at the selection
    float oldOrtho = 0;
    EQ_FIELDS(SelectChapter, chapterName, focusObject, camToOld, oldPos, oldRot, oldOrtho)

    void onTapDown() override;
    void onTapReleased() override;

    // Raises the progress to `chapter` (it never falls) and writes it into the
    // menu's record at once, keeping the record's other members, so a later
    // load of that record cannot set it back.
    static void recordProgress(int chapter);

private:
    eng::Routine Select();
};

}  // namespace game
