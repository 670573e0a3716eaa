/*
 * Declares the world click handler for the pickup truck. It keeps no state of its own between
 * taps: each decision is read from the pickup service and the popup count at that moment.
 */
#pragma once

#include <memory>

#include "farm/fields/input/IWorldClickHandler.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::house {
class InteractiveHelperController;
}
namespace hw::ui {
class IPopupService;
}

namespace hw::farm {

class FarmPopups;
class OrdersPickupService;
class PickupView;

// A tap on the truck collects it when it is back with a delivery, and otherwise highlights the truck and
// opens the order board.
class PickupClickHandler final : public IWorldClickHandler {
  public:
    using Inject = platform::Deps<OrdersPickupService, core::UIButtonManager, FarmPopups,
                                  house::InteractiveHelperController, PickupView>;
    PickupClickHandler(std::shared_ptr<OrdersPickupService> pickup,
                       std::shared_ptr<core::UIButtonManager> buttons, std::shared_ptr<FarmPopups> popups,
                       std::shared_ptr<house::InteractiveHelperController> highlight,
                       std::shared_ptr<PickupView> truck)
        : pickup_(std::move(pickup)),
          buttons_(std::move(buttons)),
          popups_(std::move(popups)),
          highlight_(std::move(highlight)),
          truck_(std::move(truck)) {}

    int Priority() const override;
    // The camera is not used; the ray alone decides the hit.
    bool TryHandleClick(platform::Camera& camera, const platform::Ray& ray) override;

  private:
    // Without it a tap falls through to the order board.
    std::shared_ptr<OrdersPickupService> pickup_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<FarmPopups> popups_;
    std::shared_ptr<house::InteractiveHelperController> highlight_;
    // Supplies the highlight marker only; the hit test looks for a PickupView along the ray and
    // does not compare it with this one.
    std::shared_ptr<PickupView> truck_;
};

}  // namespace hw::farm
