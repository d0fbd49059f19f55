#pragma once
// Captions: while a clip that carries information plays (a note of the tune,
// a Morse letter, a voice), its caption lines show in `text`. Sounds without
// information have no captions and show nothing. On by default; the choice is
// kept in the settings store under "Captions" (1 on, 0 off).
//
// Operations for an options button: "ToggleCaptions", "SetCaptions" (value 0 or 1).
#include <map>
#include <string>
#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace game {

class Captions : public eng::Behaviour {
public:
    static constexpr std::string_view kSettingKey = "Captions";

    eng::Ref<eng::Text> text;  // where the lines show; default none
    EQ_FIELDS(Captions, text)

    static bool captionsOn();
    static void setCaptionsOn(bool on);

    void update() override;

    void ToggleCaptions() { setCaptionsOn(!captionsOn()); }
    void SetCaptions(float on) { setCaptionsOn(on != 0); }  // a button's value: 0 off, 1 on
    EQ_OPERATIONS(Captions, ToggleCaptions, SetCaptions)

    // The lines showing now, one per line.
    const std::string& shown() const { return shown_; }

private:
    // Seconds since each captioned source started; the clock runs on after the
    // clip ends, for lines that stay up a little longer.
    std::map<const eng::AudioSource*, double> elapsed_;
    std::string shown_;
};

}  // namespace game
