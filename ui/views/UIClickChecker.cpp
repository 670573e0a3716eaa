/*
 * Tests the current touches one by one, with the replacement hit test if one is set and the
 * platform raycaster otherwise, and stops at the first hit.
 */
#include "ui/views/UIClickChecker.h"

#include "platform/engine/Input.h"
#include "platform/ui/UiRaycaster.h"

namespace hw::ui {

bool UIClickChecker::IsMouseOnUI() {
    const int count = platform::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        platform::Vector2 position = platform::Input::GetTouch(i).position;
        bool over = pointOverUi_ ? pointOverUi_(position) : platform::UiRaycaster::IsPointerOverUI(position);
        if (over) return true;
    }
    return false;
}

}  // namespace hw::ui
