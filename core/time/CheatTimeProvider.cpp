/*
 * Serves either the device clock or a fake one that advances only when it is read. Each running
 * read adds the real time since the anchor, multiplied by the speed factor, and moves the anchor.
 * ActivateCheats must come first, since the setters return early while cheats are off.
 */
#include "core/time/CheatTimeProvider.h"

#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::core {

namespace {

platform::DateTime RealUtcNow() {
    return platform::DeviceClock::Current().UtcNow();
}

void SetEngineTimeScale(float scale) {
    // With no current frame loop the scale is simply not applied.
    if (platform::FrameLoop* loop = platform::FrameLoop::Current()) loop->SetTimeScale(scale);
}

}  // namespace

const std::shared_ptr<CheatTimeProvider>& CheatTimeProvider::Instance() {
    static const std::shared_ptr<CheatTimeProvider> instance = std::make_shared<CheatTimeProvider>();
    return instance;
}

platform::DateTime CheatTimeProvider::UtcNow() {
    if (!isCheatActive_) return RealUtcNow();
    // Frozen: the anchor stays put, so the first reading after the freeze catches the whole interval up.
    if (isPaused_ || timeScale_ <= 0.f) return fakeTime_;
    const platform::DateTime real = RealUtcNow();
    const platform::TimeSpan elapsed = real - realTimeOnLastUpdate_;
    // Moving the anchor keeps an interval from being counted twice. At scale 2, a read 5 real
    // seconds after the last adds 10 fake seconds.
    realTimeOnLastUpdate_ = real;
    fakeTime_ =
        fakeTime_ + platform::TimeSpan::FromSeconds(elapsed.TotalSeconds() * static_cast<double>(timeScale_));
    return fakeTime_;
}

void CheatTimeProvider::ActivateCheats() {
    if (isCheatActive_) return;
    // Set before the reset, which would otherwise return at its own check.
    isCheatActive_ = true;
    ResetTimeState();
}

void CheatTimeProvider::DeactivateCheats() {
    if (!isCheatActive_) return;
    isCheatActive_ = false;
    // Only the engine needs restoring; the fake clock's fields are ignored until the next
    // activation resets them.
    SetEngineTimeScale(1.f);
}

void CheatTimeProvider::ResetTimeState() {
    if (!isCheatActive_) return;
    isPaused_ = false;
    timeScale_ = 1.f;
    SetEngineTimeScale(1.f);
    // Cleared before ResetFakeTime, which adds the offset to the new start.
    timeOffset_ = platform::TimeSpan::Zero();
    ResetFakeTime();
}

void CheatTimeProvider::SetPaused(bool isPaused) {
    if (!isCheatActive_) return;
    isPaused_ = isPaused;
}

void CheatTimeProvider::SetTimeScale(float timeScale) {
    if (!isCheatActive_) return;
    timeScale_ = timeScale;
    SetEngineTimeScale(timeScale);
}

void CheatTimeProvider::SetTimeOffset(platform::TimeSpan offset) {
    if (!isCheatActive_) return;
    timeOffset_ = offset;
    ResetFakeTime();
}

void CheatTimeProvider::ResetFakeTime() {
    if (!isCheatActive_) return;
    // One reading serves as both anchor and base, so no time slips in between them.
    realTimeOnLastUpdate_ = RealUtcNow();
    fakeTime_ = (realTimeOnLastUpdate_ + timeOffset_).SpecifyKind(platform::DateTimeKind::Utc);
}

}  // namespace hw::core
