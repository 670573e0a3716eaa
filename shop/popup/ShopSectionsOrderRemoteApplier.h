#pragma once

#include <string>
#include <vector>

#include "core/model/ShopSectionType.h"
#include "platform/runtime/Json.h"
#include "services/config/RecordApplier.h"

namespace hw::shop {

// The order of the shop's movable sections.
struct ShopSectionsOrderConfig {
    std::vector<core::ShopSectionType> order;

    // Offers, VideoRewards, Money, HardCurrency.
    static ShopSectionsOrderConfig GetDefault();
    // The order made whole, as the applier publishes it.
    static ShopSectionsOrderConfig Normalize(const ShopSectionsOrderConfig& config);
};
HW_JSON_RECORD(ShopSectionsOrderConfig, order)

// The remote order of the shop's four movable sections ("shop_sections_order": {"order": [6, 2, 5, 1]}).
// Every order it publishes is whole: the movable sections it names, each once and in its order, then the
// ones it leaves out in the default order; any other section is dropped. Text that is no such record is
// logged and the order in use stays (the default until a good one arrives).
class ShopSectionsOrderRemoteApplier final : public services::RecordApplier<ShopSectionsOrderConfig> {
  public:
    static constexpr const char* kKey = "shop_sections_order";

    ShopSectionsOrderRemoteApplier();

    void Apply(const std::string& value, services::IConfigService& configService) override;
    void ApplyDefault(services::IConfigService& configService) override;

  private:
    bool published_ = false;
};

}  // namespace hw::shop
