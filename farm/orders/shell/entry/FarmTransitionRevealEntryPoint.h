#pragma once

#include <memory>
#include <vector>

#include "farm/orders/tutorial/IFarmTutorialRunner.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class ILoadingSessionIntent;
class ISceneTransitionReveal;
}  // namespace hw::core

namespace hw::farm {

class IFarmSceneReadiness;

// The shop's promotional carousel on the farm, asked to start once the intro and the tutorial are over.
class IFarmPromoCarousel {
  public:
    virtual ~IFarmPromoCarousel() = default;
    virtual void TryTriggerCarousel() = 0;
};
using FarmPromoCarousels = std::vector<std::shared_ptr<IFarmPromoCarousel>>;

// The farm's reveal, after every entry point has started: a trip waits for the preload and the location
// set-up, the transition cover comes down, then once the intro and the farm tutorial are done the promo
// carousel may start. Leaving the farm ends every wait.
class FarmTransitionRevealEntryPoint final : public platform::IStartable {
  public:
    static constexpr double kPollSeconds = 0.25;

    using Inject = platform::Deps<IFarmSceneReadiness, core::ILoadingSessionIntent,
                                  core::ISceneTransitionReveal, FarmTutorialRunners, FarmPromoCarousels>;
    FarmTransitionRevealEntryPoint(std::shared_ptr<IFarmSceneReadiness> readiness,
                                   std::shared_ptr<core::ILoadingSessionIntent> intent,
                                   std::shared_ptr<core::ISceneTransitionReveal> reveal,
                                   FarmTutorialRunners tutorial, FarmPromoCarousels carousels);
    ~FarmTransitionRevealEntryPoint() override;

    void Start() override;

  private:
    std::shared_ptr<IFarmSceneReadiness> readiness_;
    std::shared_ptr<core::ILoadingSessionIntent> intent_;
    std::shared_ptr<core::ISceneTransitionReveal> reveal_;
    FarmTutorialRunners tutorial_;
    FarmPromoCarousels carousels_;
    platform::CancellationTokenSource cts_;
};

}  // namespace hw::farm
