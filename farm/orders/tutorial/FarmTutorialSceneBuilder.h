#pragma once

namespace hw::platform {
class RectTransform;
class Transform;
}  // namespace hw::platform

namespace hw::farm {

class FarmTutorialSettings;

// The farm scene's tutorial anchors: under `overlay` (a rect over the whole screen) the "FarmTutorial"
// node with the crop bed's and the truck's highlights (each with its focus child), the crop bed's hand and
// tooltip points; beside the truck its camera, tooltip and hand points.
void BuildFarmTutorialScenePoints(FarmTutorialSettings& settings, platform::RectTransform& overlay,
                                  platform::Transform& truck);

}  // namespace hw::farm
