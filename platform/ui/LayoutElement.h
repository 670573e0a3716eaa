#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

// Overrides the sizes a layout group gives an object (a negative value means "not set"), or takes it out
// of the layout.
class LayoutElement : public Component {
  public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { Set(ignoreLayout_, on); }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }

  private:
    // What the layouts give the object changes with any of these.
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        RectTransform::LayoutChanged();
    }

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1;
};

}  // namespace hw::platform
