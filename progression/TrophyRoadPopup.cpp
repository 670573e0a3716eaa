#include "progression/TrophyRoadPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/trophy_road/PointsViewRecycledController.h"
#include "ui/camera/CameraController.h"

namespace hw::progression {

TrophyRoadPointView* TrophyRoadPopup::CurrentPointView() const {
    if (pointsViewRecycledController == nullptr || pointsViewRecycledController->List() == nullptr)
        return nullptr;
    return pointsViewRecycledController->List()->TryGetCurrentPointView(
        pointsViewRecycledController->Catalogue());
}

void TrophyRoadPopup::SetCloseButtonActivity(bool active) {
    if (CloseButton == nullptr) return;
    CloseButton->gameObject().SetActive(active);
    CloseButton->SetInteractable(active);
}

void TrophyRoadPopup::SetInputBlocked(bool blocked) {
    if (inputBlocker) inputBlocker->SetActive(blocked);
}

void TrophyRoadPopup::Show(bool immediately, Callback callback) {
    BasePopup::Show(immediately, [callback = std::move(callback)] {
        if (ui::CameraController* camera = ui::CameraController::Instance())
            camera->ChangeSceneRenderActivity(false);
        if (callback) callback();
    });
}

void TrophyRoadPopup::Hide(bool immediately, Callback callback) {
    if (ui::CameraController* camera = ui::CameraController::Instance())
        camera->ChangeSceneRenderActivity(true);
    BasePopup::Hide(immediately, std::move(callback));
}

}  // namespace hw::progression
