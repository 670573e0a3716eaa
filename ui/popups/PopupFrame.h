#pragma once

#include "platform/engine/Math.h"
#include "ui/popups/PopupManager.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
}  // namespace hw::platform

namespace hw::ui {

class BasePopup;

// The parts of a popup's frame that its builder fills in.
struct PopupFrame {
    platform::RectTransform* body = nullptr;
    platform::RectTransform* title = nullptr;
    platform::Button* close = nullptr;
};

// The two halves of BuildPopupFrame around the popup's own component.
platform::GameObject& BuildPopupFrameNodes(PopupManager& manager, const char* name, const char* titleEntry,
                                           platform::Vector2 bodySize, PopupFrame& frame);
void AddPopupFrameBehaviour(PopupManager& manager, BasePopup& popup, const PopupFrame& frame,
                            bool showCurrencyViews);

// A full-screen popup of type T under the popup canvas (the manager's object), named `name`:
//
//   NAME      the popup, its CanvasGroup, PopupShowable and FullScreenPopupBehavior
//     Blocker   a full-screen dimming image: no tap reaches the HUD or the world under an open popup
//     Body      the panel ("popups/body") that slides and scales in, bodySize big
//       Title   a string-table entry of UITable, or left for the popup to fill when titleEntry is null
//     Close     the close button on the body's corner
//
// The popup hides the HUD while it is open (keeping the balances when showCurrencyViews) and uses the
// canvas's hit testing (it has no raycaster of its own, so hiding one never switches off taps for another
// still open). Starts inactive; `frame` gets the body, the title and the close button.
template <class T>
T& BuildPopupFrame(PopupManager& manager, const char* name, const char* titleEntry,
                   platform::Vector2 bodySize, bool showCurrencyViews, PopupFrame& frame) {
    platform::GameObject& obj = BuildPopupFrameNodes(manager, name, titleEntry, bodySize, frame);
    auto& popup = obj.AddComponent<T>();
    AddPopupFrameBehaviour(manager, popup, frame, showCurrencyViews);
    return popup;
}

}  // namespace hw::ui
