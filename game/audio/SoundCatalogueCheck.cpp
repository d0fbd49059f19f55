/*
 * Checks that the sounds and clips named by code and scenes exist. collect walks each file's
 * object trees and gathers three lists: names the AudioManagers offer, names scene fields ask for,
 * and clips in use. problems then compares them with each other, with the code's own names and
 * with the loaded clips. All files have to be collected first, since a scene may ask for a sound
 * that a manager in another file lists.
 */
#include "game/audio/SoundCatalogueCheck.h"

#include <algorithm>
#include <functional>

#include "engine/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ClipLibrary.h"
#include "game/interaction/RotateObject.h"

namespace game {

namespace {

// The fields through which a scene names a sound to play, class by class.
struct SoundField {
    const char* field;  // "RotateObject.sound"
    // Gives null when the component is of another class. The pointer leads into the component, so
    // it is good only while that lives.
    std::function<const std::string*(const eng::Component&)> read;
};

template <class T, std::string T::*Member>
SoundField soundField(const char* field) {
    // The member is a template argument, so the lambda captures nothing and each class and field
    // pair gets its own reader. The cast also accepts classes derived from T.
    return {field, [](const eng::Component& c) -> const std::string* {
                auto* t = dynamic_cast<const T*>(&c);
                return t ? &(t->*Member) : nullptr;
            }};
}

const std::vector<SoundField>& soundFields() {
    // A further field that names a sound needs an entry here, or its names go unchecked.
    static const std::vector<SoundField> fields{soundField<RotateObject, &RotateObject::sound>("RotateObject.sound")};
    return fields;
}

}  // namespace

const std::vector<std::string_view>& SoundCatalogueCheck::codeSounds() {
    // Kept by hand: a name played in code but absent here is not checked. Names are
    // case-sensitive, so "E" and "e" are two sounds.
    static const std::vector<std::string_view> names{
        "A", "B", "D", "E", "G", "e", "Air Whoosh", "Bag Scan", "BookInShelf", "Car Start", "Car Stop", "Card Swipe",
        "Cassette Insert", "Cassette Rewind", "Chair Slide", "Cupboard Open", "Digital Button", "Digital Button 2",
        "Digital Button 3", "Door Open", "Drawer Open", "Drawer OpenClose", "Electricity", "Elevator", "Fingerprint",
        "Forklift", "Hammer", "Knob", "Landline", "Light Button", "Liquid", "Metal Close", "Metal Open", "Morse F",
        "Morse S", "Morse Z", "Noise", "Normal Button", "Otp", "Paper Slide", "Pickup Item", "Printout",
        "Right Answer", "Room Change", "Screw", "Shovel", "Slide Mat", "Spotlight", "Teleport", "Water Drain",
        "Water Inside", "Water Pour", "Wrong Answer"};
    return names;
}

void SoundCatalogueCheck::collect(std::string_view file, const std::vector<eng::SceneObject*>& roots) {
    for (const eng::SceneObject* root : roots) visit(std::string(file), *root);
}

void SoundCatalogueCheck::visit(const std::string& file, const eng::SceneObject& object) {
    const std::string where = file + ": " + object.path();
    for (const auto& component : object.components()) {
        // A catalogue entry goes into two lists: its name as something that can be asked for, its
        // clip as something that must exist.
        if (auto* manager = dynamic_cast<const AudioManager*>(component.get())) {
            for (const Sound& s : manager->sounds) {
                catalogue_.push_back({where, s.name});
                clips_.push_back({where + " sound \"" + s.name + "\"", s.clip});
            }
        }
        // A source without a clip is passed over, whereas a catalogue entry's clip is listed even
        // when its name is empty.
        if (auto* source = dynamic_cast<const eng::AudioSource*>(component.get()); source && !source->clip.empty())
            clips_.push_back({where + " AudioSource", source->clip});
        for (const SoundField& f : soundFields())
            if (const std::string* name = f.read(*component); name && !name->empty())
                sceneNames_.push_back({where + " " + f.field, *name});
    }
    // Goes down the whole tree, so problems come in scene order, parents before children.
    for (const eng::SceneObject* child : object.children()) visit(file, *child);
}

std::vector<std::string> SoundCatalogueCheck::problems(const eng::Audio& audio, bool wholeGame) const {
    std::vector<std::string> out;
    // Exact comparison, so a name that differs only in case counts as missing.
    auto inCatalogue = [this](std::string_view name) {
        return std::any_of(catalogue_.begin(), catalogue_.end(), [name](const Use& u) { return u.name == name; });
    };
    // The code's names and the clips are checked only for the whole game, because a smaller folder
    // need not hold them all. Scene names are checked whenever some manager was collected.
    for (std::string_view name : codeSounds())
        if (wholeGame && !inCatalogue(name)) out.push_back("The code plays sound \"" + std::string(name) + "\", which no AudioManager lists");
    // A folder without a catalogue (a template shown on its own) plays nothing to check against.
    for (const Use& u : sceneNames_)
        if (!catalogue_.empty() && !inCatalogue(u.name)) out.push_back(u.where + ": sound \"" + u.name + "\" is not in the AudioManager's sounds");
    for (const Use& u : clips_)
        if (wholeGame && !audio.findClip(u.name)) out.push_back(u.where + ": no clip \"" + u.name + "\"; " + std::string(ClipLibrary::kRecipes) + " has no recipe of that name");
    return out;
}

}  // namespace game
