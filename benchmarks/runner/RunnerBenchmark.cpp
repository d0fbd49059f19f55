// How much faster than real time the headless runner plays: frames of the
// game's first scene, idle, at the fixed step.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Host.h"
#include "engine/Log.h"

namespace {

void BM_IdleSceneFrame(benchmark::State& state) {
    eng::log::setSink(nullptr);
    host::Host game(host::HostOptions{std::filesystem::path(EQ_SOURCE_DIR) / "content",
                                      std::filesystem::temp_directory_path() / "eq-bench-data", "", 1280, 720, 160});
    if (!game.start()) {
        state.SkipWithError("the content could not be loaded");
        return;
    }
    for (auto _ : state) game.frame(eng::Time::kFixedStep);
    // Game seconds played per real second.
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * eng::Time::kFixedStep, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
