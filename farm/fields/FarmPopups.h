#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/IObjectResolver.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"
#include "ui/popups/IPopupService.h"

namespace hw::farm {

// Shows the farm's numbered popups with their controllers from the farm's container.
class FarmPopups {
  public:
    using Inject = platform::Deps<ui::IPopupService, platform::IObjectResolver>;
    FarmPopups(std::shared_ptr<ui::IPopupService> popups, std::shared_ptr<platform::IObjectResolver> scope)
        : popups_(std::move(popups)), scope_(std::move(scope)) {}

    // Shows the popup and hands its controller to setup once it is shown; nothing when it cannot show.
    template <class TController>
    void Show(ui::PopupId id, std::function<void(TController&)> setup) {
        Run<TController>(popups_, scope_, id, std::move(setup)).Forget();
    }

    ui::IPopupService& Service() const { return *popups_; }

  private:
    template <class TController>
    static platform::Task<> Run(std::shared_ptr<ui::IPopupService> popups,
                                std::shared_ptr<platform::IObjectResolver> scope, ui::PopupId id,
                                std::function<void(TController&)> setup) {
        if (!popups) co_return;
        platform::Task<ui::IPopupService::HandlePtr> show = popups->ShowAsync(id, scope.get(), nullptr);
        ui::IPopupService::HandlePtr handle = co_await show;
        if (!handle) co_return;
        if (auto controller = handle->GetController<TController>(); controller && setup) setup(*controller);
    }

    std::shared_ptr<ui::IPopupService> popups_;
    std::shared_ptr<platform::IObjectResolver> scope_;
};

}  // namespace hw::farm
