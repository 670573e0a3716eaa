#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::progression {

// The achievements tab of the goals popup.
class AchievementsPopupView : public ui::BaseView {
  public:
    // Authored: the rows' container, the scroll view's content while the tab shows.
    platform::RectTransform* GoalsRoot = nullptr;
};

}  // namespace hw::progression
