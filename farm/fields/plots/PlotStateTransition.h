#pragma once

#include <functional>
#include <memory>

#include "farm/fields/plots/PlotData.h"
#include "farm/fields/plots/PlotStateType.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Subject.h"

namespace hw::core {
class Timer;
}

namespace hw::farm {

class IPlotTimerPersistenceService;

enum class PlotStateChangeKind { Unlocked, Planted, Ripened, Harvested, Cleared, Upgraded };

struct PlotStateChange {
    PlotStateType Previous = PlotStateType::Empty;
    PlotStateType Current = PlotStateType::Empty;
    PlotStateChangeKind Kind = PlotStateChangeKind::Cleared;
};

// Moves one plot between its states. Every change saves the plots and is published.
class PlotStateTransition {
  public:
    PlotStateTransition(PlotData& data, std::shared_ptr<IPlotTimerPersistenceService> timers,
                        std::function<void()> save);

    // Locked while not unlocked; then Ready with crops to take, Growing with a crop, Empty otherwise.
    static PlotStateType GetGameplayState(const PlotData& data);
    PlotStateType CurrentState() const { return GetGameplayState(data_); }

    // Growing with that crop and a new grow timer (its time shortened by the plot's level).
    void SetGrowing(core::GrowObjectType type);
    // Ripe: the timer goes, the plot holds FarmConfig::HarvestsWhenReady crops (at least 1).
    void SetReady();
    // Nothing planted: crop, harvests and timer cleared.
    void SetEmpty();
    void Unlock();
    // One crop off a ripe plot; taking the last one empties it. False on a plot that is not ripe.
    bool TakeHarvest();
    void SetLevel(std::int32_t level);
    // A growing plot whose timer has run out ripens; true when it did.
    bool RipenIfDue();

    // The running grow timer while Growing, else none.
    std::shared_ptr<core::Timer> GrowTimer() const;
    // The crop's grow time on this plot at its level.
    platform::TimeSpan GrowDuration(core::GrowObjectType type) const;

    platform::Observable<PlotStateChange> OnGameplayStateChanged() const {
        return onGameplayStateChanged_.AsObservable();
    }

  private:
    void Changed(PlotStateType previous, PlotStateChangeKind kind);

    PlotData& data_;
    std::shared_ptr<IPlotTimerPersistenceService> timers_;
    std::function<void()> save_;
    platform::Subject<PlotStateChange> onGameplayStateChanged_;
};

}  // namespace hw::farm
