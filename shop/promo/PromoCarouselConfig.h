#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/PromoId.h"
#include "services/config/IRemoteApplier.h"

namespace hw::shop {

// One candidate of the promo carousel: a higher priority comes earlier.
struct PromoOfferConfig {
    core::PromoId id = core::PromoId::None;
    std::int32_t priority = 0;
};

// The promo carousel's configuration (remote "in_game_promo").
struct PromoCarouselConfig {
    static constexpr const char* kRemoteKey = "in_game_promo";

    std::int32_t unlockTrophyRoadStep = 0;  // carried only: the carousel waits for the shop feature
    double cooldownSeconds = 0;
    std::int32_t maxOffersToShow = 0;
    std::vector<PromoOfferConfig> promoList;

    // The built-in configuration: at most four popups, ten minutes apart.
    static PromoCarouselConfig GetDefaultConfig();
    // The configuration of a remote text ({"unlock_tr_step", "cooldown_seconds", "max_offers_to_show",
    // "promo_list": [{"id": NAME, "priority": N}]}); false, with the reason, when it is refused whole.
    static bool Read(const std::string& text, PromoCarouselConfig& out, std::string& error);
};

// Publishes the carousel's configuration of "in_game_promo", or the built-in one without a remote value.
// A configuration that names an unknown offer, or is not of its shape, is refused whole with a log line;
// the one in use stays.
class PromoCarouselConfigApplier final : public services::IRemoteApplier {
  public:
    std::string_view Key() const override { return PromoCarouselConfig::kRemoteKey; }
    void Apply(const std::string& value, services::IConfigService& configService) override;
    void ApplyDefault(services::IConfigService& configService) override;

  private:
    bool published_ = false;
};

}  // namespace hw::shop
