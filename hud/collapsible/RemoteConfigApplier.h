#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::hud {

class CollapsibleListController;

// Hands the built-in HUD priority table to its list, again each time the list reports its start state.
class RemoteConfigApplier : public platform::Component {
  public:
    RemoteConfigApplier() = default;

    // Authored.
    CollapsibleListController* list = nullptr;

  protected:
    void Start() override;
    void OnDestroy() override { subscriptions_.Dispose(); }

  private:
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::hud
