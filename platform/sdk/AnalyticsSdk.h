#pragma once

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hw::platform {

struct AnalyticsEvent {
    std::string time;  // UTC, ISO 8601
    std::string name;
    std::map<std::string, std::string> parameters;
};

// The analytics service stand-in: custom events with string parameters and user attributes, appended as
// JSON lines to analytics.jsonl in the data folder ({"time","event","params","user"}).
class AnalyticsSdk {
  public:
    static AnalyticsSdk& Instance();
    void Reset();

    // The file events are appended to; empty keeps them in memory only. The file is opened at the first
    // event after this and kept open; each event reaches it whole as it is logged.
    void SetOutputFile(std::string path) {
        path_ = std::move(path);
        file_.reset();
    }
    const std::string& OutputFile() const { return path_; }

    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters = {});
    void SetUserAttribute(const std::string& key, const std::string& value);
    const std::map<std::string, std::string>& UserAttributes() const { return user_; }

    // The service's push messages (the game asks for them once the player has allowed notifications).
    void StartPushNotifications() { pushNotificationsStarted_ = true; }
    bool PushNotificationsStarted() const { return pushNotificationsStarted_; }

    // The most recent events, oldest first (at most `count`).
    std::vector<AnalyticsEvent> Recent(std::size_t count) const;
    std::size_t EventCount() const { return total_; }

  private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::string path_;
    std::unique_ptr<std::FILE, CloseFile> file_;
    std::map<std::string, std::string> user_;
    std::deque<AnalyticsEvent> recent_;
    std::size_t total_ = 0;
    bool pushNotificationsStarted_ = false;
};

}  // namespace hw::platform
