/*
 * Runs the reset after a lost game: it raises the stored restart flag, lets the participants reset
 * their parts in list order, counts the lose if asked, and then sets the house index and saves.
 * The restart flag and the lose index live in the preferences, while IsLose lasts only as long as
 * the object.
 */
#include "people/household/ResetGameplayController.h"

#include "core/house/HouseIndexContainer.h"
#include "platform/runtime/Preferences.h"

namespace hw::people {

using hw::platform::Preferences;

ResetGameplayController::ResetGameplayController(Participants participants)
    : participants_(std::move(participants)) {
    s_instance = this;
}

ResetGameplayController::~ResetGameplayController() {
    // A controller created later may already have taken the instance, and destroying the older one
    // must not clear it.
    if (s_instance == this) s_instance = nullptr;
}

void ResetGameplayController::Setup() {
    loseIndex_ = PrefsLoseIndex();
}

int ResetGameplayController::PrefsLoseIndex() {
    return Preferences::Current().GetInt(kLoseIndexKey, 0);
}

void ResetGameplayController::SetPrefsLoseIndex(int value) {
    Preferences::Current().SetInt(kLoseIndexKey, value);
}

bool ResetGameplayController::IsRestartGameplay() const {
    return Preferences::Current().GetInt(kRestartGameplayKey, 0) == 1;
}

void ResetGameplayController::SetIsRestartGameplay(bool value) {
    Preferences::Current().SetInt(kRestartGameplayKey, value ? 1 : 0);
}

void ResetGameplayController::SetupLose(bool markLose) {
    SetIsRestartGameplay(true);
    for (const auto& participant : participants_)
        if (participant) participant->SetupLose();
    if (markLose) {
        // Counts on from the value Setup loaded. Without Setup the count starts at 0, so a stored
        // 4 would be replaced by 1 instead of 5.
        ++loseIndex_;
        SetPrefsLoseIndex(loseIndex_);
    }
    // The new family starts in the house the player has reached.
    core::HouseIndexContainer::Instance().SetHouseIndex(core::HouseIndexContainer::PrefsHouseIndex());
    Preferences::Current().Save();
    IsLose = markLose;
}

}  // namespace hw::people
