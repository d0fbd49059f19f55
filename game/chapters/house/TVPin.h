#pragma once
// One of the four digit wheels on the TV screen. A tap steps its digit on
// (1, 2 ... 9, 0, 1 ...); the wheels reading 2, 8, 6, 2 replace the digits with
// a picture. The digit shows as the wheel's label, and in its look when the
// scene gives ten looks.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace game {

class TVPin : public eng::Behaviour {
public:
    // The digit of wheel n, at n; slot 0 is never read. A fresh wheel shows 1
    // while its slot holds 0, so the code needs every wheel tapped.
    static inline std::array<int, 5> tvPin{0, 0, 0, 0, 0};
    EQ_CLASS_VALUES(TVPin, tvPin)

    std::vector<eng::Material> Numbers;  // look k for digit k; none keeps the wheel's look
    int position = 0;                    // which wheel, 1 to 4
    int count = 1;                       // the digit shown
    eng::Ref<eng::SceneObject> tvPinObject;      // the digit display, hidden when solved
    eng::Ref<eng::SceneObject> tvPictureObject;  // the picture, shown when solved
    EQ_FIELDS(TVPin, Numbers, position, count, tvPinObject, tvPictureObject)

    void start() override;
    void onTapDown() override;

private:
    void showDigit();
};

}  // namespace game
