#pragma once

#include "platform/engine/Math.h"

namespace hw::life {

// The camera drawn half-way towards a tapped piece while the choices beside it are open, and taken back
// to where it was when the player dismisses them. The furniture menu and a situation's ways to fix share
// it.
class MenuCameraMove {
  public:
    static constexpr float kSeconds = 0.5f;

    // Remembers where the camera is, then glides (0.5 s, without the follow offset) to the point half-way
    // between it and the view that frames the piece (the piece plus the follow camera's horizontal
    // offset), at the camera's height. Nothing without a scene camera.
    void MoveTowards(platform::Vector3 piece);
    // Back to the remembered place, then the free camera; nothing if the camera was not moved.
    void Return();
    // Nothing is to be returned; the free camera takes over where the camera is now unless told not to
    // (a scripted event that holds the camera).
    void Release(bool activateFreeCamera = true);
    bool IsMoved() const { return moved_; }
    platform::Vector3 RememberedPosition() const { return position_; }

  private:
    platform::Vector3 position_;
    bool moved_ = false;
};

}  // namespace hw::life
