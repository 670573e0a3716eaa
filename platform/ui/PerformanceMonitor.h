#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace hw::platform {

class Text;

// The on-screen performance monitor: the frame rate and frame time over the last half second of
// unscaled time (a paused or sped-up game clock does not change them), and the memory the process
// holds. It writes its label only when it refreshes, never per frame.
class PerformanceMonitor final : public Component {
  public:
    static constexpr const char* kObjectName = "PerformanceMonitor";
    static constexpr double kRefreshSeconds = 0.5;

    Text* label = nullptr;

    float Fps() const { return fps_; }
    float FrameMilliseconds() const { return frameMilliseconds_; }
    std::int64_t MemoryBytes() const { return memoryBytes_; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    void Refresh();

    int frames_ = 0;
    double elapsed_ = 0;
    float fps_ = 0;
    float frameMilliseconds_ = 0;
    std::int64_t memoryBytes_ = -1;
};

}  // namespace hw::platform
