#include "ui/tutorial/TutorialHandView.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/RectTransform.h"
#include "ui/camera/CameraController.h"

namespace hw::ui {

void TutorialHandView::Activate(platform::Transform* point, bool isScenePos) {
    if (isLocked_) return;
    pendingShow_.Dispose();
    BaseView::Hide(true);
    point_ = point;
    isScenePos_ = isScenePos;
    gameObject().SetActive(true);  // follows from now on, unseen until the show
    Follow();
    platform::WeakRef<TutorialHandView> self(this);
    pendingShow_ = platform::Observables::Timer(0, true).Subscribe([self] {
        if (TutorialHandView* hand = self.Get()) hand->Show();
    });
}

void TutorialHandView::Hide(bool immediately, Callback callback) {
    isLocked_ = false;
    pendingShow_.Dispose();
    BaseView::Hide(immediately, std::move(callback));
}

void TutorialHandView::LateUpdate() {
    Follow();
}

void TutorialHandView::Follow() {
    platform::Transform* point = point_.Get();
    if (point == nullptr) return;
    platform::Vector3 at = point->position();
    platform::Vector3 offset = pointOffset;
    const auto* self = dynamic_cast<const platform::RectTransform*>(&transform());
    // A UI node lays itself out from its anchors only when asked: its drawn centre is where it is, its plain
    // position may still be where it was made.
    if (const auto* rect = dynamic_cast<const platform::RectTransform*>(point); rect && !isScenePos_) {
        const platform::Rect drawn = rect->ScreenRect();
        const platform::Vector2 centre = drawn.center();
        at = {centre.x, centre.y, 0};
        // The hand stands clear of its target, beyond the edge it points from, so it never covers the
        // target's label however tall the target is.
        if (self != nullptr && offset.y != 0) {
            const float clear = drawn.height / 2 + self->ScreenRect().height / 2;
            offset.y = offset.y > 0 ? std::max(offset.y, clear) : std::min(offset.y, -clear);
        }
    }
    if (isScenePos_) {
        CameraController* controller = CameraController::Instance();
        platform::Camera* camera = controller ? controller->SceneCamera() : nullptr;
        if (camera == nullptr) return;
        at = camera->WorldToScreenPoint(at);
        at.z = 0;
    }
    // Laid out first, so the write is not measured from an anchor reference the hand has not taken yet.
    if (self != nullptr) (void)self->ScreenRect();
    transform().SetPosition(at + offset);
}

void TutorialHandView::OnDestroy() {
    pendingShow_.Dispose();
}

}  // namespace hw::ui
