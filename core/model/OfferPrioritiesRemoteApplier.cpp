/*
 * Turns the remote text into a Config and publishes it under kKey, falling back to the built-in
 * HUD table. The published_ flag decides whether a refused text needs that fallback or leaves the
 * earlier table alone.
 */
#include "core/model/OfferPrioritiesRemoteApplier.h"

#include "core/model/PromoIdText.h"
#include "platform/runtime/Log.h"
#include "services/config/IConfigService.h"

namespace hw::core {

void OfferPrioritiesRemoteApplier::Apply(const std::string& value, services::IConfigService& configService) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below.
    const nlohmann::json document = nlohmann::json::parse(value, nullptr, false);
    std::string error;
    OfferPrioritiesApplier::Config config;
    if (!document.is_object()) {
        error = "it is not a table";
    } else if (!document.value("maxOffers", nlohmann::json(0)).is_number_integer() ||
               document.value("maxOffers", 0) < 0) {
        error = "maxOffers is not a count";
    } else {
        // Absent fields take defaults, so "{}" is accepted as a limit of 0 with no priorities.
        config.maxOffers = document.value("maxOffers", 0);
        ReadPromoPriorities(document.value("priorities", nlohmann::json::array()), config.priorities, error);
    }
    if (!error.empty()) {
        platform::Log::Warning(std::string("[ConfigService] Remote key '") + kKey + "' refused: " + error);
        // Only a refusal before the first publish brings in the default; later ones change
        // nothing.
        if (!published_) ApplyDefault(configService);
        return;
    }
    published_ = true;
    configService.ApplyConfig<OfferPrioritiesApplier::Config>(kKey, std::move(config));
}

void OfferPrioritiesRemoteApplier::ApplyDefault(services::IConfigService& configService) {
    published_ = true;
    configService.ApplyConfig<OfferPrioritiesApplier::Config>(
        kKey, OfferPrioritiesApplier::Config::GetDefaultHudConfig());
}

}  // namespace hw::core
