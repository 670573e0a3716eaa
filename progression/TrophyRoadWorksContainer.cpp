/*
 * Builds the gated list from the trophy road's catalogue and the unlocked list from preferences.
 * Setup does both and then listens for catalogue changes, which rebuild only the gated list.
 * UnlockWorkType saves the whole unlocked list after each addition.
 */
#include "progression/TrophyRoadWorksContainer.h"

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"

namespace hw::progression {

TrophyRoadWorksContainer::~TrophyRoadWorksContainer() {
    // The catalogue callback captures this container, so it has to be removed before the object
    // goes.
    Detach();
    // A newer container may have taken over the static pointer, so only the current one clears it.
    if (s_instance == this) s_instance = nullptr;
}

void TrophyRoadWorksContainer::Setup() {
    isSetUp_ = true;
    RebuildGated();
    LoadUnlocked();
    // Dropping the earlier subscription first keeps a repeated Setup from adding a second
    // callback.
    Detach();
    TrophyRoadController* trophy = TrophyRoadController::Instance();
    if (trophy == nullptr) return;
    attachedTo_ = trophy;
    catalogChangedId_ = trophy->OnRewardsCatalogChanged().Add([this] { RebuildGated(); });
}

void TrophyRoadWorksContainer::Dispose() {
    isSetUp_ = false;
    Detach();
}

void TrophyRoadWorksContainer::Detach() {
    // The controller is a global service that outlives this container only in tests.
    if (attachedTo_ != nullptr && TrophyRoadController::Instance() == attachedTo_)
        attachedTo_->OnRewardsCatalogChanged().Remove(catalogChangedId_);
    attachedTo_ = nullptr;
    catalogChangedId_ = 0;
}

void TrophyRoadWorksContainer::RebuildGated() {
    gated_.clear();
    const TrophyRoadController* trophy = TrophyRoadController::Instance();
    // Without a controller the gated list stays empty, and IsWorkUnlocked then answers true for
    // every type.
    if (trophy == nullptr) return;
    for (const core::TrophyRoadRewardItem& item : trophy->RewardData()) {
        const core::WorkType workType = item.UnlockWorkType();
        if (workType != core::WorkType::None &&
            std::find(gated_.begin(), gated_.end(), workType) == gated_.end())
            gated_.push_back(workType);
    }
}

void TrophyRoadWorksContainer::LoadUnlocked() {
    unlocked_.clear();
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(LockedWorkTypesKey)) return;
    std::vector<core::WorkType> stored;
    if (!platform::TryParse(prefs.GetString(LockedWorkTypesKey), stored)) {
        // The claimed work-type rewards unlock their types again when the trophy road loads.
        platform::Log::Error(std::string("[TrophyRoadWorksContainer] '") + LockedWorkTypesKey +
                             "' is not a list of work types; the claimed rewards will unlock them again");
        return;
    }
    // None and repeated entries are dropped, so a stored A, None, A loads as A alone.
    for (core::WorkType type : stored)
        if (type != core::WorkType::None && !IsWorkTypeUnlocked(type)) unlocked_.push_back(type);
}

void TrophyRoadWorksContainer::UnlockWorkType(core::WorkType workType) {
    if (workType == core::WorkType::None || IsWorkTypeUnlocked(workType)) return;
    unlocked_.push_back(workType);
    platform::Preferences::Current().SetString(LockedWorkTypesKey, platform::Dump(unlocked_));
}

}  // namespace hw::progression
