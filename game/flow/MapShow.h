#pragma once
// A chapter's whole-map view, shown by its map-piece sequence through the
// chapter's own viewpoint rig.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"

namespace game {

class MapShow : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<MapShow> mapShowInstance{
        "MapShow", "More than one instance of mapShowInstance found!"};

    int chapterNumber = 0;  // 1 House ... 6 Hospital; any other shows nothing
    EQ_FIELDS(MapShow, chapterNumber)

    void setUp() override { mapShowInstance.claim(*this); }

    void Show();
    // The rig returns to its room view when the map object goes.
    void BackCamera() { object().setActive(false); }
};

}  // namespace game
