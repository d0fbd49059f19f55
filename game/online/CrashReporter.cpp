#include "game/online/CrashReporter.h"

#include <array>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "engine/Log.h"

namespace game::online {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// Everything the handler needs is laid out before a crash: it may not allocate.
char markerPath[4096];
// The handlers that were there before ours (a sanitizer's, say) get each signal after us.
struct sigaction previous[kFatalSignals.size()];
std::mutex startMutex;
std::optional<std::filesystem::path> latestReport;

// Decimal digits of a non-negative value into `out`; returns the length.
std::size_t formatNumber(long long value, char* out) {
    char digits[24];
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < sizeof digits);
    for (std::size_t i = 0; i < n; ++i) out[i] = digits[n - 1 - i];
    return n;
}

// Only open, write, close, clock_gettime, memcpy, sigaction and raise: all
// async-signal-safe. Then the handler that was there before ours, or the
// default action, ends the process as it would have.
void onFatalSignal(int signal) {
    int fd = ::open(markerPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        char line[96];
        std::size_t n = 0;
        const char signalLabel[] = "signal ";
        std::memcpy(line, signalLabel, sizeof signalLabel - 1);
        n += sizeof signalLabel - 1;
        n += formatNumber(signal, line + n);
        const char timeLabel[] = "\ntime ";
        std::memcpy(line + n, timeLabel, sizeof timeLabel - 1);
        n += sizeof timeLabel - 1;
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        n += formatNumber(now.tv_sec, line + n);
        line[n++] = '\n';
        [[maybe_unused]] auto written = ::write(fd, line, n);
        ::close(fd);
    }
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        if (kFatalSignals[i] == signal) ::sigaction(signal, &previous[i], nullptr);
    ::raise(signal);
}

void installHandler() {
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    // On the thread's signal stack where it has one: an overflowed stack has
    // no room left for the handler.
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) ::sigaction(kFatalSignals[i], &action, &previous[i]);
}

std::string utcText(std::time_t seconds, const char* format) {
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[40];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

// The marker's "signal N" and "time T" lines; zero for what is missing.
void readMarker(const std::filesystem::path& file, int& signal, long long& seconds) {
    std::ifstream in(file);
    std::string key;
    long long value = 0;
    while (in >> key >> value) {
        if (key == "signal") signal = static_cast<int>(value);
        else if (key == "time") seconds = value;
    }
}

std::optional<std::filesystem::path> reportEarlierCrash(const std::filesystem::path& dataFolder) {
    const auto marker = dataFolder / CrashReporter::kMarkerName;
    std::error_code ec;
    if (!std::filesystem::exists(marker, ec)) return std::nullopt;
    int signal = 0;
    long long seconds = 0;
    readMarker(marker, signal, seconds);
    const auto folder = dataFolder / CrashReporter::kReportFolder;
    std::filesystem::create_directories(folder, ec);
    const auto when = static_cast<std::time_t>(seconds);
    const auto report = folder / ("crash-" + utcText(when, "%Y%m%dT%H%M%SZ") + ".txt");
    {
        std::ofstream out(report, std::ios::trunc);
        const char* name = signal > 0 ? strsignal(signal) : nullptr;
        out << "Unhandled crash in an earlier run\n"
            << "Signal: " << signal << " (" << (name ? name : "unknown") << ")\n"
            << "Time: " << utcText(when, "%Y-%m-%d %H:%M:%S UTC") << '\n';
        if (!out.flush()) {
            eng::log::warning("Could not write the crash report " + report.string());
            return std::nullopt;
        }
    }
    std::filesystem::remove(marker, ec);
    eng::log::warning("The game crashed in an earlier run; report written to " + report.string());
    return report;
}

}  // namespace

void CrashReporter::start(const std::filesystem::path& dataFolder) {
    std::lock_guard lock(startMutex);
    latestReport = reportEarlierCrash(dataFolder);
    const std::string marker = (dataFolder / kMarkerName).string();
    if (marker.size() >= sizeof markerPath) {
        eng::log::warning("Crash reporting is off: the data folder path is too long: " + dataFolder.string());
        return;
    }
    static bool installed = false;
    // Written before the handler is installed; a later start with another
    // folder rewrites it in place.
    std::memcpy(markerPath, marker.c_str(), marker.size() + 1);
    if (!installed) installHandler();
    installed = true;
}

std::optional<std::filesystem::path> CrashReporter::lastReport() {
    std::lock_guard lock(startMutex);
    return latestReport;
}

}  // namespace game::online
