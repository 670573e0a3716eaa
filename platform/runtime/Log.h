#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace hw::platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* ToString(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

class ILogSink {
  public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The game's log. Messages are written exactly as given; sinks decide the decoration.
class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);

    // The stderr sink is installed by default; tests and the front end may quiet it.
    static void SetStderrLevel(LogLevel minimum);
    static void SetStderrEnabled(bool enabled);
};

// Writes "[level] message" lines to stderr.
class StderrLogSink final : public ILogSink {
  public:
    void Write(const LogEntry& entry) override;
    LogLevel minimum = LogLevel::Info;
    bool enabled = true;
};

// Appends "time [level] message" lines to a file (the data folder's log).
class FileLogSink final : public ILogSink {
  public:
    explicit FileLogSink(std::string path);
    ~FileLogSink() override;
    void Write(const LogEntry& entry) override;
    bool IsOpen() const { return file_ != nullptr; }

  private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

// Keeps every entry in memory, for tests and the front end's `log` command.
class CaptureLogSink final : public ILogSink {
  public:
    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view text) const;  // any entry whose message contains text
    bool ContainsExactly(std::string_view message) const;
    int Count(LogLevel level) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

// Installs a capture sink for the lifetime of the object and (by default) silences stderr.
class ScopedLogCapture {
  public:
    explicit ScopedLogCapture(bool quietStderr = true);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureLogSink& Sink() { return *sink_; }
    bool Contains(std::string_view text) const { return sink_->Contains(text); }
    bool ContainsExactly(std::string_view message) const { return sink_->ContainsExactly(message); }
    std::vector<LogEntry> Entries() const { return sink_->Entries(); }

  private:
    std::shared_ptr<CaptureLogSink> sink_;
    bool quieted_;
};

}  // namespace hw::platform
