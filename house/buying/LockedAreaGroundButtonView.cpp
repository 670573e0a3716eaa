#include "house/buying/LockedAreaGroundButtonView.h"

#include "core/feedback/UIButtonManager.h"

namespace hw::house {

void LockedAreaGroundButtonView::OnClick() {
    // The tooltip follows the click feedback; the HUD tooltip shows nothing yet.
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance())
        buttons->OnClick(&transform(), nullptr, core::HapticTypes::Selection, 1);
}

}  // namespace hw::house
