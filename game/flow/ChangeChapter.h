#pragma once
// The car that ends a chapter: tapping it records the progress, saves the
// chapter, drives the car off and loads the next scene behind the curtain.
#include <string>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"

namespace game {

class ChangeChapter : public eng::Behaviour {
public:
    static constexpr float kDepartureWait = 2;

    static inline int reviewStart = 0;  // the last chapter end's passChapterNext, for the review prompt
    EQ_CLASS_VALUES(ChangeChapter, reviewStart)

    std::string currentSceneName;  // this chapter ("House" ... "Hospital"), for its achievement
    std::string scenename;         // the scene loaded when it ends
    int passChapterNext = 0;       // the chapter this end opens
    int anim = 1;                  // the car that drives off: 1 CarAnim, 2 CarAnim2, other none
    EQ_FIELDS(ChangeChapter, currentSceneName, scenename, passChapterNext, anim)

    void onTapDown() override;

private:
    // A scene routine: it plays on if the car is hidden, and waits for the
    // rewards still playing before it saves.
    eng::Routine EndChapter();
    bool ending_ = false;  // a second tap on the leaving car starts nothing
};

}  // namespace game
