#pragma once

#include <cstdint>
#include <memory>

#include "core/economy/HardCurrencyChangedEvent.h"
#include "core/economy/HardCurrencySource.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Reactive.h"

namespace hw::services {
class AnalyticsController;
}

namespace hw::core {

// The hard-currency balance ("HardCurrencyAmount"). Unlike money it never goes below zero: a grant of zero
// or less is ignored and a spend larger than the balance is refused. Changes are saved at once and
// published for the HUD; spends (not grants) are reported to analytics with the total ever spent.
class HardCurrencyController {
  public:
    static constexpr const char* AmountKey = "HardCurrencyAmount";
    static constexpr const char* UsedCountKey = "HardCurrencyUsedCount";

    using Inject = platform::Deps<services::AnalyticsController>;

    explicit HardCurrencyController(
        std::shared_ptr<services::AnalyticsController> analyticsController = nullptr);
    ~HardCurrencyController();
    HardCurrencyController(const HardCurrencyController&) = delete;
    HardCurrencyController& operator=(const HardCurrencyController&) = delete;

    // For callers the container does not build (the answer buttons of the event cards).
    static HardCurrencyController* Instance() { return instance_; }

    // Loads the saved balance; a new game starts from InitialAmount of HardCurrencySettings.
    void Setup();
    void Dispose() {}

    platform::ReadOnlyReactiveProperty<std::int32_t> Amount() const { return amount_.AsReadOnly(); }
    platform::Observable<HardCurrencyChangedEvent> OnHardCurrencyChanged() const {
        return onHardCurrencyChanged_;
    }

    void Add(std::int32_t amount, platform::Vector3 claimPos, bool isScenePos,
             platform::WeakRef<platform::Transform> target = {});
    // Returns false, changing nothing, for a spend above the balance or of zero or less (a negative spend
    // would be a grant by the back door).
    bool Spend(std::int32_t amount, HardCurrencySource source, platform::Vector3 spendPos, bool isScenePos);

  private:
    static inline HardCurrencyController* instance_ = nullptr;

    std::shared_ptr<services::AnalyticsController> analyticsController_;
    platform::ReactiveProperty<std::int32_t> amount_{0};
    platform::Subject<HardCurrencyChangedEvent> onHardCurrencyChanged_;
};

}  // namespace hw::core
