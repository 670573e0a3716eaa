#pragma once

namespace hw::ui {
class MovePointFeedbackView;
}

namespace hw::game {

// The objects every scene with a world builds alike.

// "CameraRoot": the main camera with the free and follow cameras, their screen effects and the camera
// controller.
void BuildCameraRoot();
// "MovePointFeedback": the walk marker (hidden until the first walk order) with its distance trigger.
ui::MovePointFeedbackView& BuildMovePointFeedback();

}  // namespace hw::game
