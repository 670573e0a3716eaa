#pragma once

#include <memory>

#include "core/IdleController.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subscription.h"

namespace hw::progression {
class TrophyRoadController;
}

namespace hw::work {

// The job-center offer, a lasting upgrade of work once taken: every person's fourth task counts and every
// task pays double. Owned is saved ("JobCenterOfferPurchased", loaded at Setup); the shop may show the offer
// once the trophy road has opened the shop, while it is not owned.
class WorkJobOfferController : public core::IdleController {
  public:
    static constexpr const char* kPurchasedKey = "JobCenterOfferPurchased";

    using Inject = platform::Deps<progression::TrophyRoadController>;
    explicit WorkJobOfferController(std::shared_ptr<progression::TrophyRoadController> trophyRoad = nullptr);
    ~WorkJobOfferController();
    WorkJobOfferController(const WorkJobOfferController&) = delete;
    WorkJobOfferController& operator=(const WorkJobOfferController&) = delete;

    static WorkJobOfferController* Instance() { return instance_; }

    void Setup();
    void Dispose();
    // The offer's grant: owned from now on, written to the store at once.
    void SetPurchased();

    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsInitialized() const { return isInitialized_.AsReadOnly(); }
    // Read again on each call: the trophy road loads the features of earlier games after this Setup.
    platform::ReadOnlyReactiveProperty<bool> CanBeShown() const;

  private:
    bool ComputeCanBeShown() const;

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    platform::ReactiveProperty<bool> isPurchased_{false};
    platform::ReactiveProperty<bool> isInitialized_{false};
    mutable platform::ReactiveProperty<bool> canBeShown_{false};
    platform::Subscription canBeShownSubscription_;
    static inline WorkJobOfferController* instance_ = nullptr;
};

}  // namespace hw::work
