#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/events/IEventResultParticipant.h"
#include "core/events/IGraphActivity.h"
#include "events/ActionCategoryType.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::events {

class BaseCategoryGroup;
class BaseGraph;
class GraphActivePeopleContainer;

// Chooses and plays the scripted events. IsGraphActive is true while an event plays; the HUD, the popups
// and the world taps stand aside meanwhile. ActiveCategory is set before the flag turns true and cleared
// before it turns false. When an event ends its results are saved by the participants, in their order.
class GraphsActionSystemController final : public core::IGraphActivity {
  public:
    using Participants = std::vector<std::shared_ptr<core::IEventResultParticipant>>;
    using Inject = platform::Deps<CategoryGroupRegistry, Participants>;
    // The look-ahead: steps of the day clock tried after the current one when nothing fits.
    static constexpr int kMaxStepTries = 10;

    explicit GraphsActionSystemController(std::shared_ptr<CategoryGroupRegistry> categoryGroupRegistry,
                                          Participants participants = {});
    ~GraphsActionSystemController() override;
    GraphsActionSystemController(const GraphsActionSystemController&) = delete;
    GraphsActionSystemController& operator=(const GraphsActionSystemController&) = delete;

    // May be absent (callers check).
    static GraphsActionSystemController* Instance() { return instance_; }

    void Construct() { instance_ = this; }
    void Setup();

    // The event button's action: finds the event of the current day step (looking up to ten steps ahead)
    // and plays it. False when nothing was found (or nobody is in the house): nothing plays, and the
    // caller should give back what it spent for the press.
    bool SelectGraphAndPlay();
    // Plays a given graph for a household member; the callback (may be empty) runs last, after the event
    // has ended. Refused (false, logged) while another event plays or without a graph or group.
    bool PlayGraph(std::shared_ptr<BaseGraph> graph, std::shared_ptr<BaseCategoryGroup> activeCategory,
                   int personId, std::function<void()> callback);
    // Ends the event that plays without its results or its callback: a lose reloads the house from inside
    // it, and the next visit must find no event playing.
    void AbandonActiveGraph();
    // The category of the current day step; None without a day clock or plan.
    ActionCategoryType GetActionCategory() const;

    // Exists from construction so that subscribers made before Setup are safe.
    platform::ReactiveProperty<bool>& IsGraphActive() { return isGraphActive_; }
    const platform::ReactiveProperty<bool>& IsGraphActive() const override { return isGraphActive_; }
    const std::shared_ptr<BaseCategoryGroup>& ActiveCategory() const { return activeCategory_; }
    const std::shared_ptr<BaseGraph>& ActiveGraph() const { return activeGraph_; }

  private:
    struct Found {
        std::shared_ptr<BaseGraph> graph;
        std::shared_ptr<BaseCategoryGroup> group;
        int personId = -1;
    };
    bool TryGetGraphData(Found& found) const;
    bool TryFindGraphWithStepTime(Found& found) const;
    void OnGraphCompleted(const std::shared_ptr<BaseGraph>& graph,
                          const std::shared_ptr<BaseCategoryGroup>& group, int personId,
                          const std::function<void()>& callback,
                          const std::shared_ptr<GraphActivePeopleContainer>& people,
                          bool saveCategoryProgress);
    void SaveEventResults(const std::shared_ptr<GraphActivePeopleContainer>& people, int personId);
    // The camera follows the event's person and glides back to where it was when the event ends.
    void FollowPerson(int personId);
    void CameraBack();
    void AfterEventStep();

    static inline GraphsActionSystemController* instance_ = nullptr;
    std::shared_ptr<CategoryGroupRegistry> categoryGroupRegistry_;
    Participants participants_;
    platform::ReactiveProperty<bool> isGraphActive_{false};
    std::shared_ptr<BaseCategoryGroup> activeCategory_;
    std::shared_ptr<BaseGraph> activeGraph_;
    platform::Vector3 cameraPositionBeforeEvent_;
    bool hasCameraPositionBeforeEvent_ = false;
};

}  // namespace hw::events
