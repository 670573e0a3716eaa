/*
 * Keeps a screen marker over a moving scene point. Show sets the target and the start, LateUpdate
 * eases a stored world position towards the target, and Place projects that position into the
 * parent rectangle each time, so camera movement is followed too.
 */
#include "house/ui/FurnitureMarkerView.h"

#include <algorithm>

#include "core/utils/TransformExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "ui/camera/CameraController.h"

namespace hw::house {

void FurnitureMarkerView::Show(platform::Transform& fromPoint, platform::Transform& point, float lerpSpeed) {
    gameObject().SetActive(true);
    followPoint_ = &point;
    movePosition_ = lerpSpeed > 0 ? fromPoint.position() : point.position();
    lerpSpeed_ = lerpSpeed;
    Place();
}

void FurnitureMarkerView::Hide() {
    gameObject().SetActive(false);
    followPoint_.Reset();
}

void FurnitureMarkerView::SetLabelBinding(std::shared_ptr<platform::IDisposable> binding) {
    if (labelBinding_) labelBinding_->Dispose();
    labelBinding_ = std::move(binding);
}

void FurnitureMarkerView::OnDestroy() {
    if (labelBinding_) labelBinding_->Dispose();
    labelBinding_.reset();
}

void FurnitureMarkerView::LateUpdate() {
    platform::Transform* point = followPoint_.Get();
    // The reference is weak, so a destroyed point or a hidden marker stops the following here.
    if (!point) return;
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    // The share of the remaining distance covered this frame: 0.02 s at speed 5 gives 0.1. The
    // clamp keeps a long frame from overshooting the point; speed 0 or no loop gives 1, a jump.
    const float t = lerpSpeed_ > 0 && loop ? std::clamp(loop->DeltaTime() * lerpSpeed_, 0.0f, 1.0f) : 1.0f;
    const platform::Vector3 target = point->position();
    movePosition_ = movePosition_ + (target - movePosition_) * t;
    Place();
}

void FurnitureMarkerView::Place() {
    ui::CameraController* camera = ui::CameraController::Instance();
    auto* parent = transformRoot ? transformRoot->parentRect() : nullptr;
    if (!camera || !transformRoot || !parent) return;
    transformRoot->SetAnchoredPosition(core::TransformExtensions::GetAnchoredPositionFromScene(
        *transformRoot, camera->SceneCamera(), movePosition_, *parent));
}

}  // namespace hw::house
