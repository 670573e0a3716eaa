#pragma once

namespace hw::debug {

class SkipEventPopup;

// The developer panel's skip flag. Nothing in the game reads it yet; the panel flips it and shows it.
class SkipGoButtonController {
  public:
    static bool IsActive() { return isActive_; }
    static void SetIsActive(bool active) { isActive_ = active; }
    // The popup that would ask how to skip; nothing sets it.
    static SkipEventPopup* Popup() { return popup_; }

  private:
    static inline bool isActive_ = false;
    static inline SkipEventPopup* popup_ = nullptr;
};

}  // namespace hw::debug
