#include "progression/TrophyRoadPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/trophy_road/PointsViewRecycledController.h"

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

}  // namespace hw::progression
