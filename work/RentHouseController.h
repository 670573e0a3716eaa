#pragma once

#include <cstdint>
#include <memory>

#include "core/house/IRentVisit.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"
#include "work/rent/RentIncomeContainer.h"

namespace hw::work {

struct HouseRentSettings;

// The rent visit: a look at a house the player has left, in which nothing the player does is kept.
// One per house scene.
class RentHouseController : public platform::Component, public core::IRentVisit {
  public:
    RentHouseController() {
        instance_ = platform::WeakRef<RentHouseController>(this);
        core::IRentVisit::Publish(this);
    }
    ~RentHouseController() override { core::IRentVisit::Withdraw(this); }

    using Inject = platform::Deps<IRentIncomeContainer>;
    void Construct(std::shared_ptr<IRentIncomeContainer> rentIncomeContainer) {
        rentIncomeContainer_ = std::move(rentIncomeContainer);
    }

    // Absent outside a house scene, which is then no rent visit.
    static RentHouseController* Instance() { return instance_.Get(); }

    // Decides whether this visit is a rent visit: the house shown is not the house the player reached.
    // In the house the player lives in, the rent timers of every left house run.
    void Setup();
    bool IsRentActive() const override { return isRentActive_; }

    // Raised once per collect, wherever it happens, with the amount paid.
    platform::EngineEvent<std::int32_t>& OnCollectedRent() { return onCollectedRent_; }
    // A collect paid elsewhere (the locations popup): raises OnCollectedRent with its income.
    void CollectRent(const HouseRentSettings& houseRentSettings);

  private:
    std::shared_ptr<IRentIncomeContainer> rentIncomeContainer_;
    platform::EngineEvent<std::int32_t> onCollectedRent_;
    bool isRentActive_ = false;
    static inline platform::WeakRef<RentHouseController> instance_;
};

}  // namespace hw::work
