#pragma once
// A clue that is not there until tapped: it glows up over 2 s, holds, and
// fades away again. Its words fade with its colour.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

namespace game {

class ClueFade : public eng::Behaviour {
public:
    static constexpr float kFadeTime = 2;

    eng::Material fadeMat;  // the clue's material as authored, taken at set-up
    EQ_FIELDS(ClueFade, fadeMat)

    void setUp() override;
    void start() override;
    void onTapDown() override;

private:
    eng::Routine Glow();
    void fadeTo(float alpha, eng::Color emission);
};

}  // namespace game
