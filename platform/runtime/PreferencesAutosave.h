#pragma once

#include <memory>

#include "platform/runtime/FrameLoop.h"

namespace hw::platform {

class Preferences;

// Saves the store within a second of a change, so a killed process loses at most that second. The
// changes of that second go out in one transaction, at the end of the first frame a second after the
// first of them, on the loop's own clock (unscaled: a paused game still saves); such a save makes no
// file sync. A failed save is tried again after a growing delay, so a full disk is not hammered every
// second.
class PreferencesAutosave {
  public:
    static constexpr double kDelaySeconds = 1.0;
    static constexpr double kLongestRetrySeconds = 60.0;

    PreferencesAutosave(FrameLoop& loop, std::shared_ptr<Preferences> store);
    ~PreferencesAutosave();
    PreferencesAutosave(const PreferencesAutosave&) = delete;
    PreferencesAutosave& operator=(const PreferencesAutosave&) = delete;

    // Saves now and syncs (pause, focus loss, quit); false when the store could not be written.
    bool Flush();
    // Flushes at the end of this frame: for a message whose other listeners may still change the store.
    void FlushAtEndOfFrame() { flushDue_ = true; }

  private:
    void OnEndOfFrame();
    bool Saved(bool saved);

    FrameLoop& loop_;
    std::shared_ptr<Preferences> store_;
    FrameLoop::HookId hook_ = 0;
    double dueAt_ = -1;  // loop time of the next save; negative while nothing waits
    double retryDelay_ = kDelaySeconds;
    bool flushDue_ = false;
};

}  // namespace hw::platform
