#pragma once
// The game's log: information, warning and error lines. The host prints them;
// tests capture them to assert on exact texts. Lines may be written from any
// thread (the online clients complete on worker threads); read the capture
// once those have settled.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

namespace log {

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(LogLevel level, std::string_view text);

// Where lines go besides the capture: standard error by default. The runner and
// tests replace it; an empty sink drops lines.
using Sink = std::function<void(const LogLine&)>;
void setSink(Sink sink);

// The lines since the last clear, oldest first (the latest 10,000 at most).
const std::vector<LogLine>& captured();
void clearCaptured();
bool contains(std::string_view text, LogLevel level);

const char* levelName(LogLevel level);

}  // namespace log
}  // namespace eng
