#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Unit.h"

namespace hw::farm {

class ICharacterWorkPoint;
class PlotEntity;
class PlotsRegistry;

// The farm's growing plots as places to work, for the household member.
class FarmPlotsService {
  public:
    using Inject = platform::Deps<PlotsRegistry>;
    explicit FarmPlotsService(std::shared_ptr<PlotsRegistry> registry);
    ~FarmPlotsService();
    FarmPlotsService(const FarmPlotsService&) = delete;
    FarmPlotsService& operator=(const FarmPlotsService&) = delete;

    // Clears the buffer and fills it with one work point per growing plot, in registry order.
    void GetGrowingWorkPointsNonAlloc(std::vector<ICharacterWorkPoint*>& buffer);
    // Whenever a plot starts or stops growing.
    platform::Observable<platform::Unit> OnGrowingBedsChanged() const {
        return onGrowingBedsChanged_.AsObservable();
    }

  private:
    void Follow(PlotEntity& plot);

    std::shared_ptr<PlotsRegistry> registry_;
    std::map<const PlotEntity*, std::unique_ptr<ICharacterWorkPoint>> points_;
    platform::Subject<platform::Unit> onGrowingBedsChanged_;
    platform::CompositeDisposable subscriptions_;
    platform::EngineEvent<PlotEntity&>::Id registeredId_ = 0;
};

}  // namespace hw::farm
