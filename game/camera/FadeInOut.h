#pragma once
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"

namespace game {

// Fades a full-screen image in and out to cover a transition. The image must
// not catch taps, or every tap would count as a tap on the interface.
class FadeInOut : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<FadeInOut> fadeInOutInstance{
        "FadeInOut", "More than one instance of fadeInOutInstance found!"};

    int fadeValueFirst = 1;  // opacity faded to first
    int fadeValueLast = 0;   // opacity faded to second
    int fadeWaitTime = 1;    // seconds of each fade and of each wait
    EQ_FIELDS(FadeInOut, fadeValueFirst, fadeValueLast, fadeWaitTime)

    void setUp() override;

    // To x over z seconds, hold z, to y over z, hold z.
    void Fade(int x, int y, int z);
    // To x over y seconds, hold y.
    void OnlyFade(int x, int y);

private:
    // Object routines: a fade grants no progress.
    eng::Routine Fading();
    eng::Routine OnlyFading();
    void fadeTo(int opacity);
};

}  // namespace game
