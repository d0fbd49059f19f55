#pragma once
#include "engine/Operations.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"
#include "game/camera/ViewRig.h"

namespace game {

// The menu scene's viewpoint rig: main menu, chapter map, credits and options.
class CameraChangeMenu : public ViewRig {
public:
    static inline eng::RegisteredInstance<CameraChangeMenu> camChangeMenuInstance{
        "CameraChangeMenu", "More than one instance of camChangeMenuInstance found!"};

    // The view the menu opens on: 0 = main menu, 1 = chapter map, 2 = credits.
    static inline int once = 0;
    EQ_CLASS_VALUES(CameraChangeMenu, once)

    eng::Ref<eng::Camera> Menu, MapMenu, Credits, Options;
    eng::Ref<eng::SceneObject> MenuFbx, MapMenuFbx, CreditsFbx, OptionsFbx;
    EQ_FIELDS(CameraChangeMenu, Menu, MenuFbx, MapMenu, MapMenuFbx, Credits, CreditsFbx, Options, OptionsFbx)

    void setUp() override { camChangeMenuInstance.claim(*this); }
    void start() override;

    void MenuCamera();
    void MapMenuCamera();
    void CreditsCamera();
    void OptionsCamera();
    // The menu's buttons switch views by these names.
    EQ_OPERATIONS(CameraChangeMenu, MenuCamera, MapMenuCamera, CreditsCamera, OptionsCamera)
};

}  // namespace game
