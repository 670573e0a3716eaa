#pragma once

#include "services/ads/RewardVideoController.h"

namespace hw::test {

// A rewarded video on screen or not, set by hand.
class FakeRewardVideo final : public services::RewardVideoController {
  public:
    void SetShowing(bool showing) { isRvShowing_.SetValue(showing); }
};

}  // namespace hw::test
