/*
 * Shows and hides a panel, and switches its input along with it. Open and Close change just the
 * panel itself, while CloseSelf and OnBack go through the controller so that its stack and current
 * overlay stay in step.
 */
#include "minigames/coloring/menu/MenuOverlay.h"

#include "minigames/coloring/menu/MenuController.h"
#include "minigames/coloring/tween/TweenBase.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace hw::minigames::coloring {

void MenuOverlay::Awake() {
    menuController_ = gameObject().GetComponentInParent<MenuController>(true);
    canvasGroup_ = GetComponent<platform::CanvasGroup>();
    tween_ = GetComponent<TweenBase>();
    rect_ = dynamic_cast<platform::RectTransform*>(&transform());
    widgets_ = gameObject().GetComponentsInChildren<MenuWidget>(false);
}

void MenuOverlay::Start() {
    // The default overlay counts as open from the start, with no opening tween and no place on the
    // stack.
    if (!isDefault || !menuController_) return;
    menuController_->SetCurrentOverlay(this);
    menuController_->SetDefaultOverlay(this);
    UpdateWidgets();
    isOpened_ = true;
}

bool MenuOverlay::IsCurrent() const {
    return menuController_ && menuController_->CurrentOverlay() == this;
}

bool MenuOverlay::Interactable() const {
    return canvasGroup_ ? canvasGroup_->interactable() : gameObject().activeInHierarchy();
}

void MenuOverlay::UpdateWidgets() {
    for (MenuWidget* widget : widgets_) widget->UpdateWidget();
}

void MenuOverlay::Open() {
    // Comes before the early return, so opening an overlay that is already open still refreshes
    // its widgets.
    UpdateWidgets();
    if (isOpened_) return;
    isOpened_ = true;
    if (tween_) tween_->PlayForward(true);
    if (canvasGroup_) {
        canvasGroup_->SetInteractable(true);
        canvasGroup_->SetBlocksRaycasts(true);
    }
}

void MenuOverlay::Close(bool animate) {
    isOpened_ = false;
    if (tween_) {
        if (animate)
            tween_->PlayBackward(true);
        else
            tween_->Progress(0, PlaybackDirection::FORWARD);
    }
    // Input goes off at once, even while the closing tween still plays.
    if (canvasGroup_) {
        canvasGroup_->SetInteractable(false);
        canvasGroup_->SetBlocksRaycasts(false);
    }
}

void MenuOverlay::CloseSelf(bool animate) {
    if (!menuController_) {
        Close(animate);
        return;
    }
    // GoBack closes the current overlay and brings up the next; one that isn't current closes
    // alone and is taken off the stack.
    if (IsCurrent()) {
        menuController_->GoBack(animate);
        return;
    }
    Close(animate);
    menuController_->RemoveFromStack(this);
}

void MenuOverlay::BlockInput() {
    if (!canvasGroup_) return;
    // Still catches taps, so they don't reach what lies beneath, but answers none. Interactable
    // turns false too, which makes the controller ignore the back key.
    canvasGroup_->SetInteractable(false);
    canvasGroup_->SetBlocksRaycasts(true);
}

void MenuOverlay::OnBack() {
    if (menuController_) menuController_->GoBack(true);
}

void MenuWidget::Awake() {
    menuOverlay_ = gameObject().GetComponentInParent<MenuOverlay>(true);
}

}  // namespace hw::minigames::coloring
