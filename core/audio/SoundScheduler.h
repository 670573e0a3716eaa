#pragma once

#include <vector>

#include "core/audio/SoundData.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Task.h"

namespace hw::core {

class SoundsManager;

// Plays one sound at fixed times (seconds of game time) after the component is enabled.
class SoundScheduler : public platform::Component {
  public:
    SoundScheduler() = default;

    // Authored.
    SoundData soundData;
    std::vector<float> spawnTimes;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::Task<> Routine();

    platform::WeakRef<SoundsManager> manager_;
    platform::Task<> routine_;
};

}  // namespace hw::core
