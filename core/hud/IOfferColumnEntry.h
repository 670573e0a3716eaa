#pragma once

#include "core/model/PromoId.h"

namespace hw::core {

// An offer button's entry in the HUD's offer column, as the offer's controller tells it of news: a new
// offer to mark, or another offer behind the button.
class IOfferColumnEntry {
  public:
    virtual ~IOfferColumnEntry() = default;
    virtual void MarkAsNew() = 0;
    virtual void UpdateItemId(PromoId newPromoId) = 0;
};

}  // namespace hw::core
