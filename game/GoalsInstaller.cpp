#include "game/GoalsInstaller.h"

#include "game/TrophyRoadFeatures.h"

#include <memory>
#include <type_traits>
#include <vector>

#include "core/economy/MoneyController.h"
#include "events/GraphsActionSystemController.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "hud/SequenceGoalsButtonView.h"
#include "life/goals/CategoryGoalsGoalsTracker.h"
#include "life/goals/InteractiveGoalAreas.h"
#include "life/goals/InteractiveGoalsTracker.h"
#include "life/house_events/CutScenesHouseAction.h"
#include "life/house_events/PersonNeedsHouseAction.h"
#include "life/house_events/SituationHouseAction.h"
#include "life/house_events/SituationType.h"
#include "life/interaction/PersonInteractiveActionsController.h"
#include "people/household/HousePeopleContainer.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/Subscription.h"
#include "progression/GoalsController.h"
#include "progression/TrophyRoadController.h"
#include "progression/goals/AreaGoalCompletionCheck.h"
#include "progression/goals/DailyGoalsController.h"
#include "progression/goals/HappeningGoalsTracker.h"
#include "progression/goals/IGoalTracker.h"
#include "progression/goals/MoneyGoalsTracker.h"
#include "progression/goals/SequenceGoalsController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "work/RentHouseController.h"

namespace hw::game {

using platform::IObjectResolver;
using progression::GoalsData;
using progression::IGoalTracker;

namespace {

// Whether a source still exists: a scene component can go before the container that handed it out.
template <class Source>
auto Guard(const std::shared_ptr<Source>& source) {
    if constexpr (std::is_base_of_v<platform::Component, Source>) {
        return [ref = platform::WeakRef<Source>(source.get())] { return ref.Get(); };
    } else {
        return [weak = std::weak_ptr<Source>(source)] { return weak.lock(); };
    }
}

using Counts = progression::HappeningGoalsTracker::Counts;

// A tracker of the happenings an event of a scene or global object reports; classify says what each
// one counts for.
template <class Source, class Classify, class... Args>
void RegisterHappeningTracker(platform::ContainerBuilder& builder, core::GoalKind kind,
                              std::string GoalsData::*slot,
                              platform::EngineEvent<Args...>& (Source::*event)(), Classify classify) {
    builder.RegisterFactory<IGoalTracker>(
        [kind, slot, event, classify](IObjectResolver& resolver) -> std::shared_ptr<IGoalTracker> {
            auto source = Guard(resolver.TryResolve<Source>());
            auto listen = [source, event, classify](std::function<void(Counts)> onHappened) {
                auto alive = source();
                if (!alive) return platform::Disposable();
                const auto id = ((*alive).*event)().Add(
                    [onHappened, classify](Args... args) { onHappened(classify(args...)); });
                return platform::Disposable([source, event, id] {
                    if (auto still = source()) ((*still).*event)().Remove(id);
                });
            };
            return std::make_shared<progression::HappeningGoalsTracker>(
                resolver.TryResolve<progression::GoalsController>(),
                resolver.TryResolve<progression::DailyGoalsController>(), kind, slot, listen);
        },
        platform::Lifetime::Singleton);
}

template <class... Args>
Counts SlotOnly(Args...) {
    return {false, true};
}

// The goal trackers, in the order they start.
void RegisterGoalTrackers(platform::ContainerBuilder& builder) {
    builder.Register<progression::MoneyGoalsTracker>(platform::Lifetime::Singleton).As<IGoalTracker>();
    builder.Register<life::CategoryGoalsGoalsTracker>(platform::Lifetime::Singleton).As<IGoalTracker>();
    builder.Register<life::InteractiveGoalsTracker>(platform::Lifetime::Singleton).As<IGoalTracker>();
    // A situation that did not run out counts for the situation goals; only a solved one for the slot.
    RegisterHappeningTracker(
        builder, core::GoalKind::SituationGoal, &GoalsData::SituationGoal,
        &life::SituationHouseAction::OnCompleteSituation, [](life::SituationResultType result) {
            using R = life::SituationResultType;
            return Counts{result != R::NoTimeLeft, result == R::Success || result == R::RvSuccess};
        });
    RegisterHappeningTracker(builder, core::GoalKind::NeedsGoal, &GoalsData::BaseNeedsGoal,
                             &life::PersonNeedsHouseAction::OnCompleteNeed, [](life::NeedResultType result) {
                                 const bool served = result == life::NeedResultType::Success;
                                 return Counts{served, served};
                             });
    RegisterHappeningTracker(builder, core::GoalKind::Unknown, &GoalsData::BuyFurnitureGoal,
                             &house::ObjectsCustomizeDataController::OnBuySkin, SlotOnly<>);
    RegisterHappeningTracker(builder, core::GoalKind::Unknown, &GoalsData::RentGoal,
                             &work::RentHouseController::OnCollectedRent, SlotOnly<std::int32_t>);
    // A cut scene counts as it starts.
    builder.RegisterFactory<IGoalTracker>(
        [](IObjectResolver& resolver) -> std::shared_ptr<IGoalTracker> {
            std::shared_ptr<life::CutScenesHouseAction> cutScenes =
                resolver.TryResolve<life::CutScenesHouseAction>();
            auto listen = [cutScenes](std::function<void(Counts)> onHappened) {
                if (!cutScenes) return platform::Disposable();
                auto subscription = std::make_shared<platform::Subscription>(
                    cutScenes->IsActive().Subscribe([onHappened](bool active) {
                        if (active) onHappened({false, true});
                    }));
                return platform::Disposable([subscription] { subscription->Dispose(); });
            };
            return std::make_shared<progression::HappeningGoalsTracker>(
                resolver.TryResolve<progression::GoalsController>(), nullptr, core::GoalKind::Unknown,
                &GoalsData::CutSceneGoal, listen);
        },
        platform::Lifetime::Singleton);
}

}  // namespace

void InstallGoalsSceneServices(platform::ContainerBuilder& builder) {
    builder.Register<progression::AreaGoalCompletionCheck>(platform::Lifetime::Singleton);
    builder.RegisterFactory<progression::SequenceGoalsController>([](IObjectResolver& resolver) {
        std::shared_ptr<ui::ScreenManager> screens = resolver.TryResolve<ui::ScreenManager>();
        ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
        progression::SequenceGoalsController::Services services;
        services.trophyRoad = resolver.TryResolve<progression::TrophyRoadController>().get();
        services.button = screen ? screen->GetView<hud::SequenceGoalsButtonView>() : nullptr;
        services.completionCheck = resolver.Resolve<progression::AreaGoalCompletionCheck>().get();
        return std::make_shared<progression::SequenceGoalsController>(services);
    });
    RegisterGoalTrackers(builder);
    builder.RegisterEntryPoint<GoalsTrackerEntryPoint>();
}

void InstallGoalsGlobalServices(platform::ContainerBuilder& builder) {
    builder.Register<life::InteractiveGoalAreas>(platform::Lifetime::Singleton)
        .As<progression::IInteractiveGoalAreas>();
    // The trophy road's features as the daily goals ask for them (the scene's own answer is not there yet).
    builder.RegisterFactory<progression::DailyGoalsController>(
        [](IObjectResolver& resolver) {
            return std::make_shared<progression::DailyGoalsController>(
                std::make_shared<TrophyRoadFeatures>(resolver.Resolve<progression::TrophyRoadController>()),
                resolver.Resolve<progression::IInteractiveGoalAreas>());
        },
        platform::Lifetime::Singleton);
    builder.RegisterEntryPoint<GoalsPopupEntryPoint>();
}

void GoalsPopupEntryPoint::Initialize() {
    if (!houses_ || !daily_) return;
    std::weak_ptr<bool> alive = alive_;
    // Once only: a later house keeps the goals of the day.
    houses_->WaitLoadHouse([this, alive] {
        if (!alive.expired()) daily_->Initialize();
    });
}

void BuildGoalsButtons(ui::GameScreen& gameScreen) {
    hud::SequenceGoalsButtonView::Build(gameScreen);
}

struct GoalsTrackerEntryPoint::State {
    bool houseLoaded = false;
    bool peopleLoaded = false;
    bool started = false;
    platform::EngineEvent<>::Id peopleListener = 0;
    platform::EngineEvent<core::AreaType>::Id areaListener = 0;
    house::AreasController* areas = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

GoalsTrackerEntryPoint::GoalsTrackerEntryPoint(std::shared_ptr<house::HousesContainer> houses,
                                               std::shared_ptr<people::HousePeopleContainer> household,
                                               std::shared_ptr<progression::SequenceGoalsController> goals,
                                               std::vector<std::shared_ptr<IGoalTracker>> trackers)
    : houses_(std::move(houses)),
      household_(std::move(household)),
      householdRef_(household_.get()),
      goals_(std::move(goals)),
      trackers_(std::move(trackers)),
      state_(std::make_unique<State>()) {}

GoalsTrackerEntryPoint::~GoalsTrackerEntryPoint() {
    Dispose();
}

void GoalsTrackerEntryPoint::Initialize() {
    std::weak_ptr<bool> alive = state_->alive;
    if (household_)
        state_->peopleListener = household_->OnLoadPeople().Add([this, alive] {
            if (alive.expired() || state_->peopleLoaded) return;
            state_->peopleLoaded = true;
            TryStart();
        });
    if (houses_)
        houses_->WaitLoadHouse([this, alive] {
            if (alive.expired()) return;
            state_->houseLoaded = true;
            TryStart();
        });
}

void GoalsTrackerEntryPoint::TryStart() {
    if (state_->started || !state_->houseLoaded || !state_->peopleLoaded || !goals_) return;
    state_->started = true;
    // The chain set-up may reset states, so it comes before anything reads them.
    goals_->Setup();
    for (const std::shared_ptr<IGoalTracker>& tracker : trackers_)
        if (tracker) tracker->Initialize();
    house::House* house = houses_ ? houses_->CurrentHouse() : nullptr;
    state_->areas = house ? house->AreasController() : nullptr;
    if (!state_->areas) return;
    state_->areaListener = state_->areas->AddOnStartOpenArea([this](core::AreaType type) {
        // The last whole-area goal of the area, or the stage goal of the stage just reached.
        const progression::SequenceGoalsController& goals = *goals_;
        std::vector<const core::BaseGoal*> matching;
        for (const core::GoalsDataHouseEntry& entry : goals.GoalsData())
            if (entry.goal.Is(core::GoalKind::AreaGoal) && entry.goal.AreaType == type)
                matching.push_back(&entry.goal);
        if (matching.empty()) return;
        const core::BaseGoal* candidate = matching.back();
        if (!state_->areas->IsAreaFullUnlocked(type) || candidate->IsUnlockStage) {
            candidate = nullptr;
            const int stage = state_->areas->GetAreaUnlockIndex(type);
            for (const core::BaseGoal* goal : matching)
                if (goal->IsUnlockStage && goal->UnlockStageIndex == stage) {
                    candidate = goal;
                    break;
                }
        }
        if (candidate) goals_->CompleteGoal(*candidate);
    });
}

void GoalsTrackerEntryPoint::Dispose() {
    if (!state_) return;
    state_->alive.reset();
    for (const std::shared_ptr<IGoalTracker>& tracker : trackers_)
        if (tracker) tracker->Dispose();
    if (people::HousePeopleContainer* household = householdRef_.Get(); household && state_->peopleListener)
        household->OnLoadPeople().Remove(state_->peopleListener);
    state_->peopleListener = 0;
    // The areas go with the house; only a house still shown is told.
    if (state_->areas && state_->areaListener && houses_ && houses_->CurrentHouse() &&
        houses_->CurrentHouse()->AreasController() == state_->areas)
        state_->areas->RemoveOnStartOpenArea(state_->areaListener);
    state_->areaListener = 0;
    state_->areas = nullptr;
}

}  // namespace hw::game
