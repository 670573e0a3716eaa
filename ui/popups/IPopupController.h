#pragma once

#include <functional>

#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"

namespace hw::ui {
class BasePopup;
}

namespace hw::ui {

// The logic of a numbered popup, attached to its view by the popup service.
class IPopupController : public platform::IDisposable {
  public:
    using EventId = platform::EngineEvent<>::Id;

    // Raised when the controller wants its popup closed with the hide animation.
    virtual EventId SubscribeRequestClose(std::function<void()> listener) = 0;
    virtual void UnsubscribeRequestClose(EventId id) = 0;
    // Once per created instance, before the first show.
    virtual void ViewCreated(ui::BasePopup* view) = 0;
    virtual void OnOpened() = 0;
    virtual void OnClosed() = 0;
};

}  // namespace hw::ui
