#pragma once

#include "platform/engine/Component.h"

namespace hw::platform {
class Transform;
}

namespace hw::ui {

class TutorialHandView;

// The tutorial overlay with its pointing hands: the normal hand, the press-and-hold hand and the mirrored
// one, which tutorials and feature hints move under their targets and give back.
class TutorialViewController : public platform::Component {
  public:
    static constexpr float TutorialHandAnimDuration = 2.0f;

    static TutorialViewController* Instance() { return instance_; }
    // The hands of the instance; null without one.
    static ui::TutorialHandView* TutorialHandView();
    static ui::TutorialHandView* TutorialHandReversedView();

    // The hands on their own canvas over the focus window, hidden.
    static TutorialViewController& Create(platform::Transform& parent);

    // Built by Create.
    ui::TutorialHandView* tutorialHandView_ = nullptr;
    ui::TutorialHandView* tutorialHandPressAndHold = nullptr;
    ui::TutorialHandView* tutorialHandReversedView = nullptr;

    // Hides the pointing hand and the reversed hand at once and puts them back under the tutorial view.
    void ResetToDefault();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline TutorialViewController* instance_ = nullptr;
};

}  // namespace hw::ui
