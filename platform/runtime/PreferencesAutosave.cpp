#include "platform/runtime/PreferencesAutosave.h"

#include <algorithm>

#include "platform/runtime/Preferences.h"

namespace hw::platform {

namespace {
// Frame times add up in floats: a second of 1/60 s frames may land a hair short of 1.
constexpr double kClockSlack = 1e-6;
}  // namespace

PreferencesAutosave::PreferencesAutosave(FrameLoop& loop, std::shared_ptr<Preferences> store)
    : loop_(loop), store_(std::move(store)) {
    store_->SetUnsavedChangesListener([this] { dueAt_ = loop_.UnscaledTime() + kDelaySeconds; });
    if (store_->HasUnsavedChanges()) dueAt_ = loop_.UnscaledTime() + kDelaySeconds;
    hook_ = loop_.AddHook(FramePhase::EndOfFrame, [this] { OnEndOfFrame(); });
}

PreferencesAutosave::~PreferencesAutosave() {
    loop_.RemoveHook(hook_);
    store_->SetUnsavedChangesListener(nullptr);
}

void PreferencesAutosave::OnEndOfFrame() {
    if (flushDue_) {
        Flush();
        return;
    }
    if (dueAt_ < 0 || loop_.UnscaledTime() + kClockSlack < dueAt_) return;
    if (Saved(store_->Save())) return;
    retryDelay_ = std::min(retryDelay_ * 2, kLongestRetrySeconds);
    dueAt_ = loop_.UnscaledTime() + retryDelay_;
}

bool PreferencesAutosave::Flush() {
    flushDue_ = false;
    return Saved(store_->Sync());
}

bool PreferencesAutosave::Saved(bool saved) {
    // A failed sync still saved; only unsaved changes keep the timer.
    if (!store_->HasUnsavedChanges()) {
        dueAt_ = -1;
        retryDelay_ = kDelaySeconds;
    }
    return saved;
}

}  // namespace hw::platform
