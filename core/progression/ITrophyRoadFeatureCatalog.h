#pragma once

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/EngineEvent.h"

namespace hw::core {

// What a locked feature button asks of the trophy road: whether the current house's track unlocks the
// feature, and when that track's catalogue changes. The trophy road publishes it.
class ITrophyRoadFeatureCatalog {
  public:
    virtual ~ITrophyRoadFeatureCatalog() = default;
    // A reward of the current house's active track (for the current reward variant) unlocks the feature.
    virtual bool IsFeatureInCurrentHouseRewards(TrophyRoadUnlockFeatureType feature) const = 0;
    virtual platform::EngineEvent<>& OnRewardsCatalogChanged() = 0;
    // Whether the feature has been unlocked (claimed) already.
    virtual bool IsFeatureUnlocked(TrophyRoadUnlockFeatureType /*feature*/) const { return false; }

    // The published one; absent before the trophy road exists (callers check).
    static ITrophyRoadFeatureCatalog* Current() { return current_; }

  protected:
    static void Publish(ITrophyRoadFeatureCatalog* catalog) { current_ = catalog; }
    static void Withdraw(ITrophyRoadFeatureCatalog* catalog) {
        if (current_ == catalog) current_ = nullptr;
    }

  private:
    static inline ITrophyRoadFeatureCatalog* current_ = nullptr;
};

}  // namespace hw::core
