/*
 * Keeps the newest log entries in a vector used as a ring, guarded by one mutex. Write fills the
 * slot at next_ and moves it on; Last counts back from there, and Since turns a mark taken from
 * Written into a count for Last.
 */
#include "app/LogRing.h"

#include <algorithm>

namespace hw::app {

// At least one slot, since Write and Last take remainders by the ring's size.
LogRing::LogRing(std::size_t capacity) : entries_(std::max<std::size_t>(capacity, 1)) {}

void LogRing::Write(const platform::LogEntry& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    platform::LogEntry& slot = entries_[next_];
    slot.level = entry.level;
    // Assigning into the slot reuses its storage once the ring has gone round.
    if (entry.message.size() <= kMaxMessageBytes) {
        slot.message.assign(entry.message);
    } else {
        // Cut on a character boundary, so that the line stays UTF-8.
        std::size_t cut = kMaxMessageBytes;
        while (cut > 0 && (static_cast<unsigned char>(entry.message[cut]) & 0xc0u) == 0x80u) --cut;
        slot.message.assign(entry.message, 0, cut);
        slot.message += "...";
    }
    next_ = (next_ + 1) % entries_.size();
    size_ = std::min(size_ + 1, entries_.size());
    ++written_;
}

std::size_t LogRing::Written() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

std::vector<platform::LogEntry> LogRing::Since(std::size_t mark) const {
    std::size_t count = 0;
    {
        // The lock ends with this block because Last takes the same mutex, which is not recursive.
        std::lock_guard<std::mutex> lock(mutex_);
        count = mark < written_ ? written_ - mark : 0;
    }
    return Last(count);
}

std::vector<platform::LogEntry> LogRing::Last(std::size_t count) const {
    std::lock_guard<std::mutex> lock(mutex_);
    count = std::min(count, size_);
    std::vector<platform::LogEntry> out;
    out.reserve(count);
    // Adding the size keeps the unsigned difference from wrapping: with 5 slots, next_ 2 and count
    // 3, start is 4 and the slots read are 4, 0, 1.
    const std::size_t start = (next_ + entries_.size() - count) % entries_.size();
    for (std::size_t i = 0; i < count; ++i) out.push_back(entries_[(start + i) % entries_.size()]);
    return out;
}

}  // namespace hw::app
