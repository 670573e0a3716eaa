#pragma once

#include <memory>

#include "core/model/PlotFieldType.h"
#include "farm/fields/plots/PlotBuyViewsController.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {
class IGameScreenViewGateway;
}

namespace hw::farm {

class FarmPopups;
class MoreFieldsOfferController;

// Opens the expansion popup of a field type (808 for flowers, 809 for vegetables).
class FieldExpansionPopups final : public IFieldExpansionOpener {
  public:
    using Inject = platform::Deps<FarmPopups>;
    explicit FieldExpansionPopups(std::shared_ptr<FarmPopups> popups) : popups_(std::move(popups)) {}
    void OpenExpansion(core::PlotFieldType fieldType) override;

  private:
    std::shared_ptr<FarmPopups> popups_;
};

// Binds one field-expansion button of the farm HUD: shown while its offer may be shown, a tap opens the
// offer's popup. The two controllers differ only in their field type.
template <class TView, core::PlotFieldType FieldType>
class MoreFieldsHudButtonController {
  public:
    using Inject =
        platform::Deps<ui::IGameScreenViewGateway, MoreFieldsOfferController, IFieldExpansionOpener>;
    MoreFieldsHudButtonController(std::shared_ptr<ui::IGameScreenViewGateway> gameScreen,
                                  std::shared_ptr<MoreFieldsOfferController> offer,
                                  std::shared_ptr<IFieldExpansionOpener> opener);
    ~MoreFieldsHudButtonController();
    MoreFieldsHudButtonController(const MoreFieldsHudButtonController&) = delete;
    MoreFieldsHudButtonController& operator=(const MoreFieldsHudButtonController&) = delete;

    void Initialize();

  private:
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen_;
    std::shared_ptr<MoreFieldsOfferController> offer_;
    std::shared_ptr<IFieldExpansionOpener> opener_;
    platform::CompositeDisposable subscriptions_;
    TView* view_ = nullptr;
};

class MoreFieldsFlowersHudButtonView;
class MoreFieldsVegetablesHudButtonView;
using MoreFieldsFlowersHudButtonController =
    MoreFieldsHudButtonController<MoreFieldsFlowersHudButtonView, core::PlotFieldType::IAPFlowers>;
using MoreFieldsVegetablesHudButtonController =
    MoreFieldsHudButtonController<MoreFieldsVegetablesHudButtonView, core::PlotFieldType::IAPVegetables>;

}  // namespace hw::farm
