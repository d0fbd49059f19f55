#pragma once
// An on-screen four-digit lock of pictures: each of the four image buttons
// shows the next digit picture when pressed, and once all four show their code
// digit the lock goes away and its solved picture appears.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/locks/PinSprites.h"

namespace game {

class LoadUIPin : public eng::Behaviour {
public:
    PinSprites* pinSprites = nullptr;  // the digit pictures
    eng::Ref<eng::Image> uiObjectNumber1, uiObjectNumber2, uiObjectNumber3, uiObjectNumber4;
    int pinDigit1 = 0, pinDigit2 = 0, pinDigit3 = 0, pinDigit4 = 0;  // the code, 0 to 9 each
    int i = 0, j = 0, k = 0, l = 0;  // the digit images 1 to 4 show next
    bool firstDigit = false, secondDigit = false, thirdDigit = false, fourthDigit = false;  // showing the code digit
    eng::Ref<eng::SceneObject> puzzleImage;  // shown when solved
    std::string m;                           // the last picture set
    EQ_FIELDS(LoadUIPin, pinSprites, uiObjectNumber1, uiObjectNumber2, uiObjectNumber3, uiObjectNumber4, pinDigit1,
              pinDigit2, pinDigit3, pinDigit4, i, j, k, l, firstDigit, secondDigit, thirdDigit, fourthDigit,
              puzzleImage, m)

    void update() override;

    void LoadImage1();
    void LoadImage2();
    void LoadImage3();
    void LoadImage4();

    EQ_OPERATIONS(LoadUIPin, LoadImage1, LoadImage2, LoadImage3, LoadImage4)

private:
    void loadImage(eng::Ref<eng::Image>& image, const char* field, int& next, int code, bool& showsCode);
};

}  // namespace game
