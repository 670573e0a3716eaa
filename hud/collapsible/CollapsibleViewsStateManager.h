#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::hud {

class IListItemData;

// Remembers which entries of a list the player has seen: one bit per entry (its save index, modulo 32)
// in one integer under saveKey, set once seen. Without the key every entry starts new.
class CollapsibleViewsStateManager : public platform::Component {
  public:
    CollapsibleViewsStateManager() = default;

    // Authored.
    std::string saveKey;
    std::vector<IListItemData*> itemTrackers;

    void WriteState();

  protected:
    void Start() override;
    void OnDestroy() override { subscriptions_.Dispose(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { WriteState(); }

  private:
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::hud
