#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace hw::ui {

// Keeps a full-screen panel inside the screen's safe area at the sides and the top; the bottom stays
// at the screen's edge.
class SafeArea : public platform::Component {
  public:
    void Refresh();

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    platform::RectTransform* panel_ = nullptr;
    platform::UiEvent<>::ListenerId sizeListener_{};
    bool listening_ = false;
    platform::Rect lastSafeArea_;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
};

}  // namespace hw::ui
