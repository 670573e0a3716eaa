#pragma once

#include <string>

#include "ui/views/BaseView.h"

namespace hw::platform {
class GraphicRaycaster;
}

namespace hw::ui {

// Base of every popup, scene popups and numbered popups alike. A popup takes taps only while shown: its
// canvas raycaster is on from the start of a show and off from the start of a hide.
class BasePopup : public BaseView {
  public:
    // Authored; may be empty.
    platform::GraphicRaycaster* graphicsRaycaster = nullptr;
    std::string spriteAtlas;  // nothing reads it

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  protected:
    // Marks the popup root, so the front end can tell the popup on top.
    void Awake() override;
};

}  // namespace hw::ui
