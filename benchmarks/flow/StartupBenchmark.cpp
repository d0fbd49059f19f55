// How long the player waits: from the program's start to the menu's first
// drawn frame on a first launch, and for a chapter scene to load behind the
// curtain and draw. Drawn with Mesa's software GL at 1280x720; run under a
// display, e.g.
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/release/benchmarks/eq_bench_startup
// BM_ProgramToMenuScreenshot runs the real program (eq_desktop --screenshot):
// process start, window, GL, content, the menu, one frame and its PNG, exit.
// BM_StartToMenuFirstFrame is the same start in this process, up to the first
// frame drawn, without the program's loading and the PNG.
// BM_LoadChapter/<n>: the menu running, chapter n (the build list's index)
// is loaded until it runs, then drawn once.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Host.h"
#include "SdlWindow.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenTarget.h"

extern char** environ;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
const std::filesystem::path kContent = std::filesystem::path(EQ_SOURCE_DIR) / "content";

// A first launch: a data folder of its own, empty.
struct FreshData {
    FreshData() {
        std::string why;
        folder = host::freshDataFolder("eq_bench_startup", why);
    }
    ~FreshData() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// What the program sets up before its first frame: a hidden window with its
// GL, the renderer, the game on its menu and a target to draw into. `why`
// says what failed.
struct MenuRunning {
    explicit MenuRunning(const std::filesystem::path& data)
        : game(host::HostOptions{kContent, data, "", kWidth, kHeight, 160}) {}
    bool start(std::string& why) {
        if (!window.open("Emberquay", kWidth, kHeight, true, why)) return false;
        why = "the menu could not be started";
        return renderer.start(kContent) && game.start() && target.bind(kWidth, kHeight);
    }
    // Draws the world once and waits for the GL to have finished it.
    void draw() {
        renderer.draw(game.world());
        benchmark::DoNotOptimize(target.readPixel(kWidth / 2, kHeight / 2));
    }
    desktop::SdlWindow window;
    host::Host game;
    eng::render::FrameRenderer renderer;
    eng::render::OffscreenTarget target;
};

void BM_ProgramToMenuScreenshot(benchmark::State& state) {
    FreshData data;
    const std::string shot = (data.folder / "menu.png").string();
    const std::string content = kContent.string(), dataFolder = (data.folder / "saves").string();
    for (auto _ : state) {
        std::filesystem::remove_all(dataFolder);
        const auto began = Clock::now();
        const char* argv[] = {EQ_DESKTOP, "--content", content.c_str(), "--data", dataFolder.c_str(),
                              "--screenshot", shot.c_str(), nullptr};
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, EQ_DESKTOP, nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("eq_desktop --screenshot failed");
            return;
        }
        state.SetIterationTime(secondsSince(began));
    }
}
BENCHMARK(BM_ProgramToMenuScreenshot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartToMenuFirstFrame(benchmark::State& state) {
    eng::log::setSink(nullptr);
    for (auto _ : state) {
        FreshData data;
        const auto began = Clock::now();
        MenuRunning menu(data.folder);
        std::string why;
        if (!menu.start(why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        menu.draw();
        state.SetIterationTime(secondsSince(began));  // closing down is not the player's wait
    }
}
BENCHMARK(BM_StartToMenuFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadChapter(benchmark::State& state) {
    eng::log::setSink(nullptr);
    FreshData data;
    MenuRunning menu(data.folder);
    std::string why;
    if (!menu.start(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    eng::SceneManager& scenes = menu.game.world().scenes();
    auto loadAndRun = [&](int index) {
        auto load = scenes.loadAsync(index);
        while (!load->isDone()) menu.game.frame(eng::Time::kFixedStep);
    };
    const int index = static_cast<int>(state.range(0));
    std::string loaded;
    for (auto _ : state) {
        const auto began = Clock::now();
        loadAndRun(index);
        menu.game.frame(eng::Time::kFixedStep);  // its behaviours start
        menu.draw();
        state.SetIterationTime(secondsSince(began));
        loaded = scenes.activeSceneName();
        loadAndRun(0);  // back to the menu, as the player came
    }
    state.SetLabel(loaded);
}
BENCHMARK(BM_LoadChapter)->DenseRange(1, 6)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
