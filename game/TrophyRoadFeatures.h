/*
 * Adapts the trophy road controller to an interface in core, so code that asks about unlocked
 * features can depend on core and not on progression.
 */
#pragma once

#include <memory>

#include "core/progression/ITrophyRoadFeatures.h"
#include "platform/runtime/Inject.h"

namespace hw::progression {
class TrophyRoadController;
}

namespace hw::game {

// The trophy road's open features, as the folders below it ask for them.
class TrophyRoadFeatures final : public core::ITrophyRoadFeatures {
  public:
    using Inject = platform::Deps<progression::TrophyRoadController>;
    explicit TrophyRoadFeatures(std::shared_ptr<progression::TrophyRoadController> trophyRoad)
        : trophyRoad_(std::move(trophyRoad)) {}

    bool IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType feature) const override;
    void WaitFeatureUnlock(core::TrophyRoadUnlockFeatureType feature,
                           std::function<void()> callback) override;

  private:
    // May be null: IsFeatureUnlocked is then false for every feature. The shared pointer keeps the
    // controller alive for as long as this adapter exists.
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
};

}  // namespace hw::game
