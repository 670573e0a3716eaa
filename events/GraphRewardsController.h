#pragma once

#include <utility>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Inject.h"

namespace hw::events {

// One reward of the event reward track.
struct GraphReward {};

// The event reward track: groups of rewards won by playing events, the next group locked for a while.
// Until the track is loaded the first group is empty and unlocked.
class GraphRewardsController {
  public:
    using Inject = platform::Deps<>;

    GraphRewardsController() { s_instance = this; }
    ~GraphRewardsController() {
        if (s_instance == this) s_instance = nullptr;
    }
    GraphRewardsController(const GraphRewardsController&) = delete;
    GraphRewardsController& operator=(const GraphRewardsController&) = delete;

    // Absent in tests that build no global container.
    static GraphRewardsController* Instance() { return s_instance; }

    void Setup() {}
    // Called when an event ends; the track keeps nothing to write until its rewards are loaded.
    void Save() {}

    // 0-based index of the next reward within the current group.
    int GetCurrentRewardIndex() const { return currentRewardIndex_; }
    const std::vector<GraphReward>& GetCurrentRewardsGroup() const { return currentGroup_; }
    // True, with the seconds left, while the next reward group is still locked; false with 0 otherwise.
    bool TryGetRemainingTime(float& secondsLeft) const {
        const platform::DateTime now = platform::DeviceClock::Current().UtcNow();
        if (now < nextGroupUnlockUtc_) {
            secondsLeft = static_cast<float>((nextGroupUnlockUtc_ - now).TotalSeconds());
            return true;
        }
        secondsLeft = 0;
        return false;
    }
    // The saved unlock instant of the next reward group.
    void SetNextGroupUnlockUtc(platform::DateTime unlockUtc) { nextGroupUnlockUtc_ = unlockUtc; }

    // The loaded track's position.
    void SetProgress(int currentRewardIndex, std::vector<GraphReward> currentGroup) {
        currentRewardIndex_ = currentRewardIndex;
        currentGroup_ = std::move(currentGroup);
    }

    // Raised when a reward of the track is marked claimed.
    platform::EngineEvent<>& OnRefreshProgress() { return onRefreshProgress_; }

  private:
    static inline GraphRewardsController* s_instance = nullptr;
    platform::DateTime nextGroupUnlockUtc_ = platform::DateTime::MinValue();
    int currentRewardIndex_ = 0;
    std::vector<GraphReward> currentGroup_;
    platform::EngineEvent<> onRefreshProgress_;
};

}  // namespace hw::events
