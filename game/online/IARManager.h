#pragma once
// The store's in-app review: a request, and the review flow it allows.
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"
#include "engine/Routine.h"
#include "game/online/OnlineServices.h"

namespace game {

class IARManager : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<IARManager> iarMangerInstance{
        "IARManager", "More than one instance of iarMangerInstance found!"};

    std::string storePage;  // the game's page in the store, an http or https address
    EQ_FIELDS(IARManager, storePage)

    std::optional<online::StoreReview::ReviewInfo> reviewInfo;  // of the request under way

    void setUp() override { iarMangerInstance.claim(*this); }
    void Request() { startRoutine(RequestReview()); }

private:
    eng::Routine RequestReview();
};

}  // namespace game
