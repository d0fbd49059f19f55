// How much faster than real time the headless runner plays: frames of the
// game's first scene, idle, at the fixed step; and frames of the School's
// auditorium while its spotlight check runs some 600 routines side by side.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Host.h"
#include "Runner.h"
#include "engine/Log.h"
#include "engine/Collider.h"
#include "engine/World.h"
#include "game/chapters/school/SpotLightClick.h"
#include "game/interaction/PlayerController.h"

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

void BM_SchoolSpotlightFrame(benchmark::State& state) {
    eng::log::setSink(nullptr);
    host::Host game(host::HostOptions{std::filesystem::path(EQ_SOURCE_DIR) / "content",
                                      std::filesystem::temp_directory_path() / "eq-bench-school", "School", 1280, 720,
                                      160});
    std::ostringstream trace;
    if (!game.start()) {
        state.SkipWithError("the School could not be loaded");
        return;
    }
    runner::Runner player(game, trace);
    if (!player.run("wait 4\npress \"Start Button\"\nwait 8.5\ntap SchoolOutsideToEntrance\nwait 1.5\n"
                    "tap SchoolEntranceToAudit\nwait 1.5\n",
                    "to the auditorium")) {
        state.SkipWithError("the auditorium could not be reached");
        return;
    }
    eng::World& world = game.world();
    auto* check = world.findByPath("/Spot Check")->get<game::SpotLightClick>();
    eng::SceneObject* lever = world.findByPath("/AuditoriumFbx/Wall3/Spot Switch");
    std::vector<eng::SceneObject*> lit;
    for (int k = 1; k <= 8; ++k) lit.push_back(world.findByPath("/AuditoriumFbx/Spot Lit " + std::to_string(k)));
    std::size_t most = 0;
    for (auto _ : state) {
        // Each run of the sequence is hit in full, then the switch is put back for the next.
        if (!check->enabled()) {
            state.PauseTiming();
            lever->setActive(true);
            lever->get<eng::Collider>()->enabled = true;
            player.runLine("tap \"Spot Switch\"");
            state.ResumeTiming();
        }
        // The player's tap on the spot that glows.
        for (int k = 1; k <= 8; ++k)
            if (lit[static_cast<std::size_t>(k - 1)]->activeSelf()) game::PlayerController::hitName = "Spot" + std::to_string(k);
        game.frame(eng::Time::kFixedStep);
        most = std::max(most, world.routines().count());
    }
    state.counters["most_routines"] = static_cast<double>(most);
}
BENCHMARK(BM_SchoolSpotlightFrame)->Unit(benchmark::kMicrosecond)->MinTime(5);

}  // namespace

BENCHMARK_MAIN();
