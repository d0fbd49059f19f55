/*
 * Stores log lines in memory and hands each one to a replaceable sink, which prints to stderr
 * until setSink changes it. info, warning and error all go through write, which stores the line
 * before it calls the sink, and contains searches what is stored.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace eng::log {
namespace {

void printToStderr(const LogLine& line) {
    std::fprintf(stderr, "[%s] %s\n", levelName(line.level), line.text.c_str());
}

struct State {
    std::recursive_mutex mutex;  // a sink may log in turn
    Sink sink = printToStderr;
    std::vector<LogLine> lines;
};

// Built on the first call, so logging already works while other global objects are being
// constructed.
State& state() {
    static State s;
    return s;
}

}  // namespace

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void write(LogLevel level, std::string_view text) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // A long session keeps only the latest lines; tests look at far fewer.
    constexpr std::size_t kLinesKept = 10000;
    // Erasing from the front moves all later lines, so a tenth goes at once: at 10000 lines the
    // oldest 1000 are dropped, and the next erase is 1000 writes away.
    if (s.lines.size() >= kLinesKept) s.lines.erase(s.lines.begin(), s.lines.begin() + kLinesKept / 10);
    s.lines.push_back({level, std::string(text)});
    if (s.sink) s.sink(s.lines.back());
}

void info(std::string_view text) { write(LogLevel::Info, text); }
void warning(std::string_view text) { write(LogLevel::Warning, text); }
void error(std::string_view text) { write(LogLevel::Error, text); }

void setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}
const std::vector<LogLine>& captured() { return state().lines; }
void clearCaptured() {
    std::lock_guard lock(state().mutex);
    state().lines.clear();
}

bool contains(std::string_view text, LogLevel level) {
    std::lock_guard lock(state().mutex);
    for (const LogLine& line : state().lines)
        if (line.level == level && line.text == text) return true;
    return false;
}

}  // namespace eng::log
