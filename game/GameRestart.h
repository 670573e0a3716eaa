#pragma once

#include "debug/IGameRestart.h"

namespace hw::game {

// The developer panel's restart: at the start of the next frame the whole game (its global container
// and its scenes) is stopped and started again, so every service reads the store anew and none of the
// old run's is left listening.
class GameRestart final : public debug::IGameRestart {
  public:
    void RequestRestart() override;
    static bool IsPending() { return pending_; }

  private:
    static inline bool pending_ = false;
};

}  // namespace hw::game
