#pragma once

#include "core/house/IRentVisit.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace hw::work {

// The rent visit: a look at a house the player has left, in which nothing the player does is kept.
// One per house scene.
class RentHouseController : public platform::Component, public core::IRentVisit {
  public:
    RentHouseController() {
        instance_ = platform::WeakRef<RentHouseController>(this);
        core::IRentVisit::Publish(this);
    }
    ~RentHouseController() override { core::IRentVisit::Withdraw(this); }

    // Absent outside a house scene, which is then no rent visit.
    static RentHouseController* Instance() { return instance_.Get(); }

    // Decides whether this visit is a rent visit: the house shown is not the house the player reached.
    void Setup();
    bool IsRentActive() const override { return isRentActive_; }

  private:
    bool isRentActive_ = false;
    static inline platform::WeakRef<RentHouseController> instance_;
};

}  // namespace hw::work
