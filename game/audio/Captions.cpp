#include "game/audio/Captions.h"

#include <vector>

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/World.h"
#include "game/hints/ClueLog.h"

namespace game {

bool Captions::captionsOn() { return eng::settings::getInt(kSettingKey, 1) != 0; }
void Captions::setCaptionsOn(bool on) { eng::settings::setInt(kSettingKey, on ? 1 : 0); }

void Captions::update() {
    const eng::Audio& audio = world().audio();
    const double dt = world().time().deltaTime;
    std::map<const eng::AudioSource*, double> next;
    std::string lines;
    for (const eng::AudioSource* source : audio.sources()) {
        const eng::AudioClip* clip = audio.findClip(source->clip);
        if (!clip || clip->captions.empty()) continue;
        auto before = elapsed_.find(source);
        double t = 0;
        if (source->isPlaying()) t = source->playbackTime();
        else if (before != elapsed_.end()) t = before->second + dt;
        else continue;
        // A clip's last line sums it up (a Morse letter after its dots and
        // dashes): once it shows, the chapter's clue log notes it.
        const eng::Caption& last = clip->captions.back();
        const bool earlier = before != elapsed_.end() && before->second >= last.start && t >= before->second;
        if (t >= last.start && !earlier && captionsOn())
            if (ClueLog* log = ClueLog::instance.find()) log->heard(last.text);
        bool pending = false;
        for (const eng::Caption& c : clip->captions) {
            pending |= t < c.end;
            if (t >= c.start && t < c.end) lines += (lines.empty() ? "" : "\n") + c.text;
        }
        // Kept while it plays or a line is still to come or showing.
        if (source->isPlaying() || pending) next.emplace(source, t);
    }
    elapsed_ = std::move(next);
    shown_ = captionsOn() ? lines : std::string();
    if (eng::Text* out = text.get(); out && out->text != shown_) out->text = shown_;
}

}  // namespace game
