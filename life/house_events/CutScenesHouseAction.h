/*
 * Declares a house action that can't be paused and that reports its outcome through an observable.
 * A caller subscribes to OnCompleted before calling Run, since Run may signal completion before it
 * returns. IsActive can be watched separately to learn whether a cut scene is under way. The
 * object shares ownership of the controllers it uses and guards its pending callback with a shared
 * flag.
 */
#pragma once

#include <memory>

#include "life/house_events/IHouseAction.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subject.h"

namespace hw::events {
class CategoryGroupRegistry;
class GraphsActionSystemController;
}  // namespace hw::events
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class AnalyticsController;
}

namespace hw::life {

// The cut-scene house event: plays the next scripted event of the cut-scene category, and completes when
// it ends, or at once when the feature is locked or the category has nothing left to play.
class CutScenesHouseAction final : public IHouseAction {
  public:
    using Inject = platform::Deps<progression::TrophyRoadController, services::AnalyticsController,
                                  events::GraphsActionSystemController, events::CategoryGroupRegistry>;
    CutScenesHouseAction(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                         std::shared_ptr<services::AnalyticsController> analytics,
                         std::shared_ptr<events::GraphsActionSystemController> graphs,
                         std::shared_ptr<events::CategoryGroupRegistry> registry);
    ~CutScenesHouseAction() override;
    // A copy would share alive_ with the original, and destroying either one would silence the
    // other's pending callback.
    CutScenesHouseAction(const CutScenesHouseAction&) = delete;
    CutScenesHouseAction& operator=(const CutScenesHouseAction&) = delete;

    // Emits true after a cut scene has played to its end, false when none was played.
    platform::Observable<bool> OnCompleted() const override { return onCompleted_; }
    life::InteractiveType InteractiveType() const override { return InteractiveType::CutScene; }
    bool CanPause() const override { return false; }
    void Run() override;
    // Pause and Resume do nothing, in keeping with CanPause: a cut scene that has started runs on.
    void Pause() override {}
    void Resume() override {}

    platform::ReadOnlyReactiveProperty<bool> IsActive() const { return isActive_.AsReadOnly(); }

  private:
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<events::GraphsActionSystemController> graphs_;
    std::shared_ptr<events::CategoryGroupRegistry> registry_;
    platform::ReactiveProperty<bool> isActive_{false};
    platform::Subject<bool> onCompleted_;
    // Set to false by the destructor. It lives on the heap so that an end callback can still check
    // it after this object is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
