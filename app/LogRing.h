#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/runtime/Log.h"

namespace hw::app {

// The last log lines for `log N`: a fixed number of entries, each cut to a fixed length, so a long
// session or a flood of messages never grows the front end's memory.
class LogRing final : public platform::ILogSink {
  public:
    static constexpr std::size_t kDefaultCapacity = 1000;
    static constexpr std::size_t kMaxMessageBytes = 2000;

    explicit LogRing(std::size_t capacity = kDefaultCapacity);

    void Write(const platform::LogEntry& entry) override;
    // The last `count` entries (at most what is kept), oldest first.
    std::vector<platform::LogEntry> Last(std::size_t count) const;
    std::size_t Capacity() const { return entries_.size(); }
    // How many entries were ever written: a mark for Since.
    std::size_t Written() const;
    // The entries written after the mark that are still kept, oldest first.
    std::vector<platform::LogEntry> Since(std::size_t mark) const;

  private:
    mutable std::mutex mutex_;
    std::vector<platform::LogEntry> entries_;  // a ring: next_ is the oldest once it is full
    std::size_t next_ = 0;
    std::size_t size_ = 0;
    std::size_t written_ = 0;
};

}  // namespace hw::app
