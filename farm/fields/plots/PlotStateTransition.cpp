/*
 * Holds the rules by which a plot changes state. The state is not stored but worked out from the
 * plot's data, so each method edits the data and the timer, then reports through Changed. The
 * state before the edit has to be read first, since it cannot be recovered afterwards.
 */
#include "farm/fields/plots/PlotStateTransition.h"

#include <algorithm>

#include "farm/fields/FarmConfig.h"
#include "farm/fields/GrowObjectConfigsRegistry.h"
#include "farm/fields/plots/IPlotTimerPersistenceService.h"

namespace hw::farm {

// The data is kept by reference: edits go straight into the owner's record, which must outlive
// this object.
PlotStateTransition::PlotStateTransition(PlotData& data, std::shared_ptr<IPlotTimerPersistenceService> timers,
                                         std::function<void()> save)
    : data_(data), timers_(std::move(timers)), save_(std::move(save)) {}

// The order of the checks matters: a ripe plot still has its crop type set, so harvests are tested
// before the crop. Crop set with 2 harvests is Ready; the same crop with 0 is Growing.
PlotStateType PlotStateTransition::GetGameplayState(const PlotData& data) {
    if (!data.isUnlocked) return PlotStateType::Locked;
    if (data.remainingHarvests > 0) return PlotStateType::Ready;
    if (data.growObjectType != core::GrowObjectType::None) return PlotStateType::Growing;
    return PlotStateType::Empty;
}

platform::TimeSpan PlotStateTransition::GrowDuration(core::GrowObjectType type) const {
    const GrowObjectConfig* config = GrowObjectConfigsRegistry::Instance().Get(type);
    double seconds = config ? config->growSeconds : GrowObjectConfig().growSeconds;
    const auto& levels = FarmConfig::Instance().plotUpgradeLevels;
    if (data_.level > 0 && !levels.empty()) {
        // Levels count from 1 and the list from 0, and a level past the end uses the last entry:
        // level 5 with 3 entries gives min(5, 3) - 1 = 2. Level 0 has no multiplier.
        const std::size_t index = std::min(static_cast<std::size_t>(data_.level), levels.size()) - 1;
        seconds *= levels[index].growTimeMultiplier;
    }
    return platform::TimeSpan::FromSeconds(seconds);
}

void PlotStateTransition::Changed(PlotStateType previous, PlotStateChangeKind kind) {
    // Saving comes before publishing, so subscribers react to a state that has already been handed
    // to the save.
    if (save_) save_();
    onGameplayStateChanged_.OnNext({previous, CurrentState(), kind});
}

void PlotStateTransition::SetGrowing(core::GrowObjectType type) {
    const PlotStateType previous = CurrentState();
    data_.growObjectType = type;
    data_.remainingHarvests = 0;
    if (timers_) {
        // Get returns an existing timer and ignores the duration, so the old one has to go first
        // or the new crop would inherit its time.
        timers_->Remove(data_.id, data_.fieldType);
        timers_->Get(data_.id, data_.fieldType, GrowDuration(type));
    }
    Changed(previous, PlotStateChangeKind::Planted);
}

void PlotStateTransition::SetReady() {
    const PlotStateType previous = CurrentState();
    if (timers_) timers_->Remove(data_.id, data_.fieldType);
    // At least 1, because with 0 harvests and the crop still set the plot would read as Growing
    // again.
    data_.remainingHarvests = std::max(FarmConfig::Instance().HarvestsWhenReady, 1);
    Changed(previous, PlotStateChangeKind::Ripened);
}

void PlotStateTransition::SetEmpty() {
    const PlotStateType previous = CurrentState();
    data_.growObjectType = core::GrowObjectType::None;
    data_.remainingHarvests = 0;
    if (timers_) timers_->Remove(data_.id, data_.fieldType);
    Changed(previous, PlotStateChangeKind::Cleared);
}

void PlotStateTransition::Unlock() {
    if (data_.isUnlocked) return;
    const PlotStateType previous = CurrentState();
    data_.isUnlocked = true;
    Changed(previous, PlotStateChangeKind::Unlocked);
}

bool PlotStateTransition::TakeHarvest() {
    if (CurrentState() != PlotStateType::Ready) return false;
    const PlotStateType previous = CurrentState();
    // With 2 harvests the first take leaves 1 and the plot stays Ready; the second leaves 0 and
    // clears the crop too, without which the plot would read as Growing.
    if (--data_.remainingHarvests <= 0) {
        data_.remainingHarvests = 0;
        data_.growObjectType = core::GrowObjectType::None;
    }
    Changed(previous, PlotStateChangeKind::Harvested);
    return true;
}

void PlotStateTransition::SetLevel(std::int32_t level) {
    if (level == data_.level) return;
    data_.level = level;
    // Previous and current state are equal here; listeners tell an upgrade by its kind. A timer
    // already running keeps its expiry.
    Changed(CurrentState(), PlotStateChangeKind::Upgraded);
}

bool PlotStateTransition::RipenIfDue() {
    if (CurrentState() != PlotStateType::Growing) return false;
    std::shared_ptr<core::Timer> timer = GrowTimer();
    // With no timer service there is no timer to wait for, and a growing plot ripens at the first
    // check.
    if (timer && !timer->IsExpired()) return false;
    SetReady();
    return true;
}

std::shared_ptr<core::Timer> PlotStateTransition::GrowTimer() const {
    if (!timers_ || CurrentState() != PlotStateType::Growing) return nullptr;
    // A growing plot whose timer was lost starts a new one.
    return timers_->Get(data_.id, data_.fieldType, GrowDuration(data_.growObjectType));
}

}  // namespace hw::farm
