#pragma once

#include <memory>
#include <string>

#include "shop/grants/IPurchaseStrategy.h"

namespace hw::services {
class AdBlockerController;
}
namespace hw::work {
class DoubleRentController;
class WorkJobOfferController;
}  // namespace hw::work

namespace hw::shop {

class HotOfferController;

// The grant step of an offer that is owned once taken: it marks the offer's controller owned (which saves
// it). Without the controller nothing is granted.
template <class Controller, void (*Grant)(Controller&)>
class OwnedOfferPurchaseStrategy final : public IPurchaseStrategy {
  public:
    explicit OwnedOfferPurchaseStrategy(std::shared_ptr<Controller> controller)
        : controller_(std::move(controller)) {}
    bool TryExecute(const std::string&) override {
        if (!controller_) return false;
        Grant(*controller_);
        return true;
    }

  private:
    std::shared_ptr<Controller> controller_;
};

void GrantWorkJob(work::WorkJobOfferController& controller);
void GrantDoubleRent(work::DoubleRentController& controller);
void GrantNoAds(services::AdBlockerController& controller);
void GrantHotOffer(HotOfferController& controller);

using WorkJobPurchaseStrategy = OwnedOfferPurchaseStrategy<work::WorkJobOfferController, GrantWorkJob>;
using DoubleRentPurchaseStrategy = OwnedOfferPurchaseStrategy<work::DoubleRentController, GrantDoubleRent>;
using AdBlockerPurchaseStrategy = OwnedOfferPurchaseStrategy<services::AdBlockerController, GrantNoAds>;
using HotOfferPurchaseStrategy = OwnedOfferPurchaseStrategy<HotOfferController, GrantHotOffer>;

}  // namespace hw::shop
