#pragma once

namespace hw::core {

// The few changes of the HUD that the subsystems below it ask for; the HUD implements them, knowing its
// own views.
class IHudVisibility {
  public:
    virtual ~IHudVisibility() = default;
    // While an event plays only the balances stay (and the tickets and energy once tickets are open);
    // the views no longer take taps.
    virtual void HideForEvent() = 0;
    virtual void ShowAfterEvent() = 0;
    // Everything but the money widget, e.g. while a room purchase is offered.
    virtual void HideAllButMoney() = 0;
    // Everything but the money widget and, once the trophy road has opened the tickets, the tickets
    // widget (the furniture and customisation screens).
    virtual void HideAllButMoneyAndTickets() = 0;
    virtual void HideMoney(bool immediately) = 0;
    // One balance widget shown (animated) over a hidden HUD, e.g. before a trophy-road claim pays into it.
    enum class Balance { Money, HardCurrency, Tickets };
    virtual void ShowBalance(Balance balance) = 0;
    // A full-screen popup covers the screen: the views hide (the balances stay when keepBalances).
    // Returns whether they were shown, that is whether ShowAfterFullScreenPopup should bring them back.
    virtual bool HideForFullScreenPopup(bool keepBalances) = 0;
    // The popup has gone: the views come back unless the trophy road still covers the screen.
    virtual void ShowAfterFullScreenPopup() = 0;

    // The published one; absent without a HUD (callers check).
    static IHudVisibility* Current() { return current_; }

  protected:
    static void Publish(IHudVisibility* hud) { current_ = hud; }
    static void Withdraw(IHudVisibility* hud) {
        if (current_ == hud) current_ = nullptr;
    }

  private:
    static inline IHudVisibility* current_ = nullptr;
};

}  // namespace hw::core
