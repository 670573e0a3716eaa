#pragma once

#include <functional>

#include "core/progression/TrophyRoadUnlockFeatureType.h"

namespace hw::core {

// Which features the trophy road has opened, for the folders below it; the trophy road's side answers.
class ITrophyRoadFeatures {
  public:
    virtual ~ITrophyRoadFeatures() = default;
    virtual bool IsFeatureUnlocked(TrophyRoadUnlockFeatureType feature) const = 0;
    // Runs the callback once the feature is open: at once when it already is.
    virtual void WaitFeatureUnlock(TrophyRoadUnlockFeatureType feature, std::function<void()> callback) = 0;
};

}  // namespace hw::core
