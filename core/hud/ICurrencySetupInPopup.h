#pragma once

namespace hw::core {

// The holder that carries the HUD's currency bar into a popup while it is open; the HUD implements it,
// knowing the bar, for popups of the folders below it.
class ICurrencySetupInPopup {
  public:
    virtual ~ICurrencySetupInPopup() = default;
    // Moves the bar in; again while it is in, nothing.
    virtual void ActivateSetup() = 0;
    // Puts the bar back where it was; nothing when it is not in.
    virtual void ResetSetup() = 0;
};

}  // namespace hw::core
