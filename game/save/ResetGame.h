#pragma once
// The options view's reset of all progress: deletes every save file the
// scenes use, so each chapter starts from its authored state on its next visit,
// and the clue log kept in the settings store.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"

namespace game {

class ResetGame : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<ResetGame> resetGameInstance{
        "ResetGame", "More than one instance of resetGameInstance found!"};

    std::vector<std::string> fileSaveName = std::vector<std::string>(10);  // every save name of every scene
    int totalfiles = 0;                                                    // how many of them, from the first, are used
    EQ_FIELDS(ResetGame, fileSaveName, totalfiles)

    void setUp() override { resetGameInstance.claim(*this); }
    // A tap on the object opens the confirmation panel.
    void onTapDown() override;

    // Deletes the save files of the first totalfiles names (missing ones are
    // skipped) and forgets the clue log.
    void ResetSaveGame();
};

}  // namespace game
