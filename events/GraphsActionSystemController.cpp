#include "events/GraphsActionSystemController.h"

#include <string>
#include <utility>

#include "core/house/HouseIndexContainer.h"
#include "core/house/IRentVisit.h"
#include "core/hud/IHudVisibility.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "events/selection/IEventDayClock.h"
#include "events/selection/SelectPersonForCategory.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "progression/goals/SequenceGoalsController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::events {

namespace {

constexpr float kCameraBackDuration = 0.4f;

void HideHud() {
    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->HideForEvent();
}

void ShowHud() {
    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->ShowAfterEvent();
}

}  // namespace

GraphsActionSystemController::GraphsActionSystemController(std::shared_ptr<CategoryGroupRegistry> registry,
                                                           Participants participants)
    : categoryGroupRegistry_(std::move(registry)), participants_(std::move(participants)) {
    instance_ = this;
    Publish(this);
}

GraphsActionSystemController::~GraphsActionSystemController() {
    // An event still playing when the game closes holds its own completion callback: release it.
    if (activeGraph_) activeGraph_->Dispose();
    if (instance_ == this) instance_ = nullptr;
    Withdraw(this);
}

void GraphsActionSystemController::Setup() {
    isGraphActive_.SetValue(false);
}

ActionCategoryType GraphsActionSystemController::GetActionCategory() const {
    IEventDayClock* clock = IEventDayClock::Current();
    return clock ? clock->GetActionCategory() : ActionCategoryType::None;
}

bool GraphsActionSystemController::TryGetGraphData(Found& found) const {
    found = Found();
    const ActionCategoryType category = GetActionCategory();
    found.group = categoryGroupRegistry_ ? categoryGroupRegistry_->Get(category) : nullptr;
    if (!found.group) {
        platform::Log::Error("no category: " + std::string(EnumName(category)));
        return false;
    }
    found.graph = found.group->GetGraph(found.personId);
    return found.graph != nullptr;
}

bool GraphsActionSystemController::TryFindGraphWithStepTime(Found& found) const {
    bool ok = TryGetGraphData(found);
    IEventDayClock* clock = IEventDayClock::Current();
    for (int i = 0; !ok && clock != nullptr && i < kMaxStepTries; ++i) {
        clock->StepTime();
        ok = TryGetGraphData(found);
    }
    return ok;
}

bool GraphsActionSystemController::SelectGraphAndPlay() {
    if (isGraphActive_.Value()) {
        platform::Log::Warning("[GraphsActionSystem] An event is already playing");
        return false;
    }
    // Nobody to play for: the clock stays where it is.
    SelectPersonForCategory* rotation = SelectPersonForCategory::Instance();
    if (rotation == nullptr || !rotation->HasAnyPersonId()) {
        platform::Log::Warning("[GraphsActionSystem] Nobody is in the house; no event plays");
        return false;
    }
    Found found;
    if (!TryFindGraphWithStepTime(found)) {
        platform::Log::Info("skip category: " + ToString(found.group.get()));
        if (IEventDayClock* clock = IEventDayClock::Current()) clock->SaveStep();
        return false;
    }
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance())
        analytics->RecordGoButtonPress(EnumName(found.group->ActionCategoryType()),
                                       core::HouseIndexContainer::Instance().HouseIndex());
    return PlayGraph(found.graph, found.group, found.personId, [this] {
        // Only events the player starts here count for the story chain; cut scenes and the like do not.
        if (progression::SequenceGoalsController* goals = progression::SequenceGoalsController::Instance())
            goals->CompleteFirstStoryGoal();
        AfterEventStep();
    });
}

bool GraphsActionSystemController::PlayGraph(std::shared_ptr<BaseGraph> graph,
                                             std::shared_ptr<BaseCategoryGroup> activeCategory, int personId,
                                             std::function<void()> callback) {
    if (!graph || !activeCategory) {
        platform::Log::Error("[GraphsActionSystem] No graph or category to play");
        return false;
    }
    if (isGraphActive_.Value() || graph->IsRunning()) {
        platform::Log::Error("[GraphsActionSystem] An event is already playing; '" + graph->name() +
                             "' is not started");
        return false;
    }
    activeCategory_ = activeCategory;
    HideHud();
    FollowPerson(personId);
    activeGraph_ = graph;
    isGraphActive_.SetValue(true);
    graph->Activate(
        personId, [this, graph, activeCategory, personId, callback = std::move(callback)](
                      std::shared_ptr<GraphActivePeopleContainer> people, bool saveCategoryProgress) {
            OnGraphCompleted(graph, activeCategory, personId, callback, people, saveCategoryProgress);
        });
    return true;
}

void GraphsActionSystemController::OnGraphCompleted(const std::shared_ptr<BaseGraph>& graph,
                                                    const std::shared_ptr<BaseCategoryGroup>& group,
                                                    int personId, const std::function<void()>& callback,
                                                    const std::shared_ptr<GraphActivePeopleContainer>& people,
                                                    bool saveCategoryProgress) {
    if (saveCategoryProgress) group->MarkGraphCompleted(personId, graph);
    // Nothing done in a house the player only visits is kept, and the rotation stays where it was.
    if (!core::IRentVisit::IsActive()) SaveEventResults(people, personId);
    activeGraph_.reset();
    CameraBack();
    activeCategory_.reset();
    ShowHud();
    isGraphActive_.SetValue(false);
    if (callback) callback();
    // The answer, its rewards and the clock's step reach the disk together, at once, and their sync
    // starts: a player often puts the device away after an event. The game plays on meanwhile; the pause
    // of a device put away waits for the sync.
    platform::Preferences::Current().StartSync();
    // This runs inside the graph's end node. A caller that only held the graph for this event lets it go
    // above; the graph is kept until the next frame so that the end node is not destroyed under itself.
    if (platform::FrameLoop* loop = platform::FrameLoop::Current()) loop->PostToMainThread([graph] {});
}

void GraphsActionSystemController::AbandonActiveGraph() {
    std::shared_ptr<BaseGraph> graph = std::exchange(activeGraph_, nullptr);
    if (!graph && !isGraphActive_.Value()) return;
    activeCategory_.reset();
    isGraphActive_.SetValue(false);
    if (!graph) return;
    // Usually called from one of the graph's own nodes: the graph is released on the next frame.
    graph->Dispose();
    if (platform::FrameLoop* loop = platform::FrameLoop::Current()) loop->PostToMainThread([graph] {});
}

void GraphsActionSystemController::SaveEventResults(const std::shared_ptr<GraphActivePeopleContainer>& people,
                                                    int personId) {
    if (people) people->SaveAllNonGeneratedData();
    for (const auto& participant : participants_)
        if (participant) participant->SaveEventResults(personId);
}

void GraphsActionSystemController::FollowPerson(int personId) {
    ui::CameraController* camera = ui::CameraController::Instance();
    if (camera == nullptr || camera->SceneCamera() == nullptr) return;
    cameraPositionBeforeEvent_ = camera->SceneCamera()->transform().position();
    hasCameraPositionBeforeEvent_ = true;
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    people::Person* person = house ? house->GetPerson(personId) : nullptr;
    ui::FollowCameraHandler* follow = camera->FollowCameraHandler();
    if (person != nullptr && follow != nullptr) follow->FollowTarget(person->transform(), false);
}

void GraphsActionSystemController::CameraBack() {
    if (!hasCameraPositionBeforeEvent_) return;
    hasCameraPositionBeforeEvent_ = false;
    ui::CameraController* camera = ui::CameraController::Instance();
    ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr;
    if (follow == nullptr) return;
    follow->FollowTarget(cameraPositionBeforeEvent_, false, kCameraBackDuration, [] {
        // The scene may have gone while the camera glided back.
        ui::CameraController* current = ui::CameraController::Instance();
        if (ui::FreeCameraHandler* free = current ? current->FreeCameraHandler() : nullptr)
            free->ActivateFreeCamera();
    });
}

void GraphsActionSystemController::AfterEventStep() {
    SelectPersonForCategory* rotation = SelectPersonForCategory::Instance();
    if (rotation == nullptr || !rotation->HasAnyPersonId()) return;
    IEventDayClock* clock = IEventDayClock::Current();
    if (clock == nullptr) return;
    clock->StepTime();
    Found found;
    TryFindGraphWithStepTime(found);
    clock->SaveStep();
}

}  // namespace hw::events
