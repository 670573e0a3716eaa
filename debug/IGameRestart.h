#pragma once

namespace hw::debug {

// Boots the game again from what the store holds now, as a new launch would: every global service and
// scene is dropped and built anew, so nothing of the old run keeps listening. Implemented by the
// composition root; the restart happens after the current frame, never inside the caller.
class IGameRestart {
  public:
    virtual ~IGameRestart() = default;
    virtual void RequestRestart() = 0;
};

}  // namespace hw::debug
