#pragma once

#include <functional>
#include <memory>

#include "core/model/PlotFieldType.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::core {
class HardCurrencyController;
class INotEnoughFlow;
}  // namespace hw::core
namespace hw::progression {
class TrophyRoadController;
}

namespace hw::farm {

// "MoreFieldsOffer": which field expansions the player owns, {"v":1,"flowers":false,"vegetables":false}.
struct MoreFieldsOfferSaveData {
    std::int32_t v = 1;
    bool flowers = false;
    bool vegetables = false;
};
HW_JSON_RECORD(MoreFieldsOfferSaveData, v, flowers, vegetables)

// The two field expansions: each opens every plot of its expansion field type (IAPFlowers 4,
// IAPVegetables 3) for the hard-currency price of FarmConfig. An offer may be shown once the farm is open
// and while it is not owned. A record that does not parse is logged and read as nothing owned.
class MoreFieldsOfferController {
  public:
    static constexpr const char* kKey = "MoreFieldsOffer";
    using Result = std::function<void(bool)>;

    using Inject =
        platform::Deps<core::HardCurrencyController, core::INotEnoughFlow, progression::TrophyRoadController>;
    MoreFieldsOfferController(std::shared_ptr<core::HardCurrencyController> hardCurrency,
                              std::shared_ptr<core::INotEnoughFlow> notEnoughFlow,
                              std::shared_ptr<progression::TrophyRoadController> trophyRoad);
    ~MoreFieldsOfferController();
    MoreFieldsOfferController(const MoreFieldsOfferController&) = delete;
    MoreFieldsOfferController& operator=(const MoreFieldsOfferController&) = delete;

    platform::ReadOnlyReactiveProperty<bool> CanShowFlowersOffer() const {
        return canShowFlowers_.AsReadOnly();
    }
    platform::ReadOnlyReactiveProperty<bool> CanShowVegetablesOffer() const {
        return canShowVegetables_.AsReadOnly();
    }
    platform::ReadOnlyReactiveProperty<bool> IsFlowersPurchased() const {
        return flowersPurchased_.AsReadOnly();
    }
    platform::ReadOnlyReactiveProperty<bool> IsVegetablesPurchased() const {
        return vegetablesPurchased_.AsReadOnly();
    }
    platform::ReadOnlyReactiveProperty<bool> IsInitialized() const { return isInitialized_.AsReadOnly(); }

    // One request at a time; calls back true once the expansion is owned. Short of hard currency, the
    // not-enough flow opens and the call back is false.
    void PurchaseFlowers(Result onComplete) {
        Purchase(core::PlotFieldType::IAPFlowers, std::move(onComplete));
    }
    void PurchaseVegetables(Result onComplete) {
        Purchase(core::PlotFieldType::IAPVegetables, std::move(onComplete));
    }

    // Of an expansion field type.
    bool IsPurchased(core::PlotFieldType fieldType) const;
    std::int32_t Price(core::PlotFieldType fieldType) const;

  private:
    void Purchase(core::PlotFieldType fieldType, Result onComplete);
    void Refresh();
    void Save() const;

    std::shared_ptr<core::HardCurrencyController> hardCurrency_;
    std::shared_ptr<core::INotEnoughFlow> notEnoughFlow_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    platform::ReactiveProperty<bool> canShowFlowers_{false}, canShowVegetables_{false};
    platform::ReactiveProperty<bool> flowersPurchased_{false}, vegetablesPurchased_{false};
    platform::ReactiveProperty<bool> isInitialized_{false};
    bool farmOpen_ = false;
    bool purchasing_ = false;
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::farm
