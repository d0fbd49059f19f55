#pragma once
// A marker over one of the three pencils of the pencil holder. A tap on the
// shown marker moves it to the next pencil, 1 to 2 to 3 and round again; the
// holder turns the pencil the marker shows.
#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class PencilArrow : public eng::Behaviour {
public:
    static inline int pencilPart = 1;  // the selected pencil, 1..3
    EQ_CLASS_VALUES(PencilArrow, pencilPart)

    eng::Ref<eng::SceneObject> arrow1, arrow2, arrow3;  // the markers of pencils 1..3
    EQ_FIELDS(PencilArrow, arrow1, arrow2, arrow3)

    void onTapDown() override;
};

}  // namespace game
