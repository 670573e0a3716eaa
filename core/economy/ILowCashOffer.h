#pragma once

namespace hw::core {

// The money pack offered when a purchase is short of money. Every money-short buying path asks it first
// and stops when it answers true. The shop publishes it.
class ILowCashOffer {
  public:
    virtual ~ILowCashOffer() = default;
    // True when the offer's popup is opening (the caller does nothing else); false when the caller goes on
    // with its own not-enough reaction.
    virtual bool TryShowOffer() = 0;

    // The published one; absent before the shop exists (callers go on as if it answered false).
    static ILowCashOffer* Current() { return current_; }
    static bool TryShowCurrent() { return current_ != nullptr && current_->TryShowOffer(); }

  protected:
    static void Publish(ILowCashOffer* offer) { current_ = offer; }
    static void Withdraw(ILowCashOffer* offer) {
        if (current_ == offer) current_ = nullptr;
    }

  private:
    static inline ILowCashOffer* current_ = nullptr;
};

}  // namespace hw::core
