/*
 * Keeps interface views over points of the scene. Once a frame it walks the list of followers,
 * projects each one's scene point into the parent rectangle and gives the followers that can scale
 * two factors taken from the camera's place. A follower whose rectangle or point is gone is
 * dropped on the same walk. The camera controller is held weakly, and the factors have fixed
 * values without it.
 */
#include "ui/views/WorldToUIFollower.h"

#include <algorithm>

#include "core/utils/TransformExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/camera/CameraController.h"
#include "ui/views/IWorldPositionFollower.h"

namespace hw::ui {

namespace Mathf = platform::Mathf;
using platform::Vector3;

WorldToUIFollower::~WorldToUIFollower() {
    // Another layer may have been constructed before this one is destroyed; the check keeps its
    // pointer in place.
    if (instance_ == this) instance_ = nullptr;
}

void WorldToUIFollower::Construct(std::shared_ptr<CameraController> cameraController) {
    cameraController_ = platform::WeakRef<CameraController>(cameraController.get());
    instance_ = this;
}

void WorldToUIFollower::RefreshViewPosition(platform::RectTransform& viewRectTransform,
                                            Vector3 scenePosition) const {
    if (!viewParentRoot) return;
    CameraController* controller = cameraController_.Get();
    const platform::Camera* camera = controller ? controller->SceneCamera() : nullptr;
    viewRectTransform.SetAnchoredPosition(core::TransformExtensions::GetAnchoredPositionFromScene(
        viewRectTransform, camera, scenePosition, *viewParentRoot));
}

void WorldToUIFollower::RefreshViewScale(platform::RectTransform& viewRectTransform,
                                         Vector3 targetPos) const {
    const float scale = GetDistanceScaleMultiplier(targetPos);
    viewRectTransform.SetLocalScale({scale, scale, scale});
}

float WorldToUIFollower::GetDistanceScaleMultiplier(Vector3 targetWorldPos) const {
    CameraController* controller = cameraController_.Get();
    if (!controller) return 1.0f;
    // Height alone counts here, not distance. With the camera 10 units above the point: (100 - 49)
    // / 176 is about 0.29, and 1 - 0.29 * 0.29 gives a scale of about 0.92. The two constants are
    // 7 squared and 15 squared less 7 squared.
    const float dy = controller->transform().position().y - targetWorldPos.y;
    const float t = Mathf::Clamp01((dy * dy - MinDistSq) / DistRangeSq);
    return 1.0f - t * t;
}

float WorldToUIFollower::GetCameraZoomOut01(Vector3 targetWorldPos) const {
    CameraController* controller = cameraController_.Get();
    if (!controller) return 0.0f;
    // The factor is 1 / (15 - 7): at a distance of 11 units, 4 * 0.125 gives 0.5. This is the full
    // distance, unlike the multiplier above.
    return Mathf::Clamp01((Vector3::Distance(controller->transform().position(), targetWorldPos) - 7.0f) *
                          0.125f);
}

void WorldToUIFollower::AddFollowObject(IWorldPositionFollower& follower, bool worldPositionStays) {
    const bool known = std::any_of(followers_.begin(), followers_.end(),
                                   [&](const Follower& entry) { return entry.follower == &follower; });
    if (known) return;
    platform::RectTransform* rect = follower.RectTransform();
    if (rect && viewRoot) rect->SetParent(viewRoot, worldPositionStays);
    // A follower without a rectangle is listed as well, and the next LateUpdate drops it.
    followers_.push_back({&follower, platform::WeakRef<platform::RectTransform>(rect)});
}

void WorldToUIFollower::RemoveFollowObject(const IWorldPositionFollower& follower) {
    std::erase_if(followers_, [&](const Follower& entry) { return entry.follower == &follower; });
}

void WorldToUIFollower::LateUpdate() {
    // From the last entry back, so a dropped entry does not shift the ones still to visit.
    for (std::size_t i = followers_.size(); i-- > 0;) {
        platform::RectTransform* rect = followers_[i].rect.Get();
        // The follower is a plain pointer, so it is used only after its rectangle proved to be
        // alive.
        platform::Transform* point = rect ? followers_[i].follower->FollowPoint().Get() : nullptr;
        if (!point) {
            followers_.erase(followers_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Vector3 p = point->position();
        RefreshViewPosition(*rect, p);
        if (auto* scaled = dynamic_cast<IWorldPositionFollowerWithDistanceScale*>(followers_[i].follower))
            scaled->ApplyFarmPlotDistanceScale(GetDistanceScaleMultiplier(p), GetCameraZoomOut01(p));
    }
}

}  // namespace hw::ui
