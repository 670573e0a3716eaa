/*
 * Keeps two indices, the variant in use and the one the remote asks for, and turns the second into
 * the first when the lock rules permit. A lock asked for before a remote value exists is held as
 * pending, and ConsumePendingLock writes it later. The saved key is the lasting form of the lock,
 * read back once on construction.
 */
#include "progression/TrophyRoadRewardsVariantResolver.h"

#include <algorithm>

namespace hw::progression {

TrophyRoadRewardsVariantResolver::TrophyRoadRewardsVariantResolver(
    std::shared_ptr<TrophyRoadPreferencesStore> prefsStore)
    : prefsStore_(std::move(prefsStore)) {
    // A saved key means the player was locked in an earlier session, so the lock is taken up
    // before a remote value can move the index.
    if (prefsStore_ && prefsStore_->HasActiveVariantIndex()) {
        clampedVariantIndex_ = Clamp(prefsStore_->GetActiveVariantIndex());
        isLocked_ = true;
    }
}

// With four variants the result is 0 to 3: 7 becomes 3 and -1 becomes 0.
std::int32_t TrophyRoadRewardsVariantResolver::Clamp(std::int32_t index) {
    return std::clamp(index, 0, VariantCount - 1);
}

std::int32_t TrophyRoadRewardsVariantResolver::AuthoritativeResolvedIndex() const {
    return hasAuthoritativeRemote_ ? authoritativeResolvedIndex_ : clampedVariantIndex_;
}

bool TrophyRoadRewardsVariantResolver::CanMigrateCatalogToAnotherVariant() const {
    // The saved index wins over the one in use, because UnlockForVariantMigration lifts the lock
    // but leaves the key.
    if (prefsStore_ && prefsStore_->HasActiveVariantIndex()) return prefsStore_->GetActiveVariantIndex() == 0;
    return clampedVariantIndex_ == 0;
}

void TrophyRoadRewardsVariantResolver::ApplyAuthoritativeConfig(
    const std::optional<services::TrophyRoadRewardsVariantRemoteConfig>& config) {
    if (!config) return;
    hasAuthoritativeRemote_ = true;
    authoritativeResolvedIndex_ = Clamp(config->VariantIndex);
    // Moving an unlocked player off variant 0 is the controller's migration, not a plain switch.
    if (!isLocked_ &&
        (authoritativeResolvedIndex_ == clampedVariantIndex_ || !CanMigrateCatalogToAnotherVariant()))
        clampedVariantIndex_ = authoritativeResolvedIndex_;
}

bool TrophyRoadRewardsVariantResolver::WriteLock() {
    bool written = false;
    // The remote index starts at -1, so the range check keeps an unset value out of the store.
    if (prefsStore_ && hasAuthoritativeRemote_ && authoritativeResolvedIndex_ >= 0 &&
        authoritativeResolvedIndex_ < VariantCount) {
        clampedVariantIndex_ = authoritativeResolvedIndex_;
        prefsStore_->SetActiveVariantIndex(clampedVariantIndex_);
        isLocked_ = true;
        written = true;
    }
    // A lock that could not be written stays pending, so a later ConsumePendingLock can try again.
    pendingLock_ = !written;
    return written;
}

bool TrophyRoadRewardsVariantResolver::TryRequestLock() {
    if (isLocked_) return true;
    if (hasAuthoritativeRemote_) return WriteLock();
    pendingLock_ = true;
    return false;
}

void TrophyRoadRewardsVariantResolver::PersistCurrentVariant() {
    if (isLocked_) return;
    if (hasAuthoritativeRemote_)
        WriteLock();
    else
        pendingLock_ = true;
}

bool TrophyRoadRewardsVariantResolver::ConsumePendingLock() {
    if (!pendingLock_ || isLocked_ || !hasAuthoritativeRemote_) return false;
    pendingLock_ = false;
    return WriteLock();
}

void TrophyRoadRewardsVariantResolver::SetClampedVariantIndex(std::int32_t index) {
    clampedVariantIndex_ = Clamp(index);
}

void TrophyRoadRewardsVariantResolver::ApplyOfflineFallbackDefault() {
    hasAuthoritativeRemote_ = true;
    authoritativeResolvedIndex_ = Clamp(services::TrophyRoadRewardsVariantRemoteConfig::DefaultVariantIndex);
    if (!isLocked_) clampedVariantIndex_ = authoritativeResolvedIndex_;
}

void TrophyRoadRewardsVariantResolver::UnlockForVariantMigration() {
    isLocked_ = false;
}

void TrophyRoadRewardsVariantResolver::RestoreLockAtIndex(std::int32_t index) {
    if (!prefsStore_) return;
    const std::int32_t v = Clamp(index);
    // Both indices get the same value, so AuthoritativeResolvedIndex returns it with or without a
    // remote value.
    authoritativeResolvedIndex_ = clampedVariantIndex_ = v;
    prefsStore_->SetActiveVariantIndex(v);
    pendingLock_ = false;
    isLocked_ = true;
}

}  // namespace hw::progression
