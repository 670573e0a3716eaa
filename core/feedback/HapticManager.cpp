/*
 * Translates haptic kinds into vibration timings for the device, subject to a saved on/off switch.
 * Setup loads the switch and has to run first, since haptics are off until then. PlayHaptic picks
 * a pattern of pulses, and Vibrate splits it into the two parallel lists the device call takes.
 * The latest manager constructed is the one Instance returns.
 */
#include "core/feedback/HapticManager.h"

#include <initializer_list>
#include <vector>

#include "platform/runtime/Preferences.h"
#include "platform/sdk/HapticsSdk.h"

namespace hw::core {

namespace {

struct Pulse {
    long milliseconds;
    int amplitude;  // 0 is a pause
};

constexpr int kLight = 40;
constexpr int kMedium = 120;
constexpr int kHeavy = 255;
constexpr long kPause = 20;

// The device takes alternating wait/vibrate timings with an amplitude each; a leading zero wait lets the
// same timings serve devices without amplitude control, which vibrate every second timing at full strength.
void Vibrate(std::initializer_list<Pulse> pulses) {
    // Pulses must alternate between vibration and pause, starting with vibration, to land on the
    // right positions. Success becomes timings 0, 20, 20, 80 with amplitudes 0, 40, 0, 255.
    std::vector<long> timings{0};
    std::vector<int> amplitudes{0};
    timings.reserve(pulses.size() + 1);
    amplitudes.reserve(pulses.size() + 1);
    for (const Pulse& pulse : pulses) {
        timings.push_back(pulse.milliseconds);
        amplitudes.push_back(pulse.amplitude);
    }
    platform::HapticsSdk::Instance().Vibrate(std::move(timings), std::move(amplitudes), -1);
}

}  // namespace

HapticManager::HapticManager() {
    instance_ = this;
}

HapticManager::~HapticManager() {
    // A manager constructed later has taken the slot, and it stays there when this one goes.
    if (instance_ == this) instance_ = nullptr;
}

void HapticManager::Setup() {
    // With nothing saved the default of 1 turns haptics on; a saved number other than 1 turns them
    // off.
    isHapticEnabled_ = platform::Preferences::Current().GetInt(kHapticEnabledKey, 1) == 1;
}

void HapticManager::PlayHaptic(HapticTypes hapticTypes) {
    if (!isHapticEnabled_) return;
    switch (hapticTypes) {
        case HapticTypes::Selection:
        case HapticTypes::LightImpact:
            // The impacts last 20, 40 and 80 milliseconds as well as growing in amplitude, so they
            // still differ where amplitude is not supported.
            Vibrate({{20, kLight}});
            return;
        case HapticTypes::MediumImpact:
            Vibrate({{40, kMedium}});
            return;
        case HapticTypes::HeavyImpact:
            Vibrate({{80, kHeavy}});
            return;
        case HapticTypes::Success:
            Vibrate({{20, kLight}, {kPause, 0}, {80, kHeavy}});
            return;
        case HapticTypes::Warning:
            Vibrate({{80, kHeavy}, {kPause, 0}, {40, kMedium}});
            return;
        case HapticTypes::Failure:
            // The whole pattern takes 240 milliseconds: 180 of vibration in four pulses and three
            // pauses of 20.
            Vibrate({{40, kMedium},
                     {kPause, 0},
                     {40, kMedium},
                     {kPause, 0},
                     {80, kHeavy},
                     {kPause, 0},
                     {20, kLight}});
            return;
    }
    // Each case above returns, so only a kind without a case gets here.
    platform::HapticsSdk::Instance().Vibrate(kDefaultVibrationMilliseconds);
}

void HapticManager::ChangeHapticEnable(bool isEnabled) {
    // An unchanged value is not written again. The comparison relies on Setup having loaded the
    // saved value: before that the field is false, and a call with false would store nothing.
    if (isEnabled == isHapticEnabled_) return;
    isHapticEnabled_ = isEnabled;
    platform::Preferences::Current().SetInt(kHapticEnabledKey, isEnabled ? 1 : 0);
}

}  // namespace hw::core
