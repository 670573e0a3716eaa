/*
 * Records events in a bounded in-memory list and, when a path is set, appends each one to a file
 * as a line of JSON. Memory is updated first, so a file that cannot be opened or written costs the
 * line but not the recent entry or the count. User attributes go out with each line written after
 * they are set.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {
constexpr std::size_t kKeptEvents = 1000;
}

AnalyticsSdk& AnalyticsSdk::Instance() {
    static AnalyticsSdk sdk;
    return sdk;
}

void AnalyticsSdk::Reset() {
    *this = AnalyticsSdk();
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    AnalyticsEvent event{DeviceClock::Current().UtcNow().ToIsoString(), name, parameters};
    ++total_;
    recent_.push_back(event);
    // The 1001st event pushes out the oldest, while total_ keeps counting past the limit.
    if (recent_.size() > kKeptEvents) recent_.pop_front();
    if (path_.empty()) return;
    nlohmann::ordered_json line = {{"time", event.time}, {"event", name}, {"params", parameters}, {"user", user_}};
    if (!file_) file_.reset(std::fopen(path_.c_str(), "a"));
    if (!file_) {
        Log::Warning("[Analytics] Cannot append to " + path_);
        return;
    }
    // Invalid UTF-8 in a name or value is replaced, where the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // Flushed at once: a killed game keeps every event it logged.
    if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size() || std::fflush(file_.get()) != 0) {
        Log::Warning("[Analytics] Cannot append to " + path_);
        file_.reset();  // tried afresh at the next event
    }
}

void AnalyticsSdk::SetUserAttribute(const std::string& key, const std::string& value) {
    user_[key] = value;
}

std::vector<AnalyticsEvent> AnalyticsSdk::Recent(std::size_t count) const {
    // With 3 events kept, a count of 10 becomes 3, so the start iterator stays within the deque.
    std::size_t n = std::min(count, recent_.size());
    return {recent_.end() - static_cast<std::ptrdiff_t>(n), recent_.end()};
}

}  // namespace hw::platform
