#include "ui/camera/PivotCameraTransform.h"

#include "platform/engine/Transform.h"
#include "ui/camera/CameraMath.h"

namespace hw::ui {

void PivotCameraTransform::ApplySmoothed() const {
    Place(state_->Pivot, state_->CurrentTilt(), state_->Distance);
}

void PivotCameraTransform::ApplyImmediate() const {
    Place(state_->TargetPivot, state_->TargetTilt(), state_->Distance);
}

void PivotCameraTransform::Place(platform::Vector3 pivot, float tilt, float distance) const {
    const platform::Quaternion rotation = PitchYawRotation(tilt, state_->Settings().HorizontalRotation);
    const platform::Vector3 forward = rotation * platform::Vector3::Forward();
    state_->Camera().transform().SetPositionAndRotation(pivot - forward * distance, rotation);
}

}  // namespace hw::ui
