#include "game/flow/LoadChapter.h"

#include "engine/SceneManager.h"
#include "engine/World.h"

namespace game {

void LoadChapter::load(const char* scene) { world().scenes().load(scene); }

bool LoadChapter::invoke(std::string_view operation, float value) {
    using Load = void (LoadChapter::*)();
    static constexpr std::pair<std::string_view, Load> kLoads[] = {
        {"LoadHouse", &LoadChapter::LoadHouse},   {"LoadLab", &LoadChapter::LoadLab},
        {"LoadSchool", &LoadChapter::LoadSchool}, {"LoadOffice", &LoadChapter::LoadOffice},
        {"LoadWarehouse", &LoadChapter::LoadWarehouse}, {"LoadHospital", &LoadChapter::LoadHospital},
    };
    for (const auto& [name, call] : kLoads)
        if (operation == name) return (this->*call)(), true;
    return eng::Behaviour::invoke(operation, value);
}

}  // namespace game
