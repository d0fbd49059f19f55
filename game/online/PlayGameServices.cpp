/*
 * Signs the player in as a chain of callbacks: a delayed routine configures the client, then come
 * the game-services sign-in, the local-user check and the cloud sign-in, which stores the user id.
 * A step that fails ends the chain, and nothing here retries it.
 */
#include "game/online/PlayGameServices.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "game/online/DatabaseManager.h"
#include "game/online/OnlineServices.h"

namespace game {

using online::GameServicesClient;

void PlayGameServices::setUp() {
    if (chapterSelected == 0) startRoutine(DelayedSignIn());
}

eng::Routine PlayGameServices::DelayedSignIn() {
    co_await eng::Wait(kSignInDelay);
    auto* services = online::services();
    if (!services) co_return;
    GameServicesClient& client = *services->gameServices;
    // Both calls come before the sign-in: LocalGameServices gives an empty auth code unless one
    // was requested here, and refuses the local user until activated.
    client.initialize({.requestServerAuthCode = true, .forceRefresh = false});
    client.activate();
    SignInToGameServices();
}

void PlayGameServices::SignInToGameServices() {
    auto* services = online::services();
    if (!services) return;
    // The answer may come after this object's scene has gone.
    services->gameServices->authenticate(GameServicesClient::Interactivity::CanPromptOnce,
                                         [self = eng::Ref<PlayGameServices>(this)](int status) {
        if (status == GameServicesClient::kSuccess) {
            eng::log::info(kSignedInText);
            if (PlayGameServices* signIn = self.get()) signIn->CloudSignIn();
        } else if (status == GameServicesClient::kFailed) {
            eng::log::info(kFailedText);
        } else {
            eng::log::info(kNotSuccessfulText);
        }
    });
}

void PlayGameServices::CloudSignIn() {
    auto* services = online::services();
    if (!services) return;
    services->gameServices->authenticateLocalUser([self = eng::Ref<PlayGameServices>(this), services](bool success) {
        PlayGameServices* signIn = self.get();
        if (!success || !signIn) return;
        signIn->authCode = services->gameServices->serverAuthCode();
        online::CloudAuth& auth = *services->cloudAuth;
        // This callback completes on a worker thread, so it captures the auth client and not this
        // object, which may be gone by then.
        auth.signInWithGameServicesCode(signIn->authCode, [&auth](bool signedIn) {
            if (signedIn) StoreCloudUserId(auth);
        });
    });
}

void PlayGameServices::StoreCloudUserId(online::CloudAuth& auth) {
    // With no signed-in user, the id stored earlier is left as it was.
    if (auto id = auth.currentUserId()) DatabaseManager::CloudUserId.set(*id);
}

}  // namespace game
