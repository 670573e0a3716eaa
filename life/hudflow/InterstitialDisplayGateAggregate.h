/*
 * Holds the gates, the combined flag and the subscriptions that keep the flag current. Consumers
 * get a read-only view, so only the recomputation writes it. Disposing ends the updates and leaves
 * the last value standing.
 */
#pragma once

#include <memory>
#include <vector>

#include "life/hudflow/IInterstitialDisplayGate.h"
#include "life/hudflow/IInterstitialDisplayGateAggregate.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::life {

// True while any registered gate blocks; false forever when none is registered.
class InterstitialDisplayGateAggregate final : public IInterstitialDisplayGateAggregate,
                                               public platform::IDisposable {
  public:
    using Inject = platform::Deps<std::vector<std::shared_ptr<IInterstitialDisplayGate>>>;
    explicit InterstitialDisplayGateAggregate(std::vector<std::shared_ptr<IInterstitialDisplayGate>> gates);
    ~InterstitialDisplayGateAggregate() override;

    platform::ReadOnlyReactiveProperty<bool> IsAnyGateBlocking() const override {
        return isAnyGateBlocking_.AsReadOnly();
    }
    void Dispose() override;

  private:
    void Recompute();

    // Shared ownership keeps the gates alive while their subscriptions exist; entries may be null.
    std::vector<std::shared_ptr<IInterstitialDisplayGate>> gates_;
    platform::ReactiveProperty<bool> isAnyGateBlocking_{false};
    // Its callbacks capture this; declared last, it is destroyed before the flag and the gates.
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::life
