#pragma once

#include <cstdint>

#include "platform/engine/EngineEvent.h"

namespace hw::core {

// The player's total play time in whole seconds, across launches: the seconds saved by earlier launches
// ("TotalPlayTime") plus the game time of this one. Saved when the application loses focus.
class TotalPlayTimeController {
  public:
    static constexpr const char* kTotalPlayTimeKey = "TotalPlayTime";

    TotalPlayTimeController() = default;
    ~TotalPlayTimeController();
    TotalPlayTimeController(const TotalPlayTimeController&) = delete;
    TotalPlayTimeController& operator=(const TotalPlayTimeController&) = delete;

    // Publishes the static Instance.
    void Construct() { instance_ = this; }
    static TotalPlayTimeController* Instance() { return instance_; }

    // Reads the saved seconds once and starts saving on focus loss.
    void Setup();
    void Dispose();

    std::int32_t TotalPlayTime() const;
    // The current total of the published controller; 0 without one.
    static std::int32_t Current() { return instance_ ? instance_->TotalPlayTime() : 0; }

  private:
    void OnFocusChanged(bool hasFocus);

    static inline TotalPlayTimeController* instance_ = nullptr;
    // Read at start-up only, so every save stores start value + time since start and a stretch is never
    // counted twice.
    float cachedPrefsTotalPlayTime_ = 0;
    platform::EngineEvent<bool>::Id focusId_{};
    bool subscribed_ = false;
};

}  // namespace hw::core
