/*
 * Tracks a position in a list of rewards and the instant until which claiming is locked. Setup
 * loads the position and copies the list, SetRewardClaimed moves the position in memory and
 * notifies listeners, and Save writes it and runs the held payments. A claim is therefore not
 * stored until Save runs. The lock is judged against the shared game clock in UTC.
 */
#include "events/GraphRewardsController.h"

#include <string>
#include <utility>

#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::events {

namespace {

// "GraphRewardsData" as stored: the instant as ISO 8601 UTC text.
struct StoredRewardsData {
    int groupIndex = 0;
    int rewardIndex = 0;
    std::string unlockDateTime;
};
HW_JSON_RECORD(StoredRewardsData, groupIndex, rewardIndex, unlockDateTime)

platform::DateTime UtcNow() {
    return core::TimeProviderRegistry::Provider()->UtcNow();
}

// A stored record that does not read back, or holds a negative position, starts the track over.
GraphRewardsController::SaveData LoadSaveData() {
    GraphRewardsController::SaveData data;
    platform::Preferences& prefs = platform::Preferences::Current();
    // Nothing saved yet is the normal first start, so it returns the defaults without a warning.
    if (!prefs.HasKey(GraphRewardsController::SaveKey)) return data;
    StoredRewardsData stored;
    const std::string text = prefs.GetString(GraphRewardsController::SaveKey);
    // Stays empty when either the record or its date fails to parse, so one test below covers
    // both.
    std::optional<platform::DateTime> unlock;
    if (platform::TryParse(text, stored, nullptr, GraphRewardsController::SaveKey))
        unlock = stored.unlockDateTime.empty() ? std::optional(platform::DateTime::MinValue())
                                               : platform::DateTime::ParseIso(stored.unlockDateTime);
    // The record is taken whole or not at all: a groupIndex of -1 also discards a readable
    // rewardIndex and unlock time.
    if (!unlock || stored.groupIndex < 0 || stored.rewardIndex < 0) {
        platform::Log::Warning(std::string("[GraphRewards] unreadable \"") + GraphRewardsController::SaveKey +
                               "\"; the track starts at its first reward");
        return data;
    }
    data.groupIndex = stored.groupIndex;
    data.rewardIndex = stored.rewardIndex;
    data.unlockDateTime = unlock->ToUniversalTime();
    return data;
}

}  // namespace

void GraphRewardsController::Setup(const GraphRewardsGroup* currentHouseGroup) {
    currentSaveData_ = LoadSaveData();
    graphRewardsGroups_.clear();
    if (currentHouseGroup != nullptr) graphRewardsGroups_.push_back({currentHouseGroup->RewardsData});
}

// A group index past the lists, such as a saved 1 when Setup took a single list, falls back to the
// first. The reference points into graphRewardsGroups_, so it must not be kept across Setup or
// SetProgress.
const std::vector<GraphRewardsGroup::RewardData>& GraphRewardsController::GetCurrentRewardsGroup() const {
    static const std::vector<GraphRewardsGroup::RewardData> kNone;
    if (graphRewardsGroups_.empty()) return kNone;
    const auto index = static_cast<std::size_t>(currentSaveData_.groupIndex);
    return index < graphRewardsGroups_.size() ? graphRewardsGroups_[index].Data : graphRewardsGroups_[0].Data;
}

int GraphRewardsController::GetRewardIndexInRound() const {
    const int length = static_cast<int>(GetCurrentRewardsGroup().size());
    if (length == 0) return 0;
    // In C++ the remainder keeps the sign of the index, hence the added length: with 5 rewards, 12
    // gives 2 and -1 gives 4. The check above keeps an empty list from dividing by zero.
    return ((currentSaveData_.rewardIndex % length) + length) % length;
}

bool GraphRewardsController::IsTimerActive() const {
    return UtcNow() < currentSaveData_.unlockDateTime;
}

bool GraphRewardsController::TryGetRemainingTime(float& secondsLeft) const {
    // The clock is read once, so the test and the subtraction agree and the seconds cannot come
    // out negative.
    const platform::DateTime now = UtcNow();
    if (now < currentSaveData_.unlockDateTime) {
        secondsLeft = static_cast<float>((currentSaveData_.unlockDateTime - now).TotalSeconds());
        return true;
    }
    secondsLeft = 0;
    return false;
}

// With 5 rewards and the index at 4, a claim with warpIndex starts the cool-down and sets the
// index to 0; without it the index becomes 5. A claim during the cool-down returns before
// listeners are told.
void GraphRewardsController::SetRewardClaimed(bool warpIndex) {
    if (IsTimerActive()) return;
    hasChangesToSave_ = true;
    const int length = static_cast<int>(GetCurrentRewardsGroup().size());
    if (warpIndex && currentSaveData_.rewardIndex + 1 == length) {
        currentSaveData_.unlockDateTime = UtcNow().AddSeconds(groupsIntervalInSeconds);
        currentSaveData_.rewardIndex = 0;
        const int groups = static_cast<int>(graphRewardsGroups_.size());
        // With a single list this gives (0 + 1) % 1 = 0, so the same list starts again after the
        // cool-down.
        currentSaveData_.groupIndex = groups > 0 ? (currentSaveData_.groupIndex + 1) % groups : 0;
    } else {
        ++currentSaveData_.rewardIndex;
    }
    // Raised last, so that listeners read the new position.
    onRefreshProgress_.Invoke();
}

void GraphRewardsController::Save() {
    if (hasChangesToSave_) {
        hasChangesToSave_ = false;
        // The values are matched by field order, and swapping the two ints would still compile.
        const StoredRewardsData stored{
            currentSaveData_.groupIndex, currentSaveData_.rewardIndex,
            currentSaveData_.unlockDateTime.SpecifyKind(platform::DateTimeKind::Utc).ToIsoString()};
        platform::Preferences::Current().SetString(SaveKey, platform::Dump(stored));
    }
    // The list is emptied before the first payment runs, so each is paid once, and one that holds
    // a further payment leaves it for the next Save. Payments run even when the position did not
    // change.
    for (std::function<void()>& pay : std::exchange(heldPayments_, {}))
        if (pay) pay();
}

// Does not mark a change, so Save writes this position only after a later claim. The unlock time
// is left as it was.
void GraphRewardsController::SetProgress(int currentRewardIndex,
                                         std::vector<GraphRewardsGroup::RewardData> currentGroup) {
    currentSaveData_.groupIndex = 0;
    currentSaveData_.rewardIndex = currentRewardIndex;
    graphRewardsGroups_.assign(1, RemoteRewardDataGroup{std::move(currentGroup)});
}

}  // namespace hw::events
