#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Task.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupId.h"

namespace hw::ui {

// One show of a numbered popup, from its show until its close.
class PopupHandle : public platform::IDisposable {
  public:
    PopupHandle(PopupId id, ui::BasePopup* view, std::shared_ptr<IPopupController> controller)
        : id_(id), view_(view), controller_(std::move(controller)) {}

    PopupId Id() const { return id_; }
    // Empty once the view has been destroyed.
    ui::BasePopup* View() const { return view_.Get(); }
    const std::shared_ptr<IPopupController>& Controller() const { return controller_; }
    bool IsClosed() const { return isClosed_; }

    // Completes when the popup closes (at once when it has closed already).
    platform::Task<> WaitUntilClosedAsync() const { return closeTcs_.GetTask(); }
    template <class TController>
    std::shared_ptr<TController> GetController() const {
        return std::dynamic_pointer_cast<TController>(controller_);
    }

    // Completes the close task once; the service calls it when the view has closed.
    void MarkClosed() {
        if (isClosed_) return;
        isClosed_ = true;
        closeTcs_.TrySetResult();
    }
    // Detaches the handle from hiding without hiding the view.
    void Dispose() override { MarkClosed(); }

  private:
    PopupId id_;
    platform::WeakRef<ui::BasePopup> view_;
    std::shared_ptr<IPopupController> controller_;
    bool isClosed_ = false;
    platform::CompletionSource<> closeTcs_;
};

}  // namespace hw::ui
