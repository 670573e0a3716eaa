#pragma once

#include <memory>

#include "farm/orders/shell/people/ICharacterWorkPoint.h"

namespace hw::farm {

class PlotEntity;

// Work at a growing plot: one of its work points at random, or the plot itself; valid while it grows.
class PlotCharacterWorkPoint final : public ICharacterWorkPoint {
  public:
    explicit PlotCharacterWorkPoint(std::weak_ptr<PlotEntity> entity) : entity_(std::move(entity)) {}

    platform::Transform* GetWorkPoint() override;
    bool IsStillValid() const override;

  private:
    std::weak_ptr<PlotEntity> entity_;
};

}  // namespace hw::farm
