/*
 * Plays clips through OpenAL, either on the default device or on a loopback device whose mix
 * render() hands back as samples. An AudioSource gets one OpenAL source at its first play and
 * keeps it until forget(); a clip gets one buffer, shared by its id and kept until this output is
 * destroyed. Both open functions return null on failure, so a caller must be able to go on without
 * sound. They also make the new context current, and the later calls act on that one.
 */
#include "engine/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
// The browser's OpenAL has no extension header and no loopback device, which
// openLoopback finds out at run time; these are the loopback extension's names.
constexpr ALCint ALC_FORMAT_CHANNELS_SOFT = 0x1990, ALC_FORMAT_TYPE_SOFT = 0x1991;
constexpr ALCint ALC_STEREO_SOFT = 0x1501, ALC_FLOAT_SOFT = 0x1406;
using LPALCLOOPBACKOPENDEVICESOFT = ALCdevice* (*)(const ALCchar*);
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
#endif

#include <algorithm>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Log.h"

namespace eng {

struct OpenAlOutput::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // loopback only
};

namespace {

// The common way out of a failed opening: device may be null, and is closed here if it was opened.
std::unique_ptr<OpenAlOutput> failed(const std::string& why, ALCdevice* device) {
    // The game plays on silent.
    log::warning("No sound output: " + why);
    if (device) alcCloseDevice(device);
    return nullptr;
}

}  // namespace

OpenAlOutput::OpenAlOutput(std::unique_ptr<Handles> handles) : al_(std::move(handles)) {}

std::unique_ptr<OpenAlOutput> OpenAlOutput::openDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return failed("no OpenAL device could be opened", nullptr);
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) return failed("the OpenAL context could not be made", device);
    auto h = std::make_unique<Handles>();
    h->device = device;
    h->context = context;
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(h)));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::openLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return failed("OpenAL has no loopback device", nullptr);
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // A missing open function leaves device null, so one check covers both cases. If only the
    // render function is missing, failed() closes the device that did open.
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device || !render) return failed("the loopback device could not be opened", device);
    // Pairs of name and value, ended by 0. The sample type must stay float, because render()
    // passes a buffer of floats.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) return failed("the loopback context could not be made", device);
    auto h = std::make_unique<Handles>();
    h->device = device;
    h->context = context;
    h->renderSamples = render;
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(h)));
}

// OpenAL will not delete a buffer that a source still uses, so sources go first. The context must
// outlast both and is made not current before it is destroyed; the device closes last, once no
// context is left on it.
OpenAlOutput::~OpenAlOutput() {
    for (auto& [source, id] : voices_) alDeleteSources(1, &id);
    for (auto& [clip, id] : buffers_) alDeleteBuffers(1, &id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(al_->context);
    alcCloseDevice(al_->device);
}

std::vector<float> OpenAlOutput::render(int frames) {
    // A frame holds kLoopbackChannels samples. The vector starts as zeros, so an output without
    // loopback returns silence of the asked length, and a negative count gives an empty result.
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * kLoopbackChannels);
    if (al_->renderSamples && frames > 0) al_->renderSamples(al_->device, out.data(), frames);
    return out;
}

unsigned OpenAlOutput::buffer(const AudioClip& clip) {
    auto it = buffers_.find(clip.id);
    if (it != buffers_.end()) return it->second;
    ALuint id = 0;
    alGenBuffers(1, &id);
    // The size is in bytes, so 1000 samples count as 2000. OpenAL takes its own copy: the clip
    // need not live on, but later changes to samples under the same id are not heard.
    alBufferData(id, AL_FORMAT_MONO16, clip.samples.data(), static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)),
                 clip.sampleRate);
    return buffers_[clip.id] = id;
}

unsigned OpenAlOutput::voice(const AudioSource& source) {
    // Voices are found by the source's address, so forget() has to be called before a source goes
    // away. Otherwise a new source at the same address would take over the old voice.
    auto it = voices_.find(&source);
    if (it != voices_.end()) return it->second;
    ALuint id = 0;
    alGenSources(1, &id);
    // Every sound of the game is heard flat, as if from the listener's own place.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0, 0, 0);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0);
    return voices_[&source] = id;
}

void OpenAlOutput::play(const AudioSource& source, const AudioClip& clip) {
    if (clip.samples.empty()) return;
    const ALuint id = voice(source);
    // A playing source restarts: it is one voice, never two.
    alSourceStop(id);
    // OpenAL accepts a new buffer only on a source that is not playing, hence the stop above.
    // Volume, pitch and looping are set before the start, so the first samples already have them.
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer(clip)));
    update(source);
    alSourcePlay(id);
}

void OpenAlOutput::stop(const AudioSource& source) {
    if (auto it = voices_.find(&source); it != voices_.end()) alSourceStop(it->second);
}

void OpenAlOutput::update(const AudioSource& source) {
    auto it = voices_.find(&source);
    if (it == voices_.end()) return;
    alSourcef(it->second, AL_GAIN, source.outputVolume());
    // OpenAL needs a pitch above 0; a held source is as good as still.
    alSourcef(it->second, AL_PITCH, std::max(source.pitch, 0.001f));
    alSourcei(it->second, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::forget(const AudioSource& source) {
    auto it = voices_.find(&source);
    if (it == voices_.end()) return;
    alSourceStop(it->second);
    // Only the voice goes; the clip's buffer stays for other sources.
    alDeleteSources(1, &it->second);
    voices_.erase(it);
}

}  // namespace eng
