#include "events/GraphsActionSystemController.h"

#include <string>

#include "core/economy/HardCurrencyView.h"
#include "core/economy/MoneyController.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/GraphRewardsController.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "events/selection/SelectPersonForCategory.h"
#include "house/HouseIndexContainer.h"
#include "life/DaySystemController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/AllPeopleDataContainer.h"
#include "people/HousePeopleContainer.h"
#include "people/Person.h"
#include "people/PetsController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdsSkipTicketsView.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/hud/EnergyView.h"
#include "ui/hud/MoneyView.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "work/RentHouseController.h"

namespace hw::events {

namespace {

constexpr float kCameraBackDuration = 0.4f;

void SetPersonSelectionActivity(bool isActive) {
    if (life::SelectInteractivePersonController* selection =
            life::SelectInteractivePersonController::Instance())
        selection->SetActivity(isActive);
}

bool IsRentVisit() {
    const work::RentHouseController* rent = work::RentHouseController::Instance();
    return rent != nullptr && rent->IsRentActive();
}

}  // namespace

GraphsActionSystemController::GraphsActionSystemController(std::shared_ptr<CategoryGroupRegistry> registry)
    : categoryGroupRegistry_(std::move(registry)) {
    instance_ = this;
}

GraphsActionSystemController::~GraphsActionSystemController() {
    // An event still playing when the game closes holds its own completion callback: release it.
    if (activeGraph_) activeGraph_->Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void GraphsActionSystemController::Setup() {
    isGraphActive_.SetValue(false);
}

CategoryGroupRegistry* GraphsActionSystemController::Registry() const {
    return categoryGroupRegistry_ ? categoryGroupRegistry_.get() : CategoryGroupRegistry::Instance();
}

ActionCategoryType GraphsActionSystemController::GetActionCategory() const {
    life::DaySystemController* clock = life::DaySystemController::Instance();
    if (clock == nullptr) return ActionCategoryType::None;
    life::DayTimeData& dayData = clock->DayData();
    const life::DayCategoriesData* plan = clock->GetCurrentDayCategoryData();
    const life::CategoryInfo* info = plan ? plan->GetCategoryInfo(dayData.DayTimeType) : nullptr;
    if (info == nullptr || info->CategoryTypes.empty()) {
        platform::Log::Error("[GraphsActionSystem] The day plan has no categories for this part of the day");
        return ActionCategoryType::None;
    }
    const int count = static_cast<int>(info->CategoryTypes.size());
    if (dayData.StepIndex < 0 || dayData.StepIndex >= count) {
        platform::Log::Error(platform::Format("stepIndex: {0}, in day count: {1} dayData.MaxStepsCount: {2}",
                                              dayData.StepIndex, count, dayData.MaxStepsCount));
        dayData.StepIndex = count - 1;
        dayData.MaxStepsCount = count;
    }
    return info->CategoryTypes[static_cast<std::size_t>(dayData.StepIndex)];
}

bool GraphsActionSystemController::TryGetGraphData(Found& found) const {
    found = Found();
    const ActionCategoryType category = GetActionCategory();
    CategoryGroupRegistry* registry = Registry();
    found.group = registry ? registry->Get(category) : nullptr;
    if (!found.group) {
        platform::Log::Error("no category: " + std::string(EnumName(category)));
        return false;
    }
    found.graph = found.group->GetGraph(found.personId);
    return found.graph != nullptr;
}

bool GraphsActionSystemController::TryFindGraphWithStepTime(Found& found) const {
    bool ok = TryGetGraphData(found);
    life::DaySystemController* clock = life::DaySystemController::Instance();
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
        if (life::DaySystemController* clock = life::DaySystemController::Instance()) clock->SaveStep();
        return false;
    }
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance())
        analytics->RecordGoButtonPress(EnumName(found.group->ActionCategoryType()),
                                       house::HouseIndexContainer::Instance().HouseIndex());
    return PlayGraph(found.graph, found.group, found.personId, [this] { AfterEventStep(); });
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
    SetPersonSelectionActivity(false);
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
    if (!IsRentVisit()) SaveEventResults(people, personId);
    activeGraph_.reset();
    SetPersonSelectionActivity(true);
    CameraBack();
    activeCategory_.reset();
    ShowHud();
    isGraphActive_.SetValue(false);
    if (callback) callback();
    // The answer, its rewards and the clock's step reach the disk together, at once.
    platform::Preferences::Current().Save();
}

void GraphsActionSystemController::SaveEventResults(const std::shared_ptr<GraphActivePeopleContainer>& people,
                                                    int personId) {
    if (people) people->SaveAllNonGeneratedData();
    if (people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance()) store->Save();
    if (people::HousePeopleContainer* house = people::HousePeopleContainer::Instance()) house->Save();
    if (core::MoneyController* money = core::MoneyController::Instance()) money->SaveGraphMoney();
    if (activeCategory_) activeCategory_->Save();
    if (people::PetsController* pets = people::PetsController::Instance()) pets->Save();
    // Score won during the event is kept in memory until here.
    if (progression::TrophyRoadController* trophy = progression::TrophyRoadController::Instance())
        trophy->SaveTrophyScore();
    if (SelectPersonForCategory* rotation = SelectPersonForCategory::Instance())
        rotation->SetNextPerson(personId);
    if (GraphRewardsController* rewards = GraphRewardsController::Instance()) rewards->Save();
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
    life::DaySystemController* clock = life::DaySystemController::Instance();
    if (clock == nullptr) return;
    clock->StepTime();
    Found found;
    TryFindGraphWithStepTime(found);
    clock->SaveStep();
}

void GraphsActionSystemController::HideHud() {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
    if (screen == nullptr) return;
    std::vector<ui::ViewType> keep = {typeid(ui::MoneyView), typeid(core::HardCurrencyView)};
    progression::TrophyRoadController* trophy = progression::TrophyRoadController::Instance();
    if (trophy && trophy->IsFeatureUnlocked(progression::TrophyRoadUnlockFeatureType::AdsSkipTickets)) {
        keep.push_back(typeid(services::AdsSkipTicketsView));
        keep.push_back(typeid(ui::EnergyView));
    }
    screen->HideViews(keep, false);
    screen->ChangeViewsGraphicsRaycast(false);
}

void GraphsActionSystemController::ShowHud() {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
    if (screen == nullptr) return;
    screen->ChangeViewsGraphicsRaycast(true);
    screen->ShowViews(false, true);
}

}  // namespace hw::events
