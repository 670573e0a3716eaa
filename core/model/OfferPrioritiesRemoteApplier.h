#pragma once

#include <string>

#include "core/model/OfferPrioritiesApplier.h"
#include "services/config/IRemoteApplier.h"

namespace hw::core {

// Publishes the HUD's offer priorities of the remote "hud_left_offer_priorities"
// ({"maxOffers": N, "priorities": [{"id": NAME, "priority": N}, ...]}), or the built-in table when the key
// has no value. A table with an unknown offer name, or not of that shape, is refused whole with a log
// line and the table in use stays. Nothing reads it yet: the HUD's column keeps the built-in order.
class OfferPrioritiesRemoteApplier final : public services::IRemoteApplier {
  public:
    static constexpr const char* kKey = "hud_left_offer_priorities";

    std::string_view Key() const override { return kKey; }
    void Apply(const std::string& value, services::IConfigService& configService) override;
    void ApplyDefault(services::IConfigService& configService) override;

  private:
    bool published_ = false;
};

}  // namespace hw::core
