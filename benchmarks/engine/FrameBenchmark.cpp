// One frame step of a busy world: many timed routines waiting and many tweens
// running at once.
#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace {

struct Ticker : eng::Behaviour {
    int ticks = 0;
    // Half the routines wake every frame, half wait on game time.
    eng::Routine everyFrame() {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame();
        }
    }
    eng::Routine everyTenthSecond() {
        for (;;) {
            ++ticks;
            co_await eng::Wait(0.1f);
        }
    }
};

void BM_FrameWithRoutinesAndTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::World world;
    std::vector<eng::SceneObject*> objects;
    for (int i = 0; i < count / 100; ++i) {
        eng::SceneObject& o = world.create("Ticker " + std::to_string(i));
        auto& t = o.add<Ticker>();
        for (int r = 0; r < 100; ++r) t.startRoutine(r % 2 ? t.everyFrame() : t.everyTenthSecond());
        objects.push_back(&o);
    }
    // Tweens long enough never to finish during the run.
    for (int i = 0; i < count; ++i)
        eng::tween::localMoveAxis(*objects[static_cast<std::size_t>(i) % objects.size()], i % 3, 1000.0f, 1e6f);
    for (auto _ : state) world.step(eng::Time::kFixedStep);
    state.counters["routines"] = static_cast<double>(world.routines().count());
    state.counters["tweens"] = static_cast<double>(world.tweens().count());
}
BENCHMARK(BM_FrameWithRoutinesAndTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
