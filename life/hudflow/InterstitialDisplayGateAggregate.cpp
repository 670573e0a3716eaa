/*
 * Folds the gates into one flag by rescanning all of them whenever one reports a change, so no
 * per-gate state is kept.
 */
#include "life/hudflow/InterstitialDisplayGateAggregate.h"

namespace hw::life {

InterstitialDisplayGateAggregate::InterstitialDisplayGateAggregate(
    std::vector<std::shared_ptr<IInterstitialDisplayGate>> gates)
    : gates_(std::move(gates)) {
    if (gates_.empty()) return;
    for (const auto& gate : gates_) {
        // Null entries are tolerated here and in the scan.
        if (!gate) continue;
        subscriptions_.Add(gate->IsBlocking().Subscribe([this] { Recompute(); }));
    }
    Recompute();
}

InterstitialDisplayGateAggregate::~InterstitialDisplayGateAggregate() {
    Dispose();
}

void InterstitialDisplayGateAggregate::Dispose() {
    subscriptions_.Dispose();
}

void InterstitialDisplayGateAggregate::Recompute() {
    bool blocking = false;
    // The first blocking gate settles it: for false, true, true the scan stops at the second.
    for (const auto& gate : gates_) {
        if (gate && gate->IsBlocking().Value()) {
            blocking = true;
            break;
        }
    }
    isAnyGateBlocking_.SetValue(blocking);
}

}  // namespace hw::life
