#pragma once

#include "ui/views/BaseView.h"

namespace hw::platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::progression {

// The daily-goals tab of the goals popup, with the time left until the next day's goals.
class DailyGoalsPopupView : public ui::BaseView {
  public:
    // Authored.
    platform::RectTransform* GoalsRoot = nullptr;
    platform::GameObject* timerRoot = nullptr;
    platform::Text* timeToNewDayLabel = nullptr;
};

}  // namespace hw::progression
