#pragma once

#include <array>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"

namespace hw::platform {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

// The tutorial's focus overlay: darkens the screen around one target and lets one tap through. With a
// click button the cut-out lies over that button and the button itself takes the tap (running its own
// handlers); otherwise the window's tap area covers the focus rectangle (with defaultButtonMatchFocusRect)
// or the whole screen. The tap closes the window and runs the callback. Every other tap stops at the
// dimmer.
class TutorialFocusWindow : public platform::Component {
  public:
    using Callback = std::function<void()>;

    static TutorialFocusWindow* Instance() { return instance_; }

    // The overlay on its own canvas above the popups, inactive until activated.
    static TutorialFocusWindow& Create(platform::Transform& parent);

    // Built by Create.
    platform::RectTransform* root = nullptr;
    std::array<platform::Image*, 4> dimmers{};  // below, above, left and right of the cut-out
    platform::Button* tapButton = nullptr;

    // showMask and createCopy are accepted for the callers; the cut-out always shows the target itself.
    void Activate(platform::RectTransform* focusRect, platform::Button* clickButton, Callback callback,
                  bool defaultButtonMatchFocusRect = false, bool showMask = false, bool createCopy = false);
    // Only the input-blocking dimmer, over the whole screen: no tap goes through.
    void BlockRaycast();
    // The farm's seed-row drag: the cut-out over the row, no tap area (the drag goes to the row).
    void ActivateSeedRowDragFocus(platform::RectTransform* focusRect);
    // Removes the click listeners and hides the overlay.
    void Disable();

    bool IsActive() const;
    platform::Transform* ViewTransform() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline TutorialFocusWindow* instance_ = nullptr;

    void Show(platform::Rect cutOut);
    void RemoveListeners();
    void Finish();
    platform::Rect ScreenRect() const;
    platform::Rect ToOverlay(platform::RectTransform& rect) const;

    Callback callback_;
    platform::WeakRef<platform::Button> clickButton_;
    platform::UiEvent<>::ListenerId clickListener_ = 0;
    platform::UiEvent<>::ListenerId tapListener_ = 0;
};

}  // namespace hw::ui
