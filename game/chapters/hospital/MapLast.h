#pragma once
// The last piece of the map, in the Private Room. It is tappable only once the
// puzzle cube is solved; tapped, it brings out the car that ends the game,
// shows the whole map and joins its pieces.
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneObject.h"
#include "game/chapters/hospital/MapPart.h"

namespace game {

class MapLast : public MapPart {
public:
    static inline eng::RegisteredInstance<MapLast> mapLastInstance{"MapLast", ""};

    eng::Ref<eng::SceneObject> endPart;   // the map's last piece, shown when tapped
    eng::Ref<eng::SceneObject> circle;    // marks the way home on the joined map
    eng::Ref<eng::SceneObject> CarStart;  // the car that ends the game
    EQ_FIELDS_EXTENDING(MapLast, MapPart, endPart, circle, CarStart)

    void setUp() override { mapLastInstance.takeOver(*this); }
    void onTapDown() override;

    // Makes the part tappable, unless it has been taken already (the car is out).
    void activeCollider();

protected:
    std::span<const Step> steps() const override;
    eng::SceneObject* circleObject() const override { return circle.get(); }

private:
    bool taken() const;
};

}  // namespace game
