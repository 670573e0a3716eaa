#pragma once

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Observable.h"
#include "shop/triggers/PopupPriority.h"

namespace hw::shop {

class IPopupScenario;

// A popup a scenario wants opened. Two requests are the same when they come from the same scenario with
// the same priority.
struct PopupRequest {
    IPopupScenario* Sender = nullptr;
    PopupPriority Priority = PopupPriority::Normal;

    friend bool operator==(const PopupRequest&, const PopupRequest&) = default;
};

// A trigger of an offer popup. It never opens its popup by itself: it publishes a request, and opens the
// popup when the queue serves that request (TryExecuteScenario), deciding once more at that moment.
class IPopupScenario : public platform::IDisposable {
  public:
    // True when a popup opened.
    virtual bool TryExecuteScenario() = 0;
    virtual platform::Observable<PopupRequest> RequestStream() const = 0;
    // Starts watching what makes the scenario want its popup; it may request at once.
    virtual void Initialize() = 0;
};

}  // namespace hw::shop
