#pragma once
// Crash reporting kept on the device. Once started, an unhandled crash (a
// fatal signal) leaves a marker in the data folder, written by the signal
// handler with async-signal-safe calls only; the next start turns the marker
// into a short report, "crash-reports/crash-<time>.txt", and logs where it is.
#include <cstddef>
#include <filesystem>
#include <optional>

namespace game::online {

class CrashReporter {
public:
    static constexpr const char* kMarkerName = "crash-pending";
    static constexpr const char* kReportFolder = "crash-reports";
    static constexpr std::size_t kSignalStackBytes = 64 * 1024;

    // Writes the report of a crash in an earlier run, if one left its marker,
    // and installs the handler that leaves the marker for this run. The
    // handler is installed once per process; a later start with another
    // folder moves the marker there. Any thread.
    static void start(const std::filesystem::path& dataFolder);
    // Gives the calling thread a stack of its own for the handler, so that a
    // stack overflow there is reported too. The frame thread calls it; a
    // thread that has one already keeps it.
    static void prepareThisThread();
    // The report written from an earlier crash, by the latest start.
    static std::optional<std::filesystem::path> lastReport();
};

}  // namespace game::online
