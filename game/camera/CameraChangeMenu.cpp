#include "game/camera/CameraChangeMenu.h"

namespace game {

namespace {
using R = CameraChangeMenu;
// View switch, camera, view object, start size, framing size.
constexpr RigView<R> kViews[] = {
    {"MenuCamera", &R::Menu, &R::MenuFbx, 15.5f, 12.44f},
    {"MapMenuCamera", &R::MapMenu, &R::MapMenuFbx, 25, 11.86f},
    {"CreditsCamera", &R::Credits, &R::CreditsFbx, 25, 12},
    {"OptionsCamera", &R::Options, &R::OptionsFbx, 25, 12},
};
}  // namespace

// The first menu of a run opens on the main menu, later ones on the chapter
// map, and the one after the credits once on the credits.
void CameraChangeMenu::start() {
    switch (once) {
        case 0:
            MenuCamera();
            once = 1;
            break;
        case 1:
            MapMenuCamera();
            break;
        case 2:
            CreditsCamera();
            once = 1;
            break;
        default:
            break;
    }
}

void CameraChangeMenu::MenuCamera() { showView<R>(kViews, 0); }
void CameraChangeMenu::MapMenuCamera() { showView<R>(kViews, 1); }
void CameraChangeMenu::CreditsCamera() { showView<R>(kViews, 2); }
void CameraChangeMenu::OptionsCamera() { showView<R>(kViews, 3); }

}  // namespace game
