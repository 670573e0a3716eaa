#pragma once

#include "platform/engine/Component.h"

namespace hw::platform {

// Resizes its rect to what its content needs (the layout group's or text's preferred size).
class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) { horizontal_ = m; }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) { vertical_ = m; }

    void Fit();

  protected:
    void LateUpdate() override { Fit(); }

  private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace hw::platform
