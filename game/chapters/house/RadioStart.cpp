#include "game/chapters/house/RadioStart.h"

#include "game/chapters/house/HouseSteps.h"

namespace game {

void RadioStart::onEnable() { house::setOwnCollider(object(), true); }

void RadioStart::onTapDown() { startRoutine(PlayTape()); }

eng::Routine RadioStart::PlayTape() {
    house::setOwnCollider(object(), false);
    playSound("Cassette Rewind");
    co_await eng::Wait(3.5f);
    for (const char* note : {"A", "B", "D", "e", "E", "G"}) {
        playSound(note);
        co_await eng::Wait(1);
    }
    house::setOwnCollider(object(), true);
}

}  // namespace game
