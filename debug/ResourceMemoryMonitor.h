#pragma once

#include <string>

#include "debug/OverlayBox.h"
#include "platform/engine/Component.h"
#include "platform/runtime/MemoryRecorder.h"

namespace hw::debug {

// The platform's memory counters in megabytes, shown while the component is enabled and rebuilt twice a
// second of engine time. A counter the platform does not offer reads "N/A".
class ResourceMemoryMonitor final : public platform::Component {
  public:
    static constexpr double kRebuildSeconds = 0.5;

    // Authored.
    OverlayBox overlay;

    const std::string& StatsText() const { return statsText_; }
    static void AppendMemoryLine(std::string& sb, const std::string& label,
                                 const platform::MemoryRecorder& recorder);
    // The text for the counters as they read now.
    void Rebuild();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Draw();

    platform::MemoryRecorder totalUsedMemoryRecorder_;
    platform::MemoryRecorder systemUsedMemoryRecorder_;
    platform::MemoryRecorder textureMemoryRecorder_;
    platform::MemoryRecorder meshMemoryRecorder_;
    platform::MemoryRecorder audioMemoryRecorder_;
    platform::MemoryRecorder animationMemoryRecorder_;
    platform::MemoryRecorder materialMemoryRecorder_;
    std::string statsText_ = "Initializing...";
    double lastUpdate_ = 0;
    platform::Vector2 drawnScreen_;
};

}  // namespace hw::debug
