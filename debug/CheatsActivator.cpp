/*
 * Counts taps on two buttons and opens the panel object once both counts pass their limits in the
 * right order. The listener ids kept from Awake let OnDestroy remove exactly the listeners added
 * here, whose lambdas hold this object.
 */
#include "debug/CheatsActivator.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"

namespace hw::debug {

void CheatsActivator::Awake() {
    if (firstTap) firstListener_ = firstTap->onClick().AddListener([this] { OnFirstTap(); });
    if (secondTap) secondListener_ = secondTap->onClick().AddListener([this] { OnSecondTap(); });
    if (clearTaps) clearListener_ = clearTaps->onClick().AddListener([this] { ClearTaps(); });
}

void CheatsActivator::OnDestroy() {
    if (firstTap) firstTap->onClick().RemoveListener(firstListener_);
    if (secondTap) secondTap->onClick().RemoveListener(secondListener_);
    if (clearTaps) clearTaps->onClick().RemoveListener(clearListener_);
}

void CheatsActivator::ClearTaps() {
    tapsOnFirst_ = 0;
    tapsOnSecond_ = 0;
}

void CheatsActivator::OnFirstTap() {
    ++tapsOnFirst_;
    // This enforces the order: second taps made before the last first tap count for nothing.
    tapsOnSecond_ = 0;
    Check();
}

void CheatsActivator::OnSecondTap() {
    ++tapsOnSecond_;
    Check();
}

void CheatsActivator::Check() {
    // The limits must be exceeded, not reached: with 3 and 2 it takes four first taps and then
    // three second taps.
    if (tapsOnFirst_ <= maxTapsOnFirst || tapsOnSecond_ <= maxTapsOnSecond) return;
    platform::Log::Info("Cheats toggled!");
    // The counts stay: each further tap on the second button opens it again.
    if (cheatsMenu) cheatsMenu->SetActive(true);
}

}  // namespace hw::debug
