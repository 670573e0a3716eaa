/*
 * Narrows the farm view to the listed child types. The container is shown first because a listed
 * child could not appear inside an inactive parent; listed children are left as they are, not
 * shown.
 */
#include "farm/orders/shell/hud/FarmView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace hw::farm {

void FarmView::HideAllExcept(const std::vector<ui::ViewType>& exceptTypes, bool immediately) {
    if (!gameObject().activeSelf()) Show(immediately);
    for (ui::BaseView* view : views) {
        if (view == nullptr) continue;
        if (std::find(exceptTypes.begin(), exceptTypes.end(), ui::TypeOfView(*view)) != exceptTypes.end())
            continue;
        view->Hide(immediately);
    }
}

}  // namespace hw::farm
