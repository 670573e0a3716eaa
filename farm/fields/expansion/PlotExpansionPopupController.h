#pragma once

#include <memory>

#include "core/model/PlotFieldType.h"
#include "farm/fields/expansion/PlotExpansionPopup.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/PopupController.h"

namespace hw::farm {

class MoreFieldsOfferController;
class PlotsRegistry;

// Drives one show of popup 808 or 809 for its expansion field type; the buy button takes the offer.
class PlotExpansionPopupController : public ui::PopupController<PlotExpansionPopup> {
  public:
    using Inject = platform::Deps<MoreFieldsOfferController, PlotsRegistry>;
    PlotExpansionPopupController(std::shared_ptr<MoreFieldsOfferController> offer,
                                 std::shared_ptr<PlotsRegistry> plots);

    void Setup(core::PlotFieldType fieldType);
    void Buy();

  protected:
    void OnViewCreated() override;

  private:
    void Refresh();

    std::shared_ptr<MoreFieldsOfferController> offer_;
    std::shared_ptr<PlotsRegistry> plots_;
    core::PlotFieldType fieldType_ = core::PlotFieldType::IAPFlowers;
};

}  // namespace hw::farm
