#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace hw::platform {

struct VibrationRecord {
    std::vector<long> timings;    // milliseconds, alternating wait and vibrate as the device API takes them
    std::vector<int> amplitudes;  // 0..255 per timing; empty when the device has no amplitude control
    int repeat = -1;
};

// The device's vibrator: the latest requests are recorded (a game that runs for days asks for a
// vibration at every button press, so older ones are dropped).
class HapticsSdk {
  public:
    static HapticsSdk& Instance() {
        static HapticsSdk sdk;
        return sdk;
    }
    void Reset() { *this = HapticsSdk(); }

    int ApiLevel() const { return apiLevel_; }
    void SetApiLevel(int level) { apiLevel_ = level; }
    bool HasVibrator() const { return hasVibrator_; }
    void SetHasVibrator(bool has) { hasVibrator_ = has; }
    bool HasAmplitudeControl() const { return apiLevel_ >= 26; }

    void Vibrate(long milliseconds) { Vibrate({0, milliseconds}, {}, -1); }
    void Vibrate(std::vector<long> timings, std::vector<int> amplitudes, int repeat) {
        if (!hasVibrator_) return;
        if (!HasAmplitudeControl()) amplitudes.clear();
        for (int& a : amplitudes) a = a < 0 ? 0 : (a > 255 ? 255 : a);
        records_.push_back({std::move(timings), std::move(amplitudes), repeat});
        if (records_.size() > kKeptRecords) records_.pop_front();
    }
    void Cancel() { ++cancelCount_; }
    static constexpr std::size_t kKeptRecords = 256;
    // Oldest first; at most kKeptRecords.
    const std::deque<VibrationRecord>& Records() const { return records_; }
    int CancelCount() const { return cancelCount_; }

  private:
    int apiLevel_ = 33;
    bool hasVibrator_ = true;
    int cancelCount_ = 0;
    std::deque<VibrationRecord> records_;
};

}  // namespace hw::platform
