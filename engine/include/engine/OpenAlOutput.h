#pragma once
// Sound output through OpenAL 1.1: one buffer per clip, one source per audio
// source, each played flat (no position, no distance), its gain the source's
// volume times its mixer group's. Only plain buffers and sources are used, so
// the browser's OpenAL serves as well as the desktop's.
//
// A loopback output (OpenAL Soft's ALC_SOFT_loopback) mixes into memory
// instead of a device, for tests and benchmarks.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Audio.h"

namespace eng {

class OpenAlOutput : public AudioOutput {
public:
    static constexpr int kLoopbackChannels = 2;

    // The default sound device; null, with the reason logged, when there is none.
    static std::unique_ptr<OpenAlOutput> openDevice();
    // Mixes into memory at the given rate; null, logged, where the loopback
    // extension is missing.
    static std::unique_ptr<OpenAlOutput> openLoopback(int sampleRate);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    // Loopback only: the next `frames` frames of the mix, interleaved stereo.
    std::vector<float> render(int frames);

    void play(const AudioSource& source, const AudioClip& clip) override;
    void stop(const AudioSource& source) override;
    void update(const AudioSource& source) override;
    void forget(const AudioSource& source) override;

private:
    struct Handles;
    explicit OpenAlOutput(std::unique_ptr<Handles> handles);
    unsigned buffer(const AudioClip& clip);
    unsigned voice(const AudioSource& source);

    std::unique_ptr<Handles> al_;
    std::map<std::uint64_t, unsigned> buffers_;           // by clip id
    std::map<const AudioSource*, unsigned> voices_;       // one OpenAL source each
};

}  // namespace eng
