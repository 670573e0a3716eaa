/*
 * Shows and hides the popup together with the currency bar, and guards the view's optional parts
 * so that callers need no null checks of their own.
 */
#include "progression/TrophyRoadPopup.h"

#include "core/hud/ICurrencySetupInPopup.h"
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
    // Hidden and also made non-interactable, so both states have to be restored together.
    CloseButton->SetInteractable(active);
}

void TrophyRoadPopup::SetInputBlocked(bool blocked) {
    if (inputBlocker) inputBlocker->SetActive(blocked);
}

void TrophyRoadPopup::Show(bool immediately, Callback callback) {
    SceneCoveringPopup::Show(immediately, std::move(callback));
    // The bar is set up after the base class has shown the popup and before the open event, so
    // listeners find it in place.
    if (currencySetupInPopup) currencySetupInPopup->ActivateSetup();
    onOpen_.Invoke();
}

void TrophyRoadPopup::Hide(bool immediately, Callback callback) {
    // The mirror of Show: the bar is given back before the base class starts hiding.
    if (currencySetupInPopup) currencySetupInPopup->ResetSetup();
    SceneCoveringPopup::Hide(immediately, std::move(callback));
}

}  // namespace hw::progression
