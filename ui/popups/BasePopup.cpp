/*
 * Adds the raycaster switch to the base view's show and hide, and puts a marker on the object at
 * Awake.
 */
#include "ui/popups/BasePopup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PopupMarker.h"

namespace hw::ui {

void BasePopup::Show(bool immediately, Callback callback) {
    if (graphicsRaycaster) graphicsRaycaster->SetEnabled(true);
    BaseView::Show(immediately, std::move(callback));
}

void BasePopup::Hide(bool immediately, Callback callback) {
    if (graphicsRaycaster) graphicsRaycaster->SetEnabled(false);
    BaseView::Hide(immediately, std::move(callback));
}

void BasePopup::Awake() {
    // A marker that is already there is kept, so the object does not get two.
    if (GetComponent<platform::PopupMarker>() == nullptr) gameObject().AddComponent<platform::PopupMarker>();
}

}  // namespace hw::ui
