#pragma once
// An object whose tap shows an interstitial advert, once.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class ShowAd : public eng::Behaviour {
public:
    EQ_FIELDS(ShowAd)
    void onTapReleased() override;
};

}  // namespace game
