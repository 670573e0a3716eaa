#pragma once

#include <functional>
#include <vector>

#include "events/GraphRewardsGroup.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Inject.h"

namespace hw::events {

// The event reward track: one reward per collected event result, in the order of the house's list. With
// energy off a completed list starts a cool-down and the next list; with energy on the position keeps
// growing past the end and the views wrap it. The position is saved under "GraphRewardsData" at the end
// of each event.
class GraphRewardsController {
  public:
    static constexpr const char* SaveKey = "GraphRewardsData";

    // One reward list of the track.
    struct RemoteRewardDataGroup {
        std::vector<GraphRewardsGroup::RewardData> Data;
    };
    struct SaveData {
        int groupIndex = 0;
        int rewardIndex = 0;
        platform::DateTime unlockDateTime = platform::DateTime::MinValue();  // UTC; min: no cool-down yet
    };

    using Inject = platform::Deps<>;

    GraphRewardsController() { s_instance = this; }
    ~GraphRewardsController() {
        if (s_instance == this) s_instance = nullptr;
    }
    GraphRewardsController(const GraphRewardsController&) = delete;
    GraphRewardsController& operator=(const GraphRewardsController&) = delete;

    // Absent in tests that build no global container.
    static GraphRewardsController* Instance() { return s_instance; }

    // Seconds of the cool-down after a completed list (energy off).
    float groupsIntervalInSeconds = 14400.0f;
    int indexForConfig = 0;  // not read

    // Loads the saved position and takes the reward list of the house the game starts in (once per
    // process: a house change is picked up at the next start). Null: no list.
    void Setup(const GraphRewardsGroup* currentHouseGroup);
    // Writes the position when a claim changed it (end of event), then pays what the claimed cards hold
    // until then.
    void Save();
    // What a claimed card pays beyond money and stats (hard currency, tickets) waits for the event's end,
    // as the money does: paid by Save, in the same save as the position, so a game quit with the card open
    // pays it neither early nor twice.
    void HoldUntilEventEnd(std::function<void()> pay) { heldPayments_.push_back(std::move(pay)); }

    const std::vector<GraphRewardsGroup::RewardData>& GetCurrentRewardsGroup() const;
    int GetCurrentRewardIndex() const { return currentSaveData_.rewardIndex; }
    // The index within the current list: with energy in use the index grows past its end, and the track
    // goes round it again (0 for an empty list).
    int GetRewardIndexInRound() const;
    bool IsTimerActive() const;
    // True, with the seconds left, while the cool-down runs; false with 0 otherwise.
    bool TryGetRemainingTime(float& secondsLeft) const;
    // A claimed reward moves the position on; warpIndex (energy off) wraps a completed list into the
    // cool-down. Nothing happens during the cool-down.
    void SetRewardClaimed(bool warpIndex);

    // The loaded track's position (tests, and the HUD tests without a house).
    void SetProgress(int currentRewardIndex, std::vector<GraphRewardsGroup::RewardData> currentGroup);
    // The saved unlock instant of the next reward list.
    void SetNextGroupUnlockUtc(platform::DateTime unlockUtc) { currentSaveData_.unlockDateTime = unlockUtc; }
    const SaveData& CurrentSaveData() const { return currentSaveData_; }

    // Raised after each claim.
    platform::EngineEvent<>& OnRefreshProgress() { return onRefreshProgress_; }

  private:
    static inline GraphRewardsController* s_instance = nullptr;
    std::vector<RemoteRewardDataGroup> graphRewardsGroups_;
    SaveData currentSaveData_;
    bool hasChangesToSave_ = false;
    std::vector<std::function<void()>> heldPayments_;
    platform::EngineEvent<> onRefreshProgress_;
};

}  // namespace hw::events
