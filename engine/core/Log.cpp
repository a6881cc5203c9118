/*
 * Sends each message to stderr and to the attached sinks, under one mutex that also guards the
 * sink list and the stderr settings. Info, Warning and Error all go through Write, which builds
 * one entry and passes it on. LogCapture is a sink with a lifetime: it attaches on construction,
 * copies entries while it lives, and detaches on destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
};

LogState &State() {
    // Built on first use, so logging also works during the static initialisation of other source
    // files.
    static LogState state;
    return state;
}

}  // namespace

const char *ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState &state = State();
    // The path-search worker may log too; sinks run under the lock, so they must not log.
    std::lock_guard lock(state.mutex);
    // The copy also gives fprintf the terminating null that a string_view does not promise.
    LogEntry entry{level, std::string(message)};
    // Relies on the enumerators being declared from least to most severe.
    if (state.stderrEnabled && level >= state.stderrLevel)
        std::fprintf(stderr, "[%s] %s\n", ToString(level), entry.message.c_str());
    for (auto &[id, sink] : state.sinks)
        sink(entry);
}

int Log::AttachSink(Sink sink) {
    LogState &state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up from 1 and are not handed out again after a detach, so an old id cannot remove
    // a newer sink.
    int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::DetachSink(int id) {
    LogState &state = State();
    std::lock_guard lock(state.mutex);
    // An unknown id removes nothing. The lock makes this wait for a Write on another thread, so
    // the sink is not running once this returns.
    std::erase_if(state.sinks, [id](const auto &entry) { return entry.first == id; });
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay where it was built until it
    // detaches.
    _sinkId = Log::AttachSink([this](const LogEntry &entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() { Log::DetachSink(_sinkId); }

bool LogCapture::Contains(std::string_view text) const {
    // An empty text matches any entry, so this is then true as soon as one line was logged.
    for (const LogEntry &entry : _entries)
        if (entry.message.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const LogEntry &entry : _entries)
        if (entry.level == level && entry.message.find(text) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int count = 0;
    for (const LogEntry &entry : _entries)
        count += entry.level == level ? 1 : 0;
    return count;
}

int LogCapture::CountContaining(std::string_view text) const {
    int count = 0;
    for (const LogEntry &entry : _entries)
        count += entry.message.find(text) != std::string::npos ? 1 : 0;
    return count;
}

std::string LogCapture::Dump() const {
    std::string out;
    for (const LogEntry &entry : _entries) {
        out += '[';
        out += ToString(entry.level);
        out += "] ";
        out += entry.message;
        out += '\n';
    }
    return out;
}

}  // namespace engine
