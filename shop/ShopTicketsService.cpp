/*
 * Combines the shop's ticket packs with remote overrides. The constructor subscribes to one config
 * per pack, each record that arrives is kept in overrides_, and the amount and bonus getters look
 * there before falling back to the pack. CreateRemoteAppliers registers under the same purchaseKey
 * that the constructor and getters use, so the three must change together.
 */
#include "shop/ShopTicketsService.h"

#include "services/config/CheckedRecordApplier.h"
#include "services/config/IConfigService.h"
#include "shop/ShopSettings.h"

namespace hw::shop {

namespace {

// Returns the reason for a refusal, or an empty text when the record passes. Absent fields are not
// checked, so a bonus of 0 alone passes while an amount of 0 is refused.
std::string CheckTicketsPack(const TicketsPackRemoteConfig& config) {
    if (config.amount && *config.amount < 1)
        return "amount " + std::to_string(*config.amount) + " is below 1";
    if (config.bonus && *config.bonus < 0) return "bonus " + std::to_string(*config.bonus) + " is below 0";
    return {};
}

}  // namespace

ShopTicketsService::ShopTicketsService(std::shared_ptr<services::IConfigService> configService) {
    // With no config service overrides_ stays empty, and both getters answer from the packs.
    if (!configService) return;
    for (const ShopItemPurchaseData& pack : GetTicketsProducts()) {
        const std::string key = pack.purchaseKey;
        // A record replaces the earlier one whole: after an amount of 12, a record with only a
        // bonus gives the amount back to the pack.
        configService->GetConfig<TicketsPackRemoteConfig>(key)
            .Subscribe([this, key](const TicketsPackRemoteConfig& config) { overrides_[key] = config; })
            .AddTo(subscriptions_);
    }
}

ShopTicketsService::~ShopTicketsService() {
    // The callbacks write through this, so they must end before the object does.
    Dispose();
}

std::vector<std::shared_ptr<services::IRemoteApplier>> ShopTicketsService::CreateRemoteAppliers(
    const ShopSettings& settings) {
    std::vector<std::shared_ptr<services::IRemoteApplier>> appliers;
    for (const ShopItemPurchaseData& pack : settings.ShopAdsSkipTicketsData)
        appliers.push_back(std::make_shared<services::CheckedRecordApplier<TicketsPackRemoteConfig>>(
            pack.purchaseKey, TicketsPackRemoteConfig{}, CheckTicketsPack));
    return appliers;
}

bool ShopTicketsService::IsFeatureEnabled() const {
    return ShopSettings::Instance().IsAdsTicketsFeatureEnabled;
}

const std::vector<ShopItemPurchaseData>& ShopTicketsService::GetTicketsProducts() const {
    return ShopSettings::Instance().ShopAdsSkipTicketsData;
}

std::int32_t ShopTicketsService::GetTicketsAmount(const ShopItemPurchaseData& pack) const {
    auto it = overrides_.find(pack.purchaseKey);
    return it != overrides_.end() && it->second.amount ? *it->second.amount : pack.statItemData.itemCount;
}

std::int32_t ShopTicketsService::GetBonusAmount(const ShopItemPurchaseData& pack) const {
    auto it = overrides_.find(pack.purchaseKey);
    return it != overrides_.end() && it->second.bonus ? *it->second.bonus : pack.bonusLabel;
}

void ShopTicketsService::Dispose() {
    subscriptions_.Clear();
}

}  // namespace hw::shop
