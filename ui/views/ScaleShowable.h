#pragma once

#include "platform/engine/AnimationCurve.h"
#include "ui/views/Showable.h"

namespace hw::ui {

// Scales the view up to 1 and down to 0; never changes activity.
class ScaleShowable : public Showable {
  public:
    // Authored.
    float scaleDuration = 0;
    platform::AnimationCurve scaleCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);

    void Show(bool immediately, Callback callback) override;
    void Hide(bool immediately, Callback callback) override;

  private:
    void ScaleTo(float scale, bool immediately, Callback callback);
};

}  // namespace hw::ui
