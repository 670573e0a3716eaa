#include "work/popup/WorkButtonView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace hw::work {

void WorkButtonView::SetNotificationActivity(int count) {
    if (badgeLabel == nullptr) return;
    badgeLabel->gameObject().SetActive(count > 0);
    if (count > 0) badgeLabel->SetText(std::to_string(count));
}

}  // namespace hw::work
