#pragma once
// The up or the down arrow beside the Hallway 1 picture. It moves the
// selection one ring in or out: only the selected ring's collider is on, so a
// tap on the picture turns that ring alone. The ends (1 and 10) only sound.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class PictureRotationArrow : public eng::Behaviour {
public:
    static inline int pictureValue = 1;  // the selected ring, 1 to 10
    EQ_CLASS_VALUES(PictureRotationArrow, pictureValue)

    static constexpr int kRings = 10;

    // The rings in selection order at 1 to 10; slot 0 is never read.
    std::vector<eng::Ref<eng::SceneObject>> rotationObjects = std::vector<eng::Ref<eng::SceneObject>>(kRings + 1);
    int up = 0, down = 0;  // 1 on the up arrow, or on the down arrow
    EQ_FIELDS(PictureRotationArrow, rotationObjects, up, down)
    static void describeRules(eng::Rules<PictureRotationArrow>& rules);

    void onTapDown() override;

private:
    void select(int next);
};

}  // namespace game
