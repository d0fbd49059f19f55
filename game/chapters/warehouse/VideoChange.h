#pragma once
// One of the screen wall's four buttons: a tap puts its clip on the main
// screen for 10 s, with the static "Noise" (the silencer stops it), while
// the four buttons are dead; then the main screen's own clip comes back.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/VideoClip.h"

namespace game {

class VideoChange : public eng::Behaviour {
public:
    static constexpr float kShowSeconds = 10;

    int Number = 0;                      // which clip this button shows, 1 to 4
    eng::Ref<eng::SceneObject> MainScreen;  // carries the video player
    eng::VideoClip* Clip1 = nullptr;
    eng::VideoClip* Clip2 = nullptr;
    eng::VideoClip* Clip3 = nullptr;
    eng::VideoClip* Clip4 = nullptr;
    eng::VideoClip* MainClip = nullptr;  // the screen's own clip
    eng::Ref<eng::SceneObject> clickColliders1, clickColliders2, clickColliders3, clickColliders4;  // the four buttons
    EQ_FIELDS(VideoChange, Number, MainScreen, Clip1, Clip2, Clip3, Clip4, MainClip, clickColliders1, clickColliders2,
              clickColliders3, clickColliders4)

    void setUp() override { show(MainClip); }
    void onEnable() override;
    void onTapDown() override;

private:
    void show(eng::VideoClip* clip);
    void setButtons(bool enabled);
    eng::Routine ShowClip();
};

}  // namespace game
