#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/progression/ITrophyRoadRewardsVariantResolver.h"
#include "progression/TrophyRoadPreferencesStore.h"
#include "services/config/TrophyRoadRewardsVariantRemoteConfig.h"

namespace hw::progression {

// Which of the houses' reward variants the player gets, and the lock that keeps it once the player has
// progress. A remote value moves an unlocked player; the trophy road controller remaps claims when a
// player on variant 0 is moved elsewhere.
class TrophyRoadRewardsVariantResolver final : public core::ITrophyRoadRewardsVariantResolver {
  public:
    static constexpr std::int32_t VariantCount = 4;

    // Reads the lock from the store; without a store nothing is ever locked.
    explicit TrophyRoadRewardsVariantResolver(std::shared_ptr<TrophyRoadPreferencesStore> prefsStore);

    static std::int32_t Clamp(std::int32_t index);

    int ClampedVariantIndex() const override { return clampedVariantIndex_; }
    bool HasAuthoritativeRemote() const { return hasAuthoritativeRemote_; }
    bool IsLocked() const { return isLocked_; }
    bool PendingLock() const { return pendingLock_; }
    // -1 when not locked.
    std::int32_t LockedVariantIndex() const { return isLocked_ ? clampedVariantIndex_ : -1; }
    // The remote's wish, or the variant in use before any remote value.
    std::int32_t AuthoritativeResolvedIndex() const;
    // Only a player saved on (or still unlocked at) variant 0 may be moved to another variant.
    bool CanMigrateCatalogToAnotherVariant() const;

    // Nothing for no config.
    void ApplyAuthoritativeConfig(
        const std::optional<services::TrophyRoadRewardsVariantRemoteConfig>& config);
    // True when locked afterwards; without a remote value the lock is remembered as pending.
    bool TryRequestLock();
    void PersistCurrentVariant();
    // Writes a pending lock once a remote value is known.
    bool ConsumePendingLock();
    // The key is not touched.
    void SetClampedVariantIndex(std::int32_t index);
    // The offline default (0) stands in for a remote value that never came.
    void ApplyOfflineFallbackDefault();
    // Lifts the lock for a migration; the saved key stays.
    void UnlockForVariantMigration();
    // Puts back the lock an aborted migration lifted.
    void RestoreLockAtIndex(std::int32_t index);

  private:
    bool WriteLock();

    std::shared_ptr<TrophyRoadPreferencesStore> prefsStore_;
    bool isLocked_ = false;
    bool hasAuthoritativeRemote_ = false;
    bool pendingLock_ = false;
    std::int32_t authoritativeResolvedIndex_ = -1;
    std::int32_t clampedVariantIndex_ = 0;
};

}  // namespace hw::progression
