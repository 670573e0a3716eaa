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
    // Shown with the claim of a done task while the job center is not owned: twice the pay for a video.
    platform::Button* claimWithRvButton = nullptr;
    platform::Text* claimWithRvLabel = nullptr;
};

// The work popup: the shown person's name and career, then the quiz of the set once the trophy road has
// opened quizzes and a row per task of the set, or a notice when the person has no work or waits for the
// next set.
class WorkPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Button* CloseButton = nullptr;
    platform::Text* personLabel = nullptr;
    platform::Text* noticeLabel = nullptr;
    WorkTaskView quizView{};
    std::array<WorkTaskView, kTaskLevelCount> taskViews{};
};

}  // namespace hw::work
