#pragma once

#include "platform/runtime/Observable.h"

namespace hw::core {
class IGraphActivity;
}
namespace hw::services {
class RewardVideoController;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::life {

// True while no scripted event, rewarded video or popup is on screen: the moment the house's own
// initiatives (the HUD flow services, a tutorial's hand) may take the screen. Only changes pass; a
// missing source never holds the HUD. The sources must outlive the subscriptions.
platform::Observable<bool> HudFree(const core::IGraphActivity* graphs,
                                   const services::RewardVideoController* rewardVideo,
                                   const ui::PopupManager* popupManager);

}  // namespace hw::life
