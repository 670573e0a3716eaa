/*
 * Maps trophy-road values to preference keys and passes them straight to the store that
 * Preferences::Current() returns at the time of the call, so nothing is cached between calls.
 * Setters write what they are given without checking or clamping it, and the JSON strings go
 * through unparsed. No setter saves by itself: a caller that changes several values calls Flush
 * after the last one.
 */
#include "progression/TrophyRoadPreferencesStore.h"

#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadPrefsKeys.h"

namespace hw::progression {

using platform::Preferences;
using Keys = TrophyRoadPrefsKeys;

std::int32_t TrophyRoadPreferencesStore::GetScore() const {
    return Preferences::Current().GetInt(Keys::Score, 0);
}
void TrophyRoadPreferencesStore::SetScore(std::int32_t score) {
    Preferences::Current().SetInt(Keys::Score, score);
}
// Kept apart from the score, so raising the score leaves it alone: with 80 here and a score of
// 120, the popup still has 40 to animate.
std::int32_t TrophyRoadPreferencesStore::GetLastOpenScore() const {
    return Preferences::Current().GetInt(Keys::LastOpenScore, 0);
}
void TrophyRoadPreferencesStore::SetLastOpenScore(std::int32_t score) {
    Preferences::Current().SetInt(Keys::LastOpenScore, score);
}
bool TrophyRoadPreferencesStore::HasPurchasedPremium() const {
    return Preferences::Current().GetInt(Keys::HasPurchasedPremium, 0) == 1;
}
void TrophyRoadPreferencesStore::SetPurchasedPremium() {
    Preferences::Current().SetInt(Keys::HasPurchasedPremium, 1);
}
std::string TrophyRoadPreferencesStore::GetUnlockedFeatures() const {
    return Preferences::Current().GetString(Keys::UnlockedFeatures);
}
void TrophyRoadPreferencesStore::SetUnlockedFeatures(const std::string& json) {
    Preferences::Current().SetString(Keys::UnlockedFeatures, json);
}
std::string TrophyRoadPreferencesStore::GetFreeCollectedData() const {
    return Preferences::Current().GetString(Keys::CollectedData);
}
void TrophyRoadPreferencesStore::SetFreeCollectedData(const std::string& json) {
    Preferences::Current().SetString(Keys::CollectedData, json);
}
std::string TrophyRoadPreferencesStore::GetPremiumCollectedData() const {
    return Preferences::Current().GetString(Keys::PremiumCollectedData);
}
void TrophyRoadPreferencesStore::SetPremiumCollectedData(const std::string& json) {
    Preferences::Current().SetString(Keys::PremiumCollectedData, json);
}
// Any non-zero value counts as done, unlike HasPurchasedPremium, where a stored 2 reads as not
// owned.
bool TrophyRoadPreferencesStore::HasMilestoneHouseCollectedSyncV1() const {
    return Preferences::Current().GetInt(Keys::MilestoneHouseCollectedSyncV1, 0) != 0;
}
void TrophyRoadPreferencesStore::SetMilestoneHouseCollectedSyncV1() {
    Preferences::Current().SetInt(Keys::MilestoneHouseCollectedSyncV1, 1);
}
// The number goes into the key as given, with no range check: house 2 looks up
// "TrophyRoadCollectedData_House_2". This tells a stored empty list from an absent one, which the
// returned string alone cannot.
bool TrophyRoadPreferencesStore::HasLegacyHouseCollectedKey(int house) const {
    return Preferences::Current().HasKey(Keys::LegacyCollectedDataHouseKey(house));
}
std::string TrophyRoadPreferencesStore::GetLegacyHouseCollectedJson(int house) const {
    return Preferences::Current().GetString(Keys::LegacyCollectedDataHouseKey(house));
}
// Takes the stored list with it, so read the JSON first if it is still needed.
void TrophyRoadPreferencesStore::DeleteLegacyHouseCollectedKey(int house) {
    Preferences::Current().DeleteKey(Keys::LegacyCollectedDataHouseKey(house));
}
std::int32_t TrophyRoadPreferencesStore::GetShopStepToWait() const {
    return Preferences::Current().GetInt(Keys::ShopFeatureUnlockStepToWait, 5);
}
void TrophyRoadPreferencesStore::SetShopStepToWait(std::int32_t step) {
    Preferences::Current().SetInt(Keys::ShopFeatureUnlockStepToWait, step);
}
bool TrophyRoadPreferencesStore::HasActiveVariantIndex() const {
    return Preferences::Current().HasKey(Keys::ActiveVariantIndex);
}
// An absent key and a locked variant 0 both read as 0; only HasActiveVariantIndex tells them
// apart.
std::int32_t TrophyRoadPreferencesStore::GetActiveVariantIndex() const {
    return Preferences::Current().GetInt(Keys::ActiveVariantIndex, 0);
}
// Writing any index, 0 included, creates the key and so locks the variant.
void TrophyRoadPreferencesStore::SetActiveVariantIndex(std::int32_t index) {
    Preferences::Current().SetInt(Keys::ActiveVariantIndex, index);
}
bool TrophyRoadPreferencesStore::HasVariantMigrationV1() const {
    return Preferences::Current().HasKey(Keys::VariantMigrationV1);
}
void TrophyRoadPreferencesStore::SetVariantMigrationV1() {
    Preferences::Current().SetInt(Keys::VariantMigrationV1, 1);
}
void TrophyRoadPreferencesStore::Flush() {
    Preferences::Current().Save();
}

}  // namespace hw::progression
