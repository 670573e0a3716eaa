/*
 * Forwards a show to the popup service with the scene's resolver added, and yields a null handle
 * when there is no service.
 */
#include "ui/popups/ScenePopups.h"

#include "platform/runtime/IObjectResolver.h"

namespace hw::ui {

platform::Task<IPopupService::HandlePtr> ScenePopups::ShowAsync(PopupId id,
                                                                IPopupService::Configure configure) {
    if (!popups_) co_return nullptr;
    platform::Task<IPopupService::HandlePtr> show =
        popups_->ShowAsync(id, scene_.get(), std::move(configure));
    IPopupService::HandlePtr handle = co_await show;
    co_return handle;
}

}  // namespace hw::ui
