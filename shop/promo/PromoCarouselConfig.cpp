/*
 * Turns the remote text of the carousel settings into a PromoCarouselConfig and hands it to the
 * config service. Read checks the whole text before it gives anything back, and Apply publishes a
 * remote config only if Read accepted it. The applier remembers whether it has published yet,
 * which decides between sending the built-in values and leaving the last ones in use.
 */
#include "shop/promo/PromoCarouselConfig.h"

#include <cmath>

#include "core/model/PromoIdText.h"
#include "platform/runtime/Log.h"
#include "services/config/IConfigService.h"

namespace hw::shop {

using core::PromoId;

PromoCarouselConfig PromoCarouselConfig::GetDefaultConfig() {
    PromoCarouselConfig config;
    config.unlockTrophyRoadStep = 7;
    config.cooldownSeconds = 600;
    config.maxOffersToShow = 4;
    // The order here need not follow the priorities, as the scenario sorts them. With WelcomePack,
    // HouseOffer2, TrophyRoad, PremiumJob and RentX2 available, the limit of 4 keeps 1500, 1400,
    // 1300 and 1200 and drops 1100.
    config.promoList = {{PromoId::NoAds, 800},
                        {PromoId::WelcomePack, 1500},
                        {PromoId::WelcomePack2, 1499},
                        {PromoId::WelcomePack3, 1498},
                        {PromoId::HouseOffer2, 1400},
                        {PromoId::HouseOffer3, 1399},
                        {PromoId::HouseOffer4, 1398},
                        {PromoId::HouseOffer5, 1397},
                        {PromoId::HouseOffer6, 1396},
                        {PromoId::RentX2, 1100},
                        {PromoId::PremiumJob, 1200},
                        {PromoId::TrophyRoad, 1300},
                        {PromoId::HotOffer, 900},
                        {PromoId::RetroPack, 1000},
                        {PromoId::MoreFieldsVegetables, 1050},
                        {PromoId::MoreFieldsFlowers, 1049}};
    return config;
}

bool PromoCarouselConfig::Read(const std::string& text, PromoCarouselConfig& out, std::string& error) {
    // With exceptions off, broken JSON comes back as a discarded value, which is not an object
    // either, so one test covers both cases.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        error = "it is not a configuration";
        return false;
    }
    PromoCarouselConfig config;
    // A missing key reads as 0, but a key set to null stays null and is refused below.
    const nlohmann::json step = document.value("unlock_tr_step", nlohmann::json(0));
    const nlohmann::json cooldown = document.value("cooldown_seconds", nlohmann::json(0));
    const nlohmann::json most = document.value("max_offers_to_show", nlohmann::json(0));
    // The cooldown may be a fraction such as 0.5, while a step or count written as 4.0 is a float
    // and is refused.
    if (!step.is_number_integer() || !most.is_number_integer() || !cooldown.is_number()) {
        error = "a number is not a number";
        return false;
    }
    config.unlockTrophyRoadStep = step.get<std::int32_t>();
    config.cooldownSeconds = cooldown.get<double>();
    config.maxOffersToShow = most.get<std::int32_t>();
    if (!std::isfinite(config.cooldownSeconds) || config.cooldownSeconds < 0 || config.maxOffersToShow < 0) {
        error = "a negative cooldown or count";
        return false;
    }
    std::vector<core::OfferPrioritiesApplier::Priority> list;
    if (!core::ReadPromoPriorities(document.value("promo_list", nlohmann::json::array()), list, error))
        return false;
    for (const auto& entry : list) config.promoList.push_back({entry.id, entry.priority});
    // Only here is out written, so a refused text leaves the caller's value as it was.
    out = std::move(config);
    return true;
}

void PromoCarouselConfigApplier::Apply(const std::string& value, services::IConfigService& configService) {
    PromoCarouselConfig config;
    std::string error;
    if (!PromoCarouselConfig::Read(value, config, error)) {
        platform::Log::Warning(std::string("[ConfigService] Remote key '") + PromoCarouselConfig::kRemoteKey +
                               "' refused: " + error);
        // A refused first text sends out the built-in values; a later refusal publishes nothing.
        if (!published_) ApplyDefault(configService);
        return;
    }
    published_ = true;
    configService.ApplyConfig<PromoCarouselConfig>(PromoCarouselConfig::kRemoteKey, std::move(config));
}

void PromoCarouselConfigApplier::ApplyDefault(services::IConfigService& configService) {
    published_ = true;
    configService.ApplyConfig<PromoCarouselConfig>(PromoCarouselConfig::kRemoteKey,
                                                   PromoCarouselConfig::GetDefaultConfig());
}

}  // namespace hw::shop
