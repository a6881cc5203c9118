#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line of the log as a sink receives it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

// The process log: error, warning and info lines to stderr and to any attached sinks.
// Every module logs through it so that tests can assert exact messages.
class Log {
public:
    using Sink = std::function<void(const LogEntry &)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Sinks are called in attach order; the returned id detaches the sink.
    static int AttachSink(Sink sink);
    static void DetachSink(int id);

    // Lines below this level are not written to stderr (sinks still see them).
    static void SetStderrLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);
};

// Collects every line logged while it lives; tests assert on it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const std::vector<LogEntry> &Entries() const { return _entries; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    int CountContaining(std::string_view text) const;
    void Clear() { _entries.clear(); }
    std::string Dump() const;

private:
    int _sinkId = -1;
    std::vector<LogEntry> _entries;
};

const char *ToString(LogLevel level);

}  // namespace engine
