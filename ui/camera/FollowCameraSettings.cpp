/*
 * Checks the loaded follow values and passes them on to the follow camera. ApplyTo does no
 * checking of its own, so Initialize has to run first.
 */
#include "ui/camera/FollowCameraSettings.h"

#include "platform/runtime/Log.h"
#include "ui/camera/FollowCameraHandler.h"

namespace hw::ui {

void FollowCameraSettings::Initialize() {
    const FollowCameraSettings defaults;
    // The negated test also refuses NaN, for which every ordered comparison is false. A speed of 0
    // passes, while a duration of 0 falls back to 1.
    if (!(followSpeed >= 0)) {
        platform::Log::Warning("[FollowCameraSettings] followSpeed " + std::to_string(followSpeed) +
                               " is negative; keeping " + std::to_string(defaults.followSpeed));
        followSpeed = defaults.followSpeed;
    }
    if (!(switchFollowDuration > 0)) {
        platform::Log::Warning("[FollowCameraSettings] switchFollowDuration " +
                               std::to_string(switchFollowDuration) + " is not above 0; keeping " +
                               std::to_string(defaults.switchFollowDuration));
        switchFollowDuration = defaults.switchFollowDuration;
    }
}

void FollowCameraSettings::ApplyTo(FollowCameraHandler& handler) const {
    handler.SetupFollowOffset(followOffset);
    handler.SetFollowSpeed(followSpeed);
    handler.SetSwitchFollowDuration(switchFollowDuration);
}

}  // namespace hw::ui
