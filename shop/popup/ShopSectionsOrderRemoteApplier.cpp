/*
 * Turns the remote text for the section order into a complete order and hands it to the config
 * service. Text that reads well is normalized first, while unreadable text leads to the default
 * order only if nothing has been published yet.
 */
#include "shop/popup/ShopSectionsOrderRemoteApplier.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace hw::shop {

using core::ShopSectionType;

ShopSectionsOrderConfig ShopSectionsOrderConfig::GetDefault() {
    return {{ShopSectionType::Offers, ShopSectionType::VideoRewards, ShopSectionType::Money,
             ShopSectionType::HardCurrency}};
}

// Starts from an empty list and lets the same filter see the config's sections, then the default
// ones. An order of Money, Money becomes Money, Offers, VideoRewards, HardCurrency, and an empty
// one becomes the default.
ShopSectionsOrderConfig ShopSectionsOrderConfig::Normalize(const ShopSectionsOrderConfig& config) {
    const std::vector<ShopSectionType> movable = GetDefault().order;
    ShopSectionsOrderConfig whole;
    auto add = [&whole, &movable](ShopSectionType type) {
        if (std::find(movable.begin(), movable.end(), type) == movable.end()) return;
        if (std::find(whole.order.begin(), whole.order.end(), type) != whole.order.end()) return;
        whole.order.push_back(type);
    };
    for (ShopSectionType type : config.order) add(type);
    for (ShopSectionType type : movable) add(type);
    return whole;
}

ShopSectionsOrderRemoteApplier::ShopSectionsOrderRemoteApplier() : RecordApplier(kKey) {}

void ShopSectionsOrderRemoteApplier::Apply(const std::string& value,
                                           services::IConfigService& configService) {
    platform::Log::Info(std::string("Remote ") + kKey + ": " + value);
    ShopSectionsOrderConfig config;
    if (!ReadRecord(value, config)) {
        platform::Log::Warning(std::string("[ConfigService] Cannot read remote key '") + kKey + "'");
        // Once an order is out, a bad value must not replace it with the default.
        if (!published_) ApplyDefault(configService);
        return;
    }
    published_ = true;
    ApplyRecord(configService, ShopSectionsOrderConfig::Normalize(config));
}

void ShopSectionsOrderRemoteApplier::ApplyDefault(services::IConfigService& configService) {
    published_ = true;
    ApplyRecord(configService, ShopSectionsOrderConfig::GetDefault());
}

}  // namespace hw::shop
