#pragma once

#include <array>

#include "ui/popups/BasePopup.h"
#include "work/tasks/WorkTaskTypes.h"

namespace hw::platform {
class Button;
class GameObject;
class Text;
}  // namespace hw::platform

namespace hw::work {

// One task of the shown person: its text, what it is doing (or the time left) and the button that starts
// or claims it.
struct WorkTaskView {
    platform::GameObject* root = nullptr;
    platform::Text* titleLabel = nullptr;
    platform::Text* statusLabel = nullptr;
    platform::Button* actionButton = nullptr;
    platform::Text* actionLabel = nullptr;
    // Shown while the task runs: finishes it at once (hard currency or a video).
    platform::Button* skipButton = nullptr;
};

// The work popup: the shown person's name and career, then a row per task of the set, or a notice when
// the person has no work or waits for the next set.
class WorkPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Button* CloseButton = nullptr;
    platform::Text* personLabel = nullptr;
    platform::Text* noticeLabel = nullptr;
    std::array<WorkTaskView, kTaskLevelCount> taskViews{};
};

}  // namespace hw::work
