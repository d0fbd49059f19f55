#pragma once
// The viewpoint rig of a chapter: one switch per room, the map view, and the
// outside view at start. Each chapter's rig lists its rooms in a table.
#include <span>

#include "engine/Fields.h"
#include "engine/Tween.h"
#include "game/camera/ViewRig.h"

namespace game {

template <typename Rig>
struct ChapterViews {
    std::span<const RigView<Rig>> rooms;  // the outside view first
    float mapDuration;                    // seconds the map camera takes to its size
    std::span<eng::Ref<eng::SceneObject> Rig::* const> keptOnMap;  // room objects the map leaves as they are
};

template <typename Rig>
class ChapterRig : public ViewRig {
public:
    static constexpr float kMapSize = 2.79f;

    eng::Ref<eng::Camera> Map;
    eng::Ref<eng::SceneObject> MapFbx;
    EQ_FIELDS(ChapterRig, Map, MapFbx)

    // Every chapter opens on its outside view.
    void start() override { showRoom(0); }

    std::size_t viewCount() const override { return Rig::kViews.rooms.size(); }
    std::string_view viewName(std::size_t index) const override { return Rig::kViews.rooms[index].operation; }
    void showViewAt(std::size_t index) override {
        if (index < viewCount()) showRoom(index);
    }

    void MapCamera() {
        Rig& rig = static_cast<Rig&>(*this);
        if (eng::Camera* map = Map.get())
            eng::tween::orthoSize(*map, kMapSize, Rig::kViews.mapDuration);
        else
            reportUnset(Rig::kClassName, "MapCamera", "its camera");
        for (const RigView<Rig>& room : Rig::kViews.rooms) {
            eng::SceneObject* o = (rig.*room.room).get();
            if (!o || kept(rig, o)) continue;
            o->setActive(false);
        }
        if (eng::SceneObject* map = MapFbx.get())
            map->setActive(true);
        else
            reportUnset(Rig::kClassName, "MapCamera", "its map object");
    }

protected:
    void showRoom(std::size_t index) { showView(Rig::kViews.rooms, index, MapFbx.get()); }

private:
    static bool kept(Rig& rig, const eng::SceneObject* o) {
        for (auto field : Rig::kViews.keptOnMap)
            if ((rig.*field).get() == o) return true;
        return false;
    }
};

}  // namespace game
