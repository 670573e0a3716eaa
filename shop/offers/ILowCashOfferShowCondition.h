#pragma once

namespace hw::shop {

// Whether the low-cash offer may pop up at all now (before its cooldown is asked).
class ILowCashOfferShowCondition {
  public:
    virtual ~ILowCashOfferShowCondition() = default;
    virtual bool CanShow() = 0;
};

}  // namespace hw::shop
