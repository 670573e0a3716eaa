#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Json.h"
#include "shop/ShopItemPurchaseData.h"

namespace hw::services {
class IConfigService;
class IRemoteApplier;
}  // namespace hw::services

namespace hw::shop {

struct ShopSettings;

// The remote tuning of one ticket pack, read from the remote key named after the pack's offer key:
// {"amount": 12, "bonus": 2}. A field left out keeps the pack's own value.
struct TicketsPackRemoteConfig {
    std::optional<std::int32_t> amount;  // at least 1
    std::optional<std::int32_t> bonus;   // at least 0
};
HW_JSON_RECORD(TicketsPackRemoteConfig, amount, bonus)

// Whether the shop offers ad-skip tickets at all, its ticket packs, and each pack's count and bonus with
// their remote overrides.
class ShopTicketsService : public platform::IDisposable {
  public:
    using Inject = platform::Deps<services::IConfigService>;

    explicit ShopTicketsService(std::shared_ptr<services::IConfigService> configService);
    ~ShopTicketsService() override;
    ShopTicketsService(const ShopTicketsService&) = delete;
    ShopTicketsService& operator=(const ShopTicketsService&) = delete;

    // One applier per ticket pack of the settings, each refusing a count below 1 or a bonus below 0.
    static std::vector<std::shared_ptr<services::IRemoteApplier>> CreateRemoteAppliers(
        const ShopSettings& settings);

    bool IsFeatureEnabled() const;
    const std::vector<ShopItemPurchaseData>& GetTicketsProducts() const;
    std::int32_t GetTicketsAmount(const ShopItemPurchaseData& pack) const;
    std::int32_t GetBonusAmount(const ShopItemPurchaseData& pack) const;

    void Dispose() override;

  private:
    std::map<std::string, TicketsPackRemoteConfig, std::less<>> overrides_;
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::shop
