/*
 * Counts frames and unscaled seconds, and turns them into averages once enough time has gathered.
 */
#include "platform/ui/PerformanceMonitor.h"

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/ProcessMemory.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Text.h"

namespace hw::platform {

void PerformanceMonitor::OnEnable() {
    // A monitor shown again measures afresh rather than averaging over the time it was hidden.
    frames_ = 0;
    elapsed_ = 0;
    Refresh();
}

void PerformanceMonitor::Update() {
    const FrameLoop* loop = FrameLoop::Current();
    if (!loop) return;
    ++frames_;
    elapsed_ += loop->UnscaledDeltaTime();
    // Also keeps the divisions below away from zero time.
    if (elapsed_ < kRefreshSeconds) return;
    // 30 frames in 0.5 seconds give 60 FPS and 16.7 ms.
    fps_ = static_cast<float>(frames_ / elapsed_);
    frameMilliseconds_ = static_cast<float>(elapsed_ * 1000.0 / frames_);
    frames_ = 0;
    elapsed_ = 0;
    Refresh();
}

void PerformanceMonitor::Refresh() {
    // Read even without a label, so MemoryBytes() stays current; a negative count shows as "N/A".
    memoryBytes_ = ProcessMemory::ResidentBytes();
    if (!label) return;
    const std::string memory =
        memoryBytes_ < 0 ? std::string("N/A") : FormatNumber(memoryBytes_ / 1048576.0, "F1") + " MB";
    label->SetText(Format("FPS {0:F1}  {1:F1} ms\nMemory {2}", fps_, frameMilliseconds_, memory));
}

}  // namespace hw::platform
