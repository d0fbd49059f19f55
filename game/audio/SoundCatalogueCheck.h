#pragma once
// The content check of the sound catalogue: every name the code plays and
// every sound name a scene gives must be in the catalogue (an AudioManager's
// `sounds`), and every catalogue sound and scene audio source must have a
// clip. Used by the validator: it shows each scene and template to `collect`,
// then asks for the problems.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/SceneObject.h"

namespace game {

class SoundCatalogueCheck {
public:
    // The names the game's code plays by name through the catalogue.
    static const std::vector<std::string_view>& codeSounds();

    // Gathers the catalogue, the scene sound names and the sources' clips of
    // one file's objects; `file` names it in messages.
    void collect(std::string_view file, const std::vector<eng::SceneObject*>& roots);
    // One message per name without a catalogue entry or without a clip.
    // `wholeGame`: the folder is the game's own (it has the clip recipes), so
    // every name the code plays must be in its catalogue and every sound needs
    // a clip; a partial folder, such as a test fixture, is held only to the
    // names its scenes use.
    std::vector<std::string> problems(const eng::Audio& audio, bool wholeGame) const;

private:
    struct Use {
        std::string where;  // "content/scenes/House.json: /Hall/Speaker RotateObject.sound"
        std::string name;
    };
    void visit(const std::string& file, const eng::SceneObject& object);

    std::vector<Use> catalogue_;   // where: the manager; name: the sound; clip kept in clips_
    std::vector<Use> sceneNames_;  // names played through the catalogue
    std::vector<Use> clips_;       // clips that must exist
};

}  // namespace game
