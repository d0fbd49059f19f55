// eq_soak: the random-play soak over one content folder.
//
//     eq_soak [--content DIR] [--seed N] [--runs R] [--steps S]
//
// Plays R runs of S random steps, seeds N, N+1, ...; each from a fresh
// temporary data folder. A failing run prints its seed, what failed and the
// shortest script found that fails the same way (a script for eq_run, but for
// its "restart" lines). Exit status 0 when every run held, 1 when one failed,
// 2 for bad arguments. Under the sanitizers a report names the seed of the run
// in progress too.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Soak.h"
#include "engine/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define EQ_SANITIZERS 1
#endif

namespace {

std::uint64_t runningSeed = 0;

int usage() {
    std::fprintf(stderr, "usage: eq_soak [--content DIR] [--seed N] [--runs R] [--steps S]\n");
    return 2;
}

bool number(const char* text, unsigned long long& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return *text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = "content";
    unsigned long long seed = 1, runs = 10, steps = 200;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (arg == "--content") content = value;
        else if (arg == "--seed" && number(value, seed)) continue;
        else if (arg == "--runs" && number(value, runs)) continue;
        else if (arg == "--steps" && number(value, steps) && steps <= 1000000) continue;
        else return usage();
    }
    eng::log::setSink(nullptr);
#ifdef EQ_SANITIZERS
    __sanitizer_set_death_callback([] { std::fprintf(stderr, "eq_soak: the report above came from seed %llu\n",
                                                     static_cast<unsigned long long>(runningSeed)); });
#endif
    const auto began = std::chrono::steady_clock::now();
    unsigned long long failures = 0, played = 0;
    for (unsigned long long r = 0; r < runs; ++r) {
        const std::uint64_t s = seed + r;
        runningSeed = s;
        const soak::Outcome outcome = soak::play(content, s, static_cast<int>(steps));
        played += outcome.script.size();
        if (outcome.failure.empty()) continue;
        ++failures;
        std::printf("FAILED seed %llu after %zu steps: %s\nshortest script found:\n", static_cast<unsigned long long>(s),
                    outcome.script.size(), outcome.failure.c_str());
        for (const std::string& line : soak::shrink(content, outcome)) std::printf("  %s\n", line.c_str());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%s: %llu runs, %llu steps, %llu failures in %.1f s (seeds %llu to %llu, %s)\n",
                failures ? "FAILED" : "passed", runs, played, failures, seconds, seed, seed + runs - 1,
                content.string().c_str());
    return failures ? 1 : 0;
}
