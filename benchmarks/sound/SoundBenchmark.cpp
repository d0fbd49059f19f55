// Sound figures: what the mix costs per second of audio with 16 sources
// playing, how long making every clip adds to start-up, and the clips' memory.
//
//     cmake --preset release && cmake --build --preset release -j5 --target eq_bench_sound
//     build/release/benchmarks/eq_bench_sound
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/ContentFolder.h"
#include "engine/OpenAlOutput.h"
#include "engine/World.h"
#include "game/GameClasses.h"
#include "game/audio/ClipLibrary.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFps = 60;
const eng::ContentFolder kContent(std::filesystem::path(EQ_SOURCE_DIR) / "content");

std::size_t clipBytes(const eng::Audio& audio) {
    std::size_t bytes = 0;
    for (const auto& [name, clip] : audio.clips()) bytes += clip.samples.size() * sizeof(std::int16_t);
    return bytes;
}

// Start-up: every clip made from its recipe (the voices read from their files).
void BM_MakeEveryClip(benchmark::State& state) {
    std::size_t bytes = 0, clips = 0;
    for (auto _ : state) {
        eng::Audio audio;
        clips = game::ClipLibrary(kContent).loadInto(audio, [](const std::string&) {});
        bytes = clipBytes(audio);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["clips"] = static_cast<double>(clips);
    state.counters["clip_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MakeEveryClip)->Unit(benchmark::kMillisecond);

// One second of the mix, frame by frame as the game runs it: 16 looping
// sources of different clips, their volumes followed every frame.
void BM_MixOneSecondOf16Sources(benchmark::State& state) {
    const auto output = eng::OpenAlOutput::openLoopback(kRate);
    if (!output) {
        state.SkipWithError("no loopback device");
        return;
    }
    eng::World world;
    game::setUpWorld(world);
    world.audio().setOutput(output.get());
    game::ClipLibrary(kContent).loadInto(world.audio(), [](const std::string&) {});
    int playing = 0;
    for (const auto& [name, clip] : world.audio().clips()) {
        if (playing == 16) break;
        auto& source = world.create("Speaker " + name).add<eng::AudioSource>();
        source.clip = name;
        source.loop = true;
        source.volume = 0.05f;
        source.group = playing % 2 ? "Sound" : "Music";
        source.play();
        ++playing;
    }
    for (auto _ : state) {
        for (int f = 0; f < kFps; ++f) {
            world.step(1.0f / kFps);
            world.audio().updateOutput();
            benchmark::DoNotOptimize(output->render(kRate / kFps).data());
        }
    }
    state.counters["sources"] = playing;
    world.audio().setOutput(nullptr);
}
BENCHMARK(BM_MixOneSecondOf16Sources)->Unit(benchmark::kMillisecond);

// Start-up: opening the output (the loopback stands in for the device).
void BM_OpenOutput(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(eng::OpenAlOutput::openLoopback(kRate));
}
BENCHMARK(BM_OpenOutput)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
