#pragma once

#include <memory>
#include <string>

#include "core/events/IEventGraphPlayer.h"
#include "platform/runtime/Inject.h"

namespace hw::events {

class BaseGraph;
class CategoryGroupRegistry;
class GraphsActionSystemController;

// Plays an event graph named by its asset for the parts of the game below the events (a finished room's
// event), in the Danger category, as the bankruptcy and new-house events are played. Published on
// construction.
class EventGraphPlayer final : public core::IEventGraphPlayer {
  public:
    using Inject = platform::Deps<GraphsActionSystemController, CategoryGroupRegistry>;
    EventGraphPlayer(std::shared_ptr<GraphsActionSystemController> graphs,
                     std::shared_ptr<CategoryGroupRegistry> categories);
    ~EventGraphPlayer() override;
    EventGraphPlayer(const EventGraphPlayer&) = delete;
    EventGraphPlayer& operator=(const EventGraphPlayer&) = delete;

    platform::Disposable PlayForLowestPersonId(const std::string& graphName) override;

    // The graph asset content/graphs/NAME.json, not yet initialised; nullptr (logged) for an empty name or
    // an asset that cannot be read.
    static std::shared_ptr<BaseGraph> LoadGraph(const std::string& name);

  private:
    std::shared_ptr<GraphsActionSystemController> graphs_;
    std::shared_ptr<CategoryGroupRegistry> categories_;
};

}  // namespace hw::events
