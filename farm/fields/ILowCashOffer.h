#pragma once

namespace hw::farm {

// The shop's offer to a player short of money; the shop answers.
class ILowCashOffer {
  public:
    virtual ~ILowCashOffer() = default;
    // True when the offer is opening (the caller says nothing more).
    virtual bool TryShowOffer() = 0;
};

}  // namespace hw::farm
