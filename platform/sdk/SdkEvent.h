/*
 * Keeps callbacks by id and calls them in the order they were added. Removal only blanks a
 * callback, and Raise erases the blanks after its loop, so entries can stay listed without being
 * live.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace hw::platform {

// A plain callback list, as the outside SDKs expose their events. Safe to add or remove while raising.
template <class... Args>
class SdkEvent {
  public:
    using Id = std::uint64_t;
    Id Add(std::function<void(Args...)> callback) {
        Id id = next_++;
        entries_.push_back({id, std::move(callback)});
        return id;
    }
    void Remove(Id id) {
        for (auto& e : entries_)
            if (e.id == id) e.callback = nullptr;
    }
    void Clear() {
        for (auto& e : entries_) e.callback = nullptr;
    }
    void Raise(Args... args) {
        // Looping over a copy lets callbacks change entries_. One added during the raise waits for
        // the next; one removed before its turn is skipped by IsLive.
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e.callback && IsLive(e.id)) e.callback(args...);
        std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
    }
    bool Empty() const {
        for (auto& e : entries_)
            if (e.callback) return false;
        return true;
    }

  private:
    struct Entry {
        Id id;
        std::function<void(Args...)> callback;
    };
    bool IsLive(Id id) const {
        for (auto& e : entries_)
            if (e.id == id) return static_cast<bool>(e.callback);
        return false;
    }
    std::vector<Entry> entries_;
    // Counts up from 1, so Add does not hand out 0 as an id.
    Id next_ = 1;
};

}  // namespace hw::platform
