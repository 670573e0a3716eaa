#pragma once

#include <memory>

#include "core/time/ITimeProvider.h"

namespace hw::core {

// The game clock. It passes the device's UTC time through until the debug tools switch it on; then it
// runs from its own fake instant with an offset, a speed factor or frozen. Nothing of it is saved.
class CheatTimeProvider final : public ITimeProvider {
  public:
    static const std::shared_ptr<CheatTimeProvider>& Instance();

    // In debug mode every reading advances the fake clock by the real time since the last one.
    platform::DateTime UtcNow() override;

    bool IsCheatActive() const { return isCheatActive_; }
    void ActivateCheats();
    void DeactivateCheats();

    // Everything below does nothing while debug mode is off.
    void ResetTimeState();
    void SetPaused(bool isPaused);
    // Also sets the engine's time scale, so frame-based motion follows the clock.
    void SetTimeScale(float timeScale);
    void SetTimeOffset(platform::TimeSpan offset);
    // Restarts the fake clock at real now + offset, dropping what the speed factor had gained.
    void ResetFakeTime();

  private:
    bool isCheatActive_ = false;
    bool isPaused_ = false;
    platform::DateTime fakeTime_;
    platform::TimeSpan timeOffset_;
    platform::DateTime realTimeOnLastUpdate_;
    float timeScale_ = 1.f;
};

}  // namespace hw::core
