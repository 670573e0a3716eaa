#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::shop {

class AdOfferCooldownService;
class AdOfferUnlockController;
class AdOfferViewController;
class IInitializableHudOffer;

// Starts the scene's HUD offers once its container is built: the ad offer's three parts, then every
// offer button in the order it was registered.
class CommonHudOffersEntryPoint final : public platform::IInitializable {
  public:
    using Inject = platform::Deps<AdOfferCooldownService, AdOfferUnlockController, AdOfferViewController,
                                  std::vector<std::shared_ptr<IInitializableHudOffer>>>;
    CommonHudOffersEntryPoint(std::shared_ptr<AdOfferCooldownService> cooldown,
                              std::shared_ptr<AdOfferUnlockController> unlock,
                              std::shared_ptr<AdOfferViewController> view,
                              std::vector<std::shared_ptr<IInitializableHudOffer>> offers);

    void Initialize() override;

  private:
    std::shared_ptr<AdOfferCooldownService> cooldown_;
    std::shared_ptr<AdOfferUnlockController> unlock_;
    std::shared_ptr<AdOfferViewController> view_;
    std::vector<std::shared_ptr<IInitializableHudOffer>> offers_;
};

}  // namespace hw::shop
