/*
 * Keeps breadcrumbs in memory in call order, and counts non-fatal reports while writing each to
 * the log as a warning. One shared instance holds the state, so all callers add to the same list
 * and count until Reset.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Log.h"

namespace hw::platform {

// The crash-reporting stand-in: non-fatal reports and breadcrumbs go to the log.
class CrashReportingSdk {
  public:
    static CrashReportingSdk& Instance() {
        static CrashReportingSdk sdk;
        return sdk;
    }
    // Assigning a fresh object restores the default initializers below, so a new field is covered
    // once it has one.
    void Reset() { *this = CrashReportingSdk(); }

    void Initialize(bool collectionEnabled) {
        initialized_ = true;
        collectionEnabled_ = collectionEnabled;
    }
    bool IsInitialized() const { return initialized_; }
    void SetCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
    bool CollectionEnabled() const { return collectionEnabled_; }

    void Breadcrumb(const std::string& message) { breadcrumbs_.push_back(message); }
    void RecordNonFatal(const std::string& message) {
        ++nonFatalCount_;
        Log::Warning("[CrashReporting] Non-fatal: " + message);
    }
    int NonFatalCount() const { return nonFatalCount_; }
    const std::vector<std::string>& Breadcrumbs() const { return breadcrumbs_; }

  private:
    bool initialized_ = false;
    // Reads as enabled even before Initialize, which overwrites it.
    bool collectionEnabled_ = true;
    int nonFatalCount_ = 0;
    std::vector<std::string> breadcrumbs_;
};

}  // namespace hw::platform
