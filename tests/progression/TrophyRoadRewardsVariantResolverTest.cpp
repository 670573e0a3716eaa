/*
 * Checks how the resolver settles which rewards variant a player is on, from the remote value, the
 * saved lock and the offline fallback. Every test runs on a fresh in-memory preferences store, and
 * a lock the resolver should find saved is written before Make builds it. A lock requested after a
 * remote value is written directly; one requested earlier waits until a value or the fallback is
 * applied. Variants run from 0 to 3, and values outside that range are expected to be clamped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadRewardsVariantResolver.h"

namespace hw::progression {
namespace {

using platform::Preferences;
using services::TrophyRoadRewardsVariantRemoteConfig;

constexpr const char* kLockKey = "TrophyRoadActiveVariantIndex";

class VariantResolverTest : public ::testing::Test {
  protected:
    void SetUp() override { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    void TearDown() override { Preferences::SetCurrent(nullptr); }

    static std::optional<TrophyRoadRewardsVariantRemoteConfig> Remote(std::int32_t index) {
        TrophyRoadRewardsVariantRemoteConfig config;
        config.VariantIndex = index;
        return config;
    }
    TrophyRoadRewardsVariantResolver Make() {
        return TrophyRoadRewardsVariantResolver(std::make_shared<TrophyRoadPreferencesStore>());
    }
};

TEST_F(VariantResolverTest, RemoteTwoBeforeTheLockIsAskedForIsTheVariantLocked) {
    auto resolver = Make();
    resolver.ApplyAuthoritativeConfig(Remote(2));
    // The remote 2 changes the authoritative index at once, while the player stays on 0 with
    // nothing saved until the lock is requested.
    EXPECT_EQ(resolver.AuthoritativeResolvedIndex(), 2);
    EXPECT_EQ(resolver.ClampedVariantIndex(), 0) << "leaving variant 0 is the controller's migration";
    EXPECT_FALSE(Preferences::Current().HasKey(kLockKey));

    // The player's first progress asks for the lock: the remote's variant is written directly.
    EXPECT_TRUE(resolver.TryRequestLock());
    EXPECT_EQ(resolver.ClampedVariantIndex(), 2);
    EXPECT_EQ(Preferences::Current().GetInt(kLockKey, -1), 2);

    // A later remote value moves a player locked on 2 nowhere.
    resolver.ApplyAuthoritativeConfig(Remote(1));
    EXPECT_EQ(resolver.ClampedVariantIndex(), 2);
    EXPECT_FALSE(resolver.CanMigrateCatalogToAnotherVariant());
    EXPECT_EQ(Preferences::Current().GetInt(kLockKey, -1), 2);
}

TEST_F(VariantResolverTest, SavedLockIsReadBackAndClamped) {
    // A saved 9 is past the last slot, so both indices read 3 while the lock itself still counts.
    Preferences::Current().SetInt(kLockKey, 9);
    auto resolver = Make();
    EXPECT_TRUE(resolver.IsLocked());
    EXPECT_EQ(resolver.ClampedVariantIndex(), 3);
    EXPECT_EQ(resolver.LockedVariantIndex(), 3);
}

TEST_F(VariantResolverTest, LockWithoutRemoteWaitsAndIsWrittenOnceOneArrives) {
    auto resolver = Make();
    EXPECT_FALSE(resolver.TryRequestLock());
    EXPECT_TRUE(resolver.PendingLock());
    EXPECT_FALSE(Preferences::Current().HasKey(kLockKey));

    // The fallback takes the place of a remote value: the waiting lock can then be consumed, and 0
    // is written.
    resolver.ApplyOfflineFallbackDefault();
    EXPECT_TRUE(resolver.ConsumePendingLock());
    EXPECT_TRUE(resolver.IsLocked());
    EXPECT_FALSE(resolver.PendingLock());
    EXPECT_EQ(Preferences::Current().GetInt(kLockKey, -1), 0);
}

TEST_F(VariantResolverTest, AbortedMigrationPutsTheLockBack) {
    Preferences::Current().SetInt(kLockKey, 0);
    auto resolver = Make();
    // The lock comes off before the index moves; restoring it at 0 also undoes the 3 set in
    // between.
    resolver.UnlockForVariantMigration();
    resolver.SetClampedVariantIndex(3);
    EXPECT_FALSE(resolver.IsLocked());
    resolver.RestoreLockAtIndex(0);
    EXPECT_TRUE(resolver.IsLocked());
    EXPECT_EQ(resolver.ClampedVariantIndex(), 0);
    EXPECT_EQ(Preferences::Current().GetInt(kLockKey, -1), 0);
}

struct ClampCase {
    std::int32_t remote;
    std::int32_t expected;
};

// Uses WithParamInterface since VariantResolverTest already derives from ::testing::Test;
// TestWithParam would add a second Test base.
class VariantClampTest : public VariantResolverTest, public ::testing::WithParamInterface<ClampCase> {};

// An unlocked player already off variant 0 follows the remote value directly, clamped to the four slots.
TEST_P(VariantClampTest, UnlockedPlayerOffVariantZeroFollowsTheClampedRemote) {
    auto resolver = Make();
    // Starting from 1 matters: an unlocked player on 0 keeps 0 when a remote value arrives, as the
    // first test expects.
    resolver.SetClampedVariantIndex(1);
    resolver.ApplyAuthoritativeConfig(Remote(GetParam().remote));
    EXPECT_EQ(resolver.AuthoritativeResolvedIndex(), GetParam().expected);
    EXPECT_EQ(resolver.ClampedVariantIndex(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, VariantClampTest,
                         ::testing::Values(ClampCase{7, 3}, ClampCase{-2, 0}, ClampCase{2, 2}));

}  // namespace
}  // namespace hw::progression
