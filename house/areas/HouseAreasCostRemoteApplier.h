#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/config/IRemoteApplier.h"

namespace hw::house {

struct AreaCostsSettings;

// Replaces a house's base area prices with the remote table of "house{N}_area_costs" (N = house index + 1)
// when it passes the checks, and then drops every remembered price. A refused table leaves the one in use.
// Without a remote value the table in use is taken again, so every arrival of remote values drops the
// remembered prices.
class HouseAreasCostRemoteApplier final : public services::IRemoteApplier {
  public:
    explicit HouseAreasCostRemoteApplier(int houseIndex);

    static std::string KeyOf(int houseIndex);
    // One applier per configured house.
    static std::vector<std::shared_ptr<services::IRemoteApplier>> CreateAll();

    std::string_view Key() const override { return key_; }
    void Apply(const std::string& value, services::IConfigService& configService) override;
    void ApplyDefault(services::IConfigService& configService) override;
    // The same without a config service: true when the house's table was replaced.
    bool ApplyText(std::string_view value);

  private:
    // The house's price table; nullptr when the house is not configured (logged when nothing is).
    AreaCostsSettings* Costs() const;

    int houseIndex_;
    std::string key_;
};

}  // namespace hw::house
