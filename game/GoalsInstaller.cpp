/*
 * Fills two containers with the goal services. The scene's gets the story goals controller, its
 * hints and checks, and the trackers that GoalsTrackerEntryPoint starts; the global one gets the
 * daily goals, the popups and the HUD button that GoalsPopupEntryPoint starts. Links to the HUD
 * and the shown house are mostly handed over as functions that look the target up at each call and
 * give null when it is missing. The scene's factories also resolve services that the global
 * function registers, so the global container has to be there first.
 */
#include "game/GoalsInstaller.h"

#include "game/GoalsEntryPoints.h"
#include "game/MarriedGoalHintSettings.h"
#include "game/TrophyRoadFeatures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/economy/MoneyController.h"
#include "core/progression/ITrophyRoadFeatures.h"
#include "core/progression/IWeddingProgress.h"
#include "events/GraphsActionSystemController.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "hud/GoalsButtonViewController.h"
#include "hud/SequenceGoalsButtonView.h"
#include "hud/StartEventButtonView.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "hud/customization/PersonCustomizeButtonView.h"
#include "life/goals/CategoryGoalsGoalsTracker.h"
#include "life/goals/ChildGoalTracker.h"
#include "life/goals/HouseholdGoalCompletionCheck.h"
#include "life/goals/InteractiveGoalAreas.h"
#include "life/goals/InteractiveGoalsTracker.h"
#include "life/goals/PersonDataChangesGoalsTracker.h"
#include "life/goals/PersonStatsGoalsTracker.h"
#include "life/house_events/CutScenesHouseAction.h"
#include "life/house_events/GhostHouseAction.h"
#include "life/house_events/PersonNeedsHouseAction.h"
#include "life/house_events/SituationHouseAction.h"
#include "life/house_events/SituationType.h"
#include "life/interaction/PersonInteractiveActionsController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Subscription.h"
#include "progression/GoalsController.h"
#include "progression/TrophyRoadController.h"
#include "progression/goals/AchievementsPopupController.h"
#include "progression/goals/AreaGoalCompletionCheck.h"
#include "progression/goals/DailyGoalsController.h"
#include "progression/goals/DailyGoalsPopupController.h"
#include "progression/goals/GoalsPopupController.h"
#include "progression/goals/HappeningGoalsTracker.h"
#include "progression/goals/IGoalTracker.h"
#include "progression/goals/IInteractiveGoalFocus.h"
#include "progression/goals/MoneyGoalsTracker.h"
#include "progression/goals/RelationshipsGoalHint.h"
#include "progression/goals/SequenceGoalsController.h"
#include "progression/trophy_road/TrophyRoadButtonView.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIToolTipView.h"
#include "work/RentHouseController.h"

namespace hw::game {

using platform::IObjectResolver;

using progression::GoalsData;
using progression::IGoalTracker;

namespace {

// Whether a source still exists: a scene component can go before the container that handed it out.
template <class Source>
auto Guard(const std::shared_ptr<Source>& source) {
    // The container's shared pointer does not tell whether a scene component has been destroyed,
    // so components are watched through WeakRef instead. Either way the caller gets something it
    // can test and dereference.
    if constexpr (std::is_base_of_v<platform::Component, Source>) {
        return [ref = platform::WeakRef<Source>(source.get())] { return ref.Get(); };
    } else {
        // lock() gives a shared pointer, so the source stays alive while the caller works with it.
        // A null source simply gives null here.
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
    // Registered as IGoalTracker, so it joins the list that GoalsTrackerEntryPoint is given. The
    // factory runs later, when that list is resolved, which is why kind, slot, event and classify
    // are captured by value.
    builder.RegisterFactory<IGoalTracker>(
        [kind, slot, event, classify](IObjectResolver& resolver) -> std::shared_ptr<IGoalTracker> {
            // A source that is not registered is no error: the tracker is still built, but its
            // listen function returns an empty Disposable and it hears nothing.
            auto source = Guard(resolver.TryResolve<Source>());
            auto listen = [source, event, classify](std::function<void(Counts)> onHappened) {
                auto alive = source();
                if (!alive) return platform::Disposable();
                // The id ties the two halves together: the Disposable returned below uses it to
                // remove exactly this listener.
                const auto id = ((*alive).*event)().Add(
                    [onHappened, classify](Args... args) { onHappened(classify(args...)); });
                // Looks the source up again instead of keeping it, because it may be gone by the
                // time the tracker is disposed. Then there is no listener left to remove.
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

// A classifier for events where each report counts for the slot and not for the goal kind,
// whatever the arguments say. The pack has to match the event's own arguments: SlotOnly<> for an
// event without any, SlotOnly<std::int32_t> for one that carries a number.
template <class... Args>
Counts SlotOnly(Args...) {
    return {false, true};
}

// The goal trackers, in the order they start.
void RegisterGoalTrackers(platform::ContainerBuilder& builder) {
    // GoalsTrackerEntryPoint walks its list from front to back, so moving a registration here
    // changes when that tracker starts relative to the others.
    builder.Register<progression::MoneyGoalsTracker>(platform::Lifetime::Singleton).As<IGoalTracker>();
    builder.Register<life::CategoryGoalsGoalsTracker>(platform::Lifetime::Singleton).As<IGoalTracker>();
    builder.Register<life::PersonStatsGoalsTracker>(platform::Lifetime::Singleton).As<IGoalTracker>();
    builder.Register<life::PersonDataChangesGoalsTracker>(platform::Lifetime::Singleton).As<IGoalTracker>();
    builder.Register<life::InteractiveGoalsTracker>(platform::Lifetime::Singleton).As<IGoalTracker>();
    builder.Register<life::ChildGoalTracker>(platform::Lifetime::Singleton).As<IGoalTracker>();
    // A situation that did not run out counts for the situation goals; only a solved one for the slot.
    RegisterHappeningTracker(
        builder, core::GoalKind::SituationGoal, &GoalsData::SituationGoal,
        &life::SituationHouseAction::OnCompleteSituation, [](life::SituationResultType result) {
            using R = life::SituationResultType;
            // NoTimeLeft gives {false, false}, Success and RvSuccess give {true, true}, and any
            // other result gives {true, false}.
            return Counts{result != R::NoTimeLeft, result == R::Success || result == R::RvSuccess};
        });
    RegisterHappeningTracker(builder, core::GoalKind::NeedsGoal, &GoalsData::BaseNeedsGoal,
                             &life::PersonNeedsHouseAction::OnCompleteNeed, [](life::NeedResultType result) {
                                 // Unlike a situation, a need has no middle case: it counts for
                                 // both the goals and the slot, or for neither.
                                 const bool served = result == life::NeedResultType::Success;
                                 return Counts{served, served};
                             });
    // A caught ghost counts for the ghost goals; one that got away counts nothing.
    RegisterHappeningTracker(builder, core::GoalKind::GhostGoal, nullptr, &life::GhostHouseAction::OnComplete,
                             [](bool caught) {
                                 // Ghosts are registered with a null slot, so the second flag has
                                 // to stay false.
                                 return Counts{caught, false};
                             });
    // The kind is Unknown here and for the rent below, which fits SlotOnly: its first flag is
    // false, so no goal kind is ever counted.
    RegisterHappeningTracker(builder, core::GoalKind::Unknown, &GoalsData::BuyFurnitureGoal,
                             &house::ObjectsCustomizeDataController::OnBuySkin, SlotOnly<>);
    RegisterHappeningTracker(builder, core::GoalKind::Unknown, &GoalsData::RentGoal,
                             &work::RentHouseController::OnCollectedRent, SlotOnly<std::int32_t>);
    // A cut scene counts as it starts.
    builder.RegisterFactory<IGoalTracker>(
        [](IObjectResolver& resolver) -> std::shared_ptr<IGoalTracker> {
            // Written out by hand because the source is an observable flag and not an EngineEvent,
            // which is what RegisterHappeningTracker takes. The listen function shares ownership
            // of the source, so it needs no guard.
            std::shared_ptr<life::CutScenesHouseAction> cutScenes =
                resolver.TryResolve<life::CutScenesHouseAction>();
            auto listen = [cutScenes](std::function<void(Counts)> onHappened) {
                if (!cutScenes) return platform::Disposable();
                // Kept behind a shared pointer so that the closure returned below can carry the
                // subscription and end it later.
                auto subscription = std::make_shared<platform::Subscription>(
                    cutScenes->IsActive().Subscribe([onHappened](bool active) {
                        // The flag reports both ways, so a scene that goes true and then false
                        // counts once, on the true.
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

namespace {

// A hint that waits longer than this is taken for a slip of the pen.
constexpr float kMaxHintDelay = 600;

// A HUD view, looked up when asked: the game screen outlives a house scene.
template <typename View>
std::function<View*()> HudView(std::shared_ptr<ui::ScreenManager> screens) {
    // The function shares ownership of the screen manager but never holds on to a screen or view.
    // It gives null while the manager, the game screen or the view is missing, so callers have to
    // check each result.
    return [screens]() -> View* {
        ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
        return screen ? screen->GetView<View>() : nullptr;
    };
}

// Where a HUD view stands, for a hand or a tooltip to point at.
template <typename View>
std::function<platform::Transform*()> HudViewPoint(std::shared_ptr<ui::ScreenManager> screens) {
    // The view is looked up at each call, so the transform returned is for use at once and not for
    // keeping.
    return [view = HudView<View>(std::move(screens))]() -> platform::Transform* {
        View* shown = view();
        return shown ? &shown->transform() : nullptr;
    };
}

// The one place that says which button the relationships hint, the story goals and the daily
// goals' guide point at.
std::function<platform::Transform*()> GoButtonPoint(std::shared_ptr<ui::ScreenManager> screens) {
    return HudViewPoint<hud::StartEventButtonView>(std::move(screens));
}

}  // namespace

// Services of one house scene. The factories use TryResolve for what may be absent, which then
// arrives as null, and Resolve for the hint and the completion check, which are registered right
// here.
void InstallGoalsSceneServices(platform::ContainerBuilder& builder) {
    builder.RegisterFactory<progression::RelationshipsGoalHint>([](IObjectResolver& resolver) {
        auto hint = std::make_shared<progression::RelationshipsGoalHint>(
            GoButtonPoint(resolver.TryResolve<ui::ScreenManager>()));
        const MarriedGoalHintSettings& settings = MarriedGoalHintSettings::Instance();
        hint->relationshipTypes = settings.relationshipTypes;
        // The test for finite values keeps NaN and infinity out. Both ends are allowed: 0 and 600
        // are taken, while -1 or 601 leaves the hint's own default in place and logs a warning.
        if (std::isfinite(settings.hintDelay) && settings.hintDelay >= 0 &&
            settings.hintDelay <= kMaxHintDelay)
            hint->hintDelay = settings.hintDelay;
        else
            platform::Log::Warning("[MarriedGoalHint] hintDelay " + std::to_string(settings.hintDelay) +
                                   " is no delay in seconds; the hint waits " +
                                   std::to_string(hint->hintDelay));
        return hint;
    });
    builder.Register<progression::AreaGoalCompletionCheck>(platform::Lifetime::Singleton);
    builder.Register<life::HouseholdGoalCompletionCheck>(platform::Lifetime::Singleton);
    builder.RegisterFactory<progression::SequenceGoalsController>([](IObjectResolver& resolver) {
        std::shared_ptr<ui::ScreenManager> screens = resolver.TryResolve<ui::ScreenManager>();
        ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
        progression::SequenceGoalsController::Services services;
        // get() passes no ownership on. This object, and the others handed over the same way
        // below, must be kept alive elsewhere for as long as the controller uses them.
        services.trophyRoad = resolver.TryResolve<progression::TrophyRoadController>().get();
        // Unlike the lookups further down, the goals button is fetched once, when the controller
        // is built. If the game screen is not there by then, the controller gets null.
        hud::SequenceGoalsButtonView* button =
            screen ? screen->GetView<hud::SequenceGoalsButtonView>() : nullptr;
        // The features go in before the button is passed on, so the controller receives a button
        // that already has them.
        if (button) button->SetTrophyRoadFeatures(resolver.TryResolve<core::ITrophyRoadFeatures>().get());
        services.button = button;
        services.completionCheck = resolver.Resolve<life::HouseholdGoalCompletionCheck>().get();
        services.goButton = GoButtonPoint(screens);
        services.goButtonTooltipPoint =
            [view = HudView<hud::StartEventButtonView>(screens)]() -> platform::Transform* {
            // Gives the point the view names for its tooltip and not the view's own transform, so
            // the tooltip and the hand can stand at different spots.
            hud::StartEventButtonView* button = view();
            return button ? button->TooltipViewPoint : nullptr;
        };
        services.toolTip = [screens]() -> ui::UIToolTipView* {
            ui::GameScreen* shown = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
            return shown ? shown->ToolTipView() : nullptr;
        };
        services.marriedGoalHint = resolver.Resolve<progression::RelationshipsGoalHint>().get();
        // Asked anew each time, since the shown house can change or be missing. Without a house
        // there are no areas and the answer is null.
        services.shownHouseAreas = [houses = resolver.TryResolve<house::HousesContainer>()] {
            house::House* shown = houses ? houses->CurrentHouse() : nullptr;
            return shown ? shown->AreasController() : nullptr;
        };
        services.interactiveFocus = resolver.TryResolve<progression::IInteractiveGoalFocus>().get();
        services.completesOnCustomizationOpen =
            [popup = platform::WeakRef<hud::PersonCustomizationPopup>(
                 resolver.TryResolve<hud::PersonCustomizationPopup>().get())](std::int32_t actionType) {
                // The popup is held weakly and may be gone when the question comes; the answer is
                // then false, so opening the customization completes nothing.
                const hud::PersonCustomizationPopup* shown = popup.Get();
                // The action type travels as a plain number and is cast back unchecked, so callers
                // have to pass the value of a people::ActionType.
                return shown && shown->CompletesOnOpen(static_cast<people::ActionType>(actionType));
            };
        services.customizeButton = HudViewPoint<hud::PersonCustomizeButtonView>(screens);
        services.trophyRoadButton = HudViewPoint<progression::TrophyRoadButtonView>(screens);
        return std::make_shared<progression::SequenceGoalsController>(services);
    });
    // The trackers belong in the same container as the entry point below, which takes all of them
    // as one list.
    RegisterGoalTrackers(builder);
    builder.RegisterEntryPoint<GoalsTrackerEntryPoint>();
}

void InstallGoalsGlobalServices(platform::ContainerBuilder& builder) {
    // One object serves under two interfaces: the daily goals below ask it for areas, and the
    // scene's story controller takes it as its focus. What one side changes in it is seen by the
    // other.
    builder.Register<life::InteractiveGoalAreas>(platform::Lifetime::Singleton)
        .As<progression::IInteractiveGoalAreas>()
        .As<progression::IInteractiveGoalFocus>();
    // The trophy road's features as the daily goals ask for them (the scene's own answer is not there yet).
    builder.RegisterFactory<progression::DailyGoalsController>(
        [](IObjectResolver& resolver) {
            // Both dependencies are required, hence Resolve. The features object is made here for
            // this controller alone and is not registered, so nothing else can resolve it from
            // this container.
            return std::make_shared<progression::DailyGoalsController>(
                std::make_shared<TrophyRoadFeatures>(resolver.Resolve<progression::TrophyRoadController>()),
                resolver.Resolve<progression::IInteractiveGoalAreas>());
        },
        platform::Lifetime::Singleton);
    builder.Register<progression::AchievementsPopupController>(platform::Lifetime::Singleton);
    builder.Register<progression::DailyGoalsPopupController>(platform::Lifetime::Singleton);
    builder.Register<progression::GoalsPopupController>(platform::Lifetime::Singleton);
    builder.Register<hud::GoalsButtonViewController>(platform::Lifetime::Singleton);
    // An event goal's guide points at the HUD's event button.
    builder.RegisterBuildCallback([](IObjectResolver& resolver) {
        // Runs once the container is built and creates the popup controller at that point if
        // nothing has asked for it before. The game screen need not exist yet, because
        // GoButtonPoint returns a lookup that finds the button when the guide needs it.
        std::shared_ptr<ui::ScreenManager> screens = resolver.TryResolve<ui::ScreenManager>();
        resolver.Resolve<progression::DailyGoalsPopupController>()->SetEventButtonPoint(
            GoButtonPoint(screens));
    });
    // The entry point is handed the singletons registered above, so the popup controller it starts
    // is the same one that gets its event button point in the callback.
    builder.RegisterEntryPoint<GoalsPopupEntryPoint>();
}

}  // namespace hw::game
