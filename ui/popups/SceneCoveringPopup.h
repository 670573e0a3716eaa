#pragma once

#include "ui/popups/BasePopup.h"

namespace hw::ui {

// A popup over the whole house: once its show has ended the scene camera stops drawing the house behind
// it, and it draws it again from the start of the hide.
class SceneCoveringPopup : public BasePopup {
  public:
    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;
};

}  // namespace hw::ui
