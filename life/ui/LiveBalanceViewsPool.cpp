/*
 * Hands out member rows, the last one returned first, and builds a row only when none is spare.
 */
#include "life/ui/LiveBalanceViewsPool.h"

#include "life/ui/PersonLiveBalanceView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace hw::life {

PersonLiveBalanceView* LiveBalanceViewsPool::GetOrCreateView(platform::Transform& parent) {
    if (views_.empty())
        return personLiveBalanceViewTemplate ? personLiveBalanceViewTemplate(parent) : nullptr;
    // A spare row stays under the parent it was built with; the parent argument counts only for a
    // new row.
    PersonLiveBalanceView* view = views_.back();
    views_.pop_back();
    view->gameObject().SetActive(true);
    return view;
}

void LiveBalanceViewsPool::AddToPool(PersonLiveBalanceView* view) {
    if (view == nullptr) return;
    view->gameObject().SetActive(false);
    if (view->SelectPersonButton != nullptr) view->SelectPersonButton->onClick().RemoveAllListeners();
    views_.push_back(view);
}

}  // namespace hw::life
