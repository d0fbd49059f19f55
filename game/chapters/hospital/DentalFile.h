#pragma once
// A dental record: each tap lifts its cover sheet away or lays it back.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class DentalFile : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> object1;  // hidden by the first tap, shown by the next
    EQ_FIELDS(DentalFile, object1)

    void onTapDown() override;

private:
    int i = 0;  // 1 while object1 is hidden
};

}  // namespace game
