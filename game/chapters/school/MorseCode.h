#pragma once
// The auditorium's speaker, playable once the spotlights were hit: a tap plays
// the letters F, S and Z in Morse, two seconds apart, each shown as a caption
// while it sounds. No second tap until the message ends.
#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class MorseCode : public eng::Behaviour {
public:
    static inline int i = 0;  // 1 once the speaker works; saved
    EQ_CLASS_VALUES(MorseCode, i)

    eng::Ref<eng::Collider> collider1, collider2;  // the speaker's tap targets
    EQ_FIELDS(MorseCode, collider1, collider2)

    void start() override;
    void onEnable() override;
    void onTapDown() override;

private:
    eng::Routine PlayMessage();
    void setColliders(bool enabled);
};

}  // namespace game
