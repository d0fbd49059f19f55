// Save-file codec timings: a scene record of 200 objects and 8 items and a
// script record, written and read. When the peer is built, the standard
// formatter is timed on the same records in the same run and the ratio printed.
//
//   build/release/benchmarks/save/eq_bench_save
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "engine/App.h"
#include "game/save/BinaryFormatter.h"
#include "game/save/SerializationManager.h"

// Builds two fixed records and passes each to a templated loop that times encoding or decoding
// alone, while a further benchmark times a complete save into a temporary folder. The console
// reporter prints results as usual and also keeps nanoseconds per operation under each benchmark's
// name. Where the peer is compiled in, main then runs it as a child process, reads its figures
// through a pipe and joins both sets by name. The benchmark function names are therefore keys that
// must match the names the peer prints.
extern char** environ;

namespace {

// The same records the peer builds for its timings.
game::SaveData sceneRecord() {
    // Fixed arithmetic rather than random values, so each run encodes the same bytes. For i = 1
    // the second string is "Object 1 10000031": the name, the product 1000003, then the index
    // again.
    game::SaveData s;
    for (int i = 0; i < 200; ++i) {
        const std::string name = "Object " + std::to_string(i);
        s.objects.push_back({name, name + " " + std::to_string(1000003LL * i % 2147483647) + std::to_string(i),
                             eng::Quat{0.125f * float(i), -0.5f, 1.0f / float(i + 3), 0.75f}, i % 2 == 0,
                             i % 3 == 0});
    }
    for (int i = 0; i < 8; ++i) s.inventoryObjects.push_back({"Item " + std::to_string(i)});
    return s;
}

game::ScriptData scriptRecord() {
    // The last two fields hold the extremes of a 32-bit int, next to small values.
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, INT32_MAX, INT32_MIN};
}

template <typename Record>
void write(benchmark::State& state, const Record& record) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new formatter for each pass, so its construction counts in the time.
        const auto out = game::BinaryFormatter().serialize(record);
        bytes = out.size();
        // Without this the optimiser could drop a result that nothing else reads.
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

template <typename Record>
void read(benchmark::State& state, const Record& record) {
    // Encoded once before the loop, so only decoding is timed.
    const auto bytes = game::BinaryFormatter().serialize(record);
    for (auto _ : state) {
        auto result = game::BinaryFormatter().deserialize(bytes);
        // deserialize returns a variant, so a failure shows as another alternative than
        // LoadedRecord.
        if (!std::holds_alternative<game::LoadedRecord>(result)) state.SkipWithError("record did not read back");
        benchmark::DoNotOptimize(result);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

// The record is built as the argument, before the timed loop starts, and lives until write
// returns.
void write_savedata(benchmark::State& state) { write(state, sceneRecord()); }
void read_savedata(benchmark::State& state) { read(state, sceneRecord()); }
void write_scriptdata(benchmark::State& state) { write(state, scriptRecord()); }
void read_scriptdata(benchmark::State& state) { read(state, scriptRecord()); }

// The whole save as the game makes it: encode, temporary file, flush to the
// device, rename. Mostly the device's flush; shown for what a save costs a frame.
void save_savedata_to_disk(benchmark::State& state) {
    // The random suffix keeps runs from sharing a folder, and the path must be set before the
    // first Save.
    const auto folder = std::filesystem::temp_directory_path() / ("eq-bench-" + std::to_string(std::random_device()()));
    eng::app::setPersistentDataPath(folder);
    const game::SaveData record = sceneRecord();
    for (auto _ : state)
        if (!game::SerializationManager::Save("Bench", record)) state.SkipWithError("save failed");
    // Read before the folder is removed below.
    const auto bytes = std::filesystem::file_size(game::SerializationManager::savePath("Bench"));
    state.counters["file_bytes"] = static_cast<double>(bytes);
    std::filesystem::remove_all(folder);
}

BENCHMARK(write_savedata);
BENCHMARK(read_savedata);
BENCHMARK(write_scriptdata);
BENCHMARK(read_scriptdata);
BENCHMARK(save_savedata_to_disk)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's time per operation for the comparison.
class Collecting : public benchmark::ConsoleReporter {
public:
    Collecting() : ConsoleReporter(isatty(1) ? OO_ColorTabular : OO_Tabular) {}
    // The accumulated time is in seconds over all iterations: 0.5 s over 1,000,000 iterations is
    // stored as 500 ns, whatever unit the benchmark displays. Aggregate rows such as means are
    // left out, and the base class still does the printing.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                nanoseconds[run.benchmark_name()] = run.real_accumulated_time * 1e9 / double(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

#ifdef EQ_PEER_EXE
// The peer's time per operation, as it measures it itself.
std::map<std::string, double> peerTimes() {
    std::map<std::string, double> times;
    int fds[2];
    if (pipe(fds) != 0) return times;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(EQ_MONO), const_cast<char*>(EQ_PEER_EXE), const_cast<char*>("bench"),
                    const_cast<char*>("2"), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, EQ_MONO, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or the read loop below would never see end of file.
    close(fds[1]);
    std::unique_ptr<FILE, int (*)(FILE*)> out(fdopen(fds[0], "r"), fclose);
    if (spawned != 0 || !out) return times;
    char line[256];
    while (std::fgets(line, sizeof line, out.get())) {
        std::istringstream in(line);
        std::string name;
        double value = 0;
        // Lines that are not a name followed by a number are ignored.
        if (in >> name >> value) times[name] = value;
    }
    // Waits only after reading to the end, since a child blocked on a full pipe would never exit.
    waitpid(pid, nullptr, 0);
    return times;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collecting reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
#ifdef EQ_PEER_EXE
    // Started after our own benchmarks have finished, so the two do not compete for the processor.
    const auto peer = peerTimes();
    std::printf("\n%-18s %12s %12s %10s\n", "operation", "ours ns", "peer ns", "peer/ours");
    for (const char* op : {"write_savedata", "read_savedata", "write_scriptdata", "read_scriptdata"}) {
        const auto ours = reporter.nanoseconds.find(op);
        const auto theirs = peer.find(op);
        // An operation missing on either side, as when a filter left it out, gets no row.
        if (ours == reporter.nanoseconds.end() || theirs == peer.end()) continue;
        std::printf("%-18s %12.0f %12.0f %9.1fx\n", op, ours->second, theirs->second, theirs->second / ours->second);
    }
    // The same map also carries this size, which is not a time.
    if (const auto bytes = peer.find("savedata_bytes"); bytes != peer.end())
        std::printf("peer's scene record: %.0f bytes\n", bytes->second);
#else
    std::printf("\nThe peer is not built (mono-mcs, mono-runtime): no comparison.\n");
#endif
    return 0;
}
