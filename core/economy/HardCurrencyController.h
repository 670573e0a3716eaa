#pragma once

#include <cstdint>

#include "core/economy/HardCurrencyChangedEvent.h"
#include "platform/runtime/Reactive.h"

namespace hw::core {

// The hard-currency balance ("HardCurrencyAmount"). Unlike money it never goes below zero: a grant of zero
// or less is ignored. Grants are saved at once and published for the HUD; they are not reported to
// analytics.
class HardCurrencyController {
  public:
    static constexpr const char* AmountKey = "HardCurrencyAmount";

    // Loads the saved balance; a new game starts from InitialAmount of HardCurrencySettings.
    void Setup();
    void Dispose() {}

    platform::ReadOnlyReactiveProperty<std::int32_t> Amount() const { return amount_.AsReadOnly(); }
    platform::Observable<HardCurrencyChangedEvent> OnHardCurrencyChanged() const {
        return onHardCurrencyChanged_;
    }

    void Add(std::int32_t amount, platform::Vector3 claimPos, bool isScenePos,
             platform::WeakRef<platform::Transform> target = {});
    // Takes the price from the balance and saves; false (nothing taken) when the balance is short or the
    // price is not positive.
    bool Spend(std::int32_t price, platform::Vector3 claimPos, bool isScenePos);

  private:
    platform::ReactiveProperty<std::int32_t> amount_{0};
    platform::Subject<HardCurrencyChangedEvent> onHardCurrencyChanged_;
};

}  // namespace hw::core
