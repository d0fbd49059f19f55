#pragma once
// The game-services sign-in, started a few seconds after the menu starts until
// a chapter is chosen in the run, and the cloud sign-in that follows success.
#include <string>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Routine.h"

namespace game {

namespace online {
class CloudAuth;
}

class PlayGameServices : public eng::Behaviour {
public:
    static constexpr float kSignInDelay = 7;
    static constexpr const char* kSignedInText = "Signed in successful....................";
    static constexpr const char* kFailedText = "Signed in failed....................";
    static constexpr const char* kNotSuccessfulText = "Not successful.....................";

    // 1 once a chapter was chosen in this run: the online start-up then stays off.
    static inline int chapterSelected = 0;
    EQ_CLASS_VALUES(PlayGameServices, chapterSelected)

    EQ_FIELDS(PlayGameServices)

    std::string authCode;  // the server authorisation code of the latest sign-in

    void setUp() override;

    eng::Routine DelayedSignIn();
    void SignInToGameServices();
    void CloudSignIn();
    // On the cloud sign-in's thread: keeps the signed-in user's id for the record step.
    static void StoreCloudUserId(online::CloudAuth& auth);
};

}  // namespace game
