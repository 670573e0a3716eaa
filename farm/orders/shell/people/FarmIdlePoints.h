#pragma once

#include <memory>
#include <vector>

#include "people/person/PersonAnimationType.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Inject.h"

namespace hw::farm {

class LocationView;

// A place the household member strolls to when nothing grows, and what they do there.
class FarmIdlePoint : public platform::Component {
  public:
    people::PersonAnimationType animationType = people::PersonAnimationType::Idle;

    platform::Transform& Point() { return transform(); }
    people::PersonAnimationType AnimationType() const { return animationType; }
};

// The farm scene's idle points.
class FarmIdlePointsProvider : public platform::Component {
  public:
    std::vector<FarmIdlePoint*> idlePoints;
};

class IFarmIdlePointsProvider {
  public:
    virtual ~IFarmIdlePointsProvider() = default;
    virtual const std::vector<FarmIdlePoint*>& GetIdlePoints() const = 0;
};

// The location's idle points: its provider, else the first provider among its children; none without.
class LocationIdlePointsProvider final : public IFarmIdlePointsProvider {
  public:
    using Inject = platform::Deps<LocationView>;
    explicit LocationIdlePointsProvider(std::shared_ptr<LocationView> location)
        : location_(std::move(location)) {}
    const std::vector<FarmIdlePoint*>& GetIdlePoints() const override;

  private:
    std::shared_ptr<LocationView> location_;
};

}  // namespace hw::farm
