#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "platform/ui/LocalizedString.h"

namespace hw::platform {
class Transform;
}
namespace hw::ui {
class ScreenManager;
}

namespace hw::farm {

// A short message over a place of the farm (a full barn, a missing coin), in the HUD's tooltip.
class FarmTooltip {
  public:
    static constexpr float kSeconds = 2.5f;

    using Inject = platform::Deps<ui::ScreenManager>;
    explicit FarmTooltip(std::shared_ptr<ui::ScreenManager> screens) : screens_(std::move(screens)) {}

    // An entry of the farm's string table over a scene object.
    void Show(const char* entry, platform::Transform* scenePoint, float seconds = kSeconds) const;
    void Show(const platform::LocalizedString& text, platform::Transform* scenePoint,
              float seconds = kSeconds) const;

    static platform::LocalizedString Text(const char* entry) { return {"FarmTable", entry}; }

  private:
    std::shared_ptr<ui::ScreenManager> screens_;
};

}  // namespace hw::farm
