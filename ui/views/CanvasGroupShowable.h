#pragma once

#include "platform/engine/AnimationCurve.h"
#include "ui/views/Showable.h"

namespace hw::platform {
class CanvasGroup;
}

namespace hw::ui {

// Fades the view's canvas group in and out; hiding also deactivates this object at the end.
class CanvasGroupShowable : public Showable {
  public:
    // Authored.
    platform::CanvasGroup* canvasGroup = nullptr;
    float showDuration = 0.25f;
    float hideDuration = 0.25f;
    platform::AnimationCurve fadeCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);

    void Show(bool immediately, Callback callback) override;
    void Hide(bool immediately, Callback callback) override;

  protected:
    // Deactivated from outside mid-fade: finish the fade now so its callback still runs.
    void OnDisable() override;

  private:
    void Fade(float to, float duration, Callback onComplete);
};

}  // namespace hw::ui
