/*
 * Turns a pivot, tilt and distance into the camera's pose. Stepping back from the pivot along the
 * view keeps it at the centre of the picture, whichever values, smoothed or target, are used.
 */
#include "ui/camera/PivotCameraTransform.h"

#include "platform/engine/Transform.h"

namespace hw::ui {

void PivotCameraTransform::ApplySmoothed() const {
    Place(state_->Pivot, state_->CurrentTilt(), state_->Distance);
}

void PivotCameraTransform::ApplyImmediate() const {
    Place(state_->TargetPivot, state_->TargetTilt(), state_->Distance);
}

void PivotCameraTransform::Place(platform::Vector3 pivot, float tilt, float distance) const {
    const PivotCameraState::Turn& turn = state_->TurnAt(tilt);
    state_->Camera().transform().SetPositionAndRotation(pivot - turn.forward * distance, turn.rotation);
}

}  // namespace hw::ui
