/*
 * Records opened addresses and shares in call order in one shared instance, and writes a log line
 * for each. The records grow until Reset.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Log.h"

namespace hw::platform {

struct ShareRecord {
    std::string subject;
    std::string text;
    std::string chooserTitle;
};

// Opening outside addresses and the share sheet: recorded and written to the log.
class SystemIntents {
  public:
    static SystemIntents& Instance() {
        static SystemIntents intents;
        return intents;
    }
    void Reset() { *this = SystemIntents(); }

    void OpenUrl(const std::string& url) {
        opened_.push_back(url);
        Log::Info("[OpenURL] " + url);
    }
    void Share(const std::string& subject, const std::string& text, const std::string& chooserTitle) {
        shared_.push_back({subject, text, chooserTitle});
        // Logs the length in place of the shared text, which stays whole in the record: "hello"
        // appears as (5 characters).
        Log::Info("[Share] " + chooserTitle + ": " + subject + " (" + std::to_string(text.size()) +
                  " characters)");
    }
    const std::vector<std::string>& OpenedUrls() const { return opened_; }
    const std::vector<ShareRecord>& Shared() const { return shared_; }

  private:
    // The accessors return references to these lists, so a caller that needs a fixed snapshot must
    // copy them.
    std::vector<std::string> opened_;
    std::vector<ShareRecord> shared_;
};

}  // namespace hw::platform
