/*
 * Keeps a UI pointer over a point in the scene. Awake mirrors two flags, popup open and graph
 * active, and each change of a flag or of the target goes through RefreshActivity, the one place
 * that can switch the pointer on. LateUpdate then projects the target each frame, adds the bobbing
 * and turns the pointer; on its own it can only switch the object off, when the target has gone.
 */
#include "ui/views/PeopleScreenPositionFollower.h"

#include <cmath>

#include "core/events/IGraphActivity.h"
#include "core/utils/TransformExtensions.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "ui/camera/CameraController.h"
#include "ui/popups/PopupManager.h"

namespace hw::ui {

using platform::Vector2;

void PeopleScreenPositionFollower::Awake() {
    // The current value is taken first, so the replay on subscription changes nothing; the activity is
    // worked out once both flags are known.
    auto follow = [this](const auto& flag, bool& into) {
        // The subscription writes through a reference to a member of this object, so it must not
        // outlive it; OnDestroy disposes of it for that reason. If a source is absent, its flag
        // stays false and does not hold the pointer back.
        into = flag.Value();
        flag.Subscribe([this, &into](bool value) {
                into = value;
                RefreshActivity();
            })
            .AddTo(disposables_);
    };
    if (PopupManager* popups = PopupManager::Instance()) follow(popups->HasActivePopup(), hasActivePopup_);
    if (core::IGraphActivity* graphs = core::IGraphActivity::Current())
        follow(graphs->IsGraphActive(), isGraphActive_);
    RefreshActivity();
}

void PeopleScreenPositionFollower::OnDestroy() {
    disposables_.Dispose();
}

void PeopleScreenPositionFollower::SetTarget(platform::Transform* targetPoint) {
    target_ = platform::WeakRef<platform::Transform>(targetPoint);
    RefreshActivity();
}

void PeopleScreenPositionFollower::RefreshActivity() {
    const bool active = !isGraphActive_ && !hasActivePopup_ && target_.IsAlive();
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

void PeopleScreenPositionFollower::LateUpdate() {
    platform::Transform* target = target_.Get();
    // A target destroyed between SetTarget calls sends no notice, so its loss is noticed here.
    if (!target) {
        if (gameObject().activeSelf()) gameObject().SetActive(false);
        return;
    }
    CameraController* cameraController = CameraController::Instance();
    const platform::Camera* camera = cameraController ? cameraController->SceneCamera() : nullptr;
    if (!camera || !rectTransform || !viewRoot) return;
    // One projection and one parent rectangle serve both points: placing the pointer moves neither.
    const platform::CameraProjection projection = camera->Projection();
    const platform::Rect area = viewRoot->rect();
    const Vector2 s =
        core::TransformExtensions::GetAnchoredPositionFromScene(projection, target->position(), area);
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    const float t = loop ? static_cast<float>(loop->Time()) : 0.0f;
    // The sine runs from -1 to 1 and drives both axes in step. With amplitude.y 10 the pointer
    // moves between 10 below and 10 above its offset position; without a frame loop the time is 0
    // and it rests there.
    const float bob = std::sin(frequency * t);
    rectTransform->SetAnchoredPosition(
        {s.x + offset.x + amplitude.x * bob, s.y + offset.y + amplitude.y * bob});
    // Points from the status point towards what carries it (the model below it).
    if (platform::Transform* parent = target->parent()) {
        const Vector2 q =
            core::TransformExtensions::GetAnchoredPositionFromScene(projection, parent->position(), area);
        // The 90 degrees suit a pointer that faces down when unrotated: a parent straight below
        // gives -90 + 90 = 0, one straight to the right gives 0 + 90 = 90. Both points are taken
        // without offset or bobbing, so the bobbing does not swing the angle.
        const float angle = std::atan2(q.y - s.y, q.x - s.x) * platform::Mathf::Rad2Deg + 90.0f;
        rectTransform->SetLocalRotation(platform::Quaternion::Euler(0, 0, angle));
    }
}

}  // namespace hw::ui
