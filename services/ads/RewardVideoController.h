#pragma once

#include <functional>
#include <string_view>

#include "platform/runtime/ReactiveProperty.h"

namespace hw::services {

// Rewarded videos. Until the advert SDK is wired in, no video is ever loaded, so none ever shows.
class RewardVideoController {
  public:
    // True while a rewarded video is on screen.
    platform::ReadOnlyReactiveProperty<bool> IsRvShowing() const { return isRvShowing_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsRvAvailable() const { return isRvAvailable_.AsReadOnly(); }

    // Nothing is loaded: the callback hears at once that no reward was earned.
    void TryShowRewardVideo(std::string_view /*placement*/, const std::function<void(bool)>& callback) {
        if (callback) callback(false);
    }

  protected:
    platform::ReactiveProperty<bool> isRvShowing_{false};
    platform::ReactiveProperty<bool> isRvAvailable_{false};
};

}  // namespace hw::services
