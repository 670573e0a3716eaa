#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Subscription.h"

namespace hw::platform {
class GameObject;
class RectTransform;
}  // namespace hw::platform

namespace hw::life {

// The one-second tooltip of the house's menus, over a button or a scene point, under the interface over
// the house; a new one replaces the one shown.
class ActionTooltip {
  public:
    static constexpr float kSeconds = 1.0f;

    ActionTooltip() = default;
    ~ActionTooltip() { Hide(); }
    ActionTooltip(const ActionTooltip&) = delete;
    ActionTooltip& operator=(const ActionTooltip&) = delete;

    void ShowOnUi(const platform::RectTransform& anchor, const std::string& text);
    void ShowOnScene(platform::Vector3 scenePoint, const std::string& text);
    void Hide();
    // The text shown now; empty when hidden.
    std::string Text() const;

  private:
    platform::RectTransform* Create(const std::string& text);

    platform::WeakRef<platform::GameObject> view_;
    std::string text_;
    platform::Subscription timer_;
};

}  // namespace hw::life
