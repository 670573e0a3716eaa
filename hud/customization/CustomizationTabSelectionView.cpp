/*
 * Drives a tab's highlight and its lock, which are independent: Activate and Deactivate only swap
 * the background sprite, and SetLocked leaves that sprite as it is. An empty sprite name keeps the
 * current background.
 */
#include "hud/customization/CustomizationTabSelectionView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace hw::hud {

void CustomizationTabSelectionView::Activate() {
    if (backgroundImage && !activeBackgroundSprite.empty())
        backgroundImage->SetSprite(activeBackgroundSprite);
}

void CustomizationTabSelectionView::Deactivate() {
    if (backgroundImage && !defaultBackgroundSprite.empty())
        backgroundImage->SetSprite(defaultBackgroundSprite);
}

void CustomizationTabSelectionView::SetLocked(bool locked) {
    locked_ = locked;
    if (Button) Button->SetInteractable(!locked);
    // The icon is optional: a tab with only a label simply fades and shows its lock.
    if (iconImage) iconImage->SetActive(!locked);
    if (iconLockedView) iconLockedView->SetActive(locked);
    if (canvasGroup) canvasGroup->SetAlpha(locked ? lockedAlpha : defaultAlpha);
}

}  // namespace hw::hud
