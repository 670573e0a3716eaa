/*
 * Messages pass from the static Log functions to a process-wide list of sinks, held with its mutex
 * in one LogState. Log::Write copies that list under the lock and calls the sinks after releasing
 * it, so a slow sink does not hold up changes to the list. Sinks format, filter or store each
 * entry themselves. ScopedLogCapture adds a capture sink for its own lifetime and counts nested
 * requests to quiet stderr.
 */
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace hw::platform {
namespace {

struct LogState {
    std::mutex mutex;
    // Declared before sinks because the initializer of sinks copies it, and members are built in
    // declaration order.
    std::shared_ptr<StderrLogSink> stderrSink = std::make_shared<StderrLogSink>();
    std::vector<std::shared_ptr<ILogSink>> sinks{stderrSink};
    int quietCount = 0;
};

LogState& State() {
    // Built on first use, so code that logs during static initialization still finds a ready list.
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogEntry entry{level, std::string(message)};
    std::vector<std::shared_ptr<ILogSink>> sinks;
    {
        std::lock_guard lock(State().mutex);
        // The copied shared pointers keep each sink alive through the loop below, even if another
        // thread removes it meanwhile; such a sink may still receive this entry. The mutex is not
        // recursive, so calling sinks under it would deadlock one that logs or changes the list.
        sinks = State().sinks;
    }
    for (auto& sink : sinks) sink->Write(entry);
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // Drops every occurrence of a sink that was added twice; an unknown sink changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStderrLevel(LogLevel minimum) {
    std::lock_guard lock(State().mutex);
    State().stderrSink->minimum = minimum;
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrSink->enabled = enabled;
}

void StderrLogSink::Write(const LogEntry& entry) {
    // Relies on the enum's ascending order: with minimum at Warning (1), Info (0) is dropped and
    // Error (2) passes.
    if (!enabled || entry.level < minimum) return;
    std::fprintf(stderr, "[%s] %s\n", ToString(entry.level), entry.message.c_str());
}

FileLogSink::FileLogSink(std::string path) : path_(std::move(path)) {
    // A failed open leaves file_ null, which makes Write do nothing; IsOpen reports it.
    file_ = std::fopen(path_.c_str(), "a");
}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Write(const LogEntry& entry) {
    if (!file_) return;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
    std::fprintf(file_, "%s [%s] %s\n", stamp, ToString(entry.level), entry.message.c_str());
    // Flushed per entry, so lines already written survive a crash of the process.
    std::fflush(file_);
}

void CaptureLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> CaptureLogSink::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool CaptureLogSink::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool CaptureLogSink::ContainsExactly(std::string_view message) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message == message; });
}

int CaptureLogSink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

ScopedLogCapture::ScopedLogCapture(bool quietStderr)
    : sink_(std::make_shared<CaptureLogSink>()), quieted_(quietStderr) {
    Log::AddSink(sink_);
    if (quieted_) {
        std::lock_guard lock(State().mutex);
        // Only the first of nested captures switches stderr off. With two, the count goes 0, 1, 2
        // and then 1, 0, and only the return to 0 switches it on again.
        if (State().quietCount++ == 0) State().stderrSink->enabled = false;
    }
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::RemoveSink(sink_);
    if (quieted_) {
        std::lock_guard lock(State().mutex);
        if (--State().quietCount == 0) State().stderrSink->enabled = true;
    }
}

}  // namespace hw::platform
