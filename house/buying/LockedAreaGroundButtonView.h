#pragma once

#include <optional>

#include "platform/ui/LocalizedString.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Transform;
}

namespace hw::house {

// Marks the area after the one on sale; a tap only shows a tooltip.
class LockedAreaGroundButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Transform* toolTipPoint = nullptr;
    std::optional<platform::LocalizedString> buyLocalizedString;

    void OnClick();
};

}  // namespace hw::house
