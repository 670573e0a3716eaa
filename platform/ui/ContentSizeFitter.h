#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/LayoutGroup.h"

namespace hw::platform {

// Resizes its rect to what its content needs (the layout group's or text's preferred size), in
// LateUpdate when what it needs may have changed since its last fit (LayoutInputs).
class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) {
        horizontal_ = m;
        fitted_.known = false;
    }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) {
        vertical_ = m;
        fitted_.known = false;
    }

    void Fit();

  protected:
    void LateUpdate() override;

  private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
    LayoutInputs fitted_;  // what the last fit in LateUpdate was made under
    SubtreeTexts texts_;
};

}  // namespace hw::platform
