#pragma once

#include <vector>

#include "core/hud/ICurrencySetupInPopup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class GameObject;
class RectTransform;
class Transform;
}  // namespace hw::platform

namespace hw::hud {

// Moves the HUD's currency bar into a popup (the shop, the trophy road) while it is open, each counter
// with a backing drawn behind it, and puts it back when the popup closes.
class CurrencySetupInPopup : public platform::Component, public core::ICurrencySetupInPopup {
  public:
    // Authored.
    platform::Transform* setupParent = nullptr;
    platform::Template moneyAdditionalVisual;  // may be empty

    // A holder on `holder` that brings the bar in there.
    static CurrencySetupInPopup& AddTo(platform::RectTransform& holder);

    void ActivateSetup() override;
    void ResetSetup() override;

  protected:
    void OnDestroy() override;

  private:
    struct CurrencyOriginalData {
        platform::WeakRef<platform::Transform> parent;
        platform::Vector3 localPosition;
    };

    void DestroyClones();

    platform::WeakRef<platform::Transform> currencyRoot_;
    CurrencyOriginalData currencyOriginalData_;
    std::vector<platform::WeakRef<platform::GameObject>> clones_;  // money, tickets, hard currency
};

}  // namespace hw::hud
