/*
 * Runs one action at a time for a person and keeps the house simulation going between them.
 * DoAction makes an action current, watches its state and sends the person to it; once the state
 * is Disposed, the action is stopped and the callback runs. SimulateHouseActions passes itself as
 * that callback, which makes a loop, and sets a retry timer when nothing can be chosen.
 * PauseCurrentAction stores the action with its times and callback, and
 * TrySimulateActionAfterPause picks it up again.
 */
#include "people/person/PersonLiveActionController.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "people/person/INightSleep.h"
#include "people/person/InteractiveActionSettings.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"

namespace hw::people {

namespace {

// A duration of the settings; a negative or endless one is refused for the code default.
float SettingsDuration(float value, float fallback, const char* field) {
    // isfinite also turns NaN away. Zero passes, so 0 stays 0 while -1 becomes the fallback.
    if (std::isfinite(value) && value >= 0) return value;
    platform::Log::Warning(std::string("[InteractiveActionSettings] ") + field +
                           " is not a duration in seconds; using the default");
    return fallback;
}

float HouseSimulationDuration() {
    return SettingsDuration(InteractiveActionSettings::Instance().HouseSimulationInteractiveActionDuration,
                            InteractiveActionSettings::kHouseSimulationDuration,
                            "HouseSimulationInteractiveActionDuration");
}

}  // namespace

PersonLiveActionController::~PersonLiveActionController() {
    // Both subscriptions call back into this object and must end before its members go.
    waitForNewActionTimeDisposable_.Dispose();
    checkActionStateDisposable_.Dispose();
}

void PersonLiveActionController::Initialize(Person& person, int id) {
    BasePersonController::Initialize(person, id);
    pausedActionData_ = PausedActionData{};
    currentAction_.SetValue(nullptr);
    if (selectedPersonMoveAction) selectedPersonMoveAction->PlaceMovePoint(person);
}

void PersonLiveActionController::OnDestroy() {
    // Set before the stop, because StopCurrentLiveAction calls StopPerson, which must not reach
    // for the person's other controllers during teardown.
    isDestroying_ = true;
    StopCurrentLiveAction();
    ClearPausedAction();
}

std::string_view PersonLiveActionController::PlayTypeName(ActionPlayType type) {
    switch (type) {
        case ActionPlayType::None:
            return "None";
        case ActionPlayType::HouseSimulation:
            return "HouseSimulation";
        case ActionPlayType::Interactive:
            return "Interactive";
        case ActionPlayType::Need:
            return "Need";
        case ActionPlayType::Situation:
            return "Situation";
        case ActionPlayType::NightSleep:
            return "NightSleep";
        case ActionPlayType::LiveBalanceInteract:
            return "LiveBalanceInteract";
    }
    return "Unknown";
}

float PersonLiveActionController::GetActionDuration(ActionPlayType actionPlayType,
                                                    ActionType /*actionType*/) {
    switch (actionPlayType) {
        case ActionPlayType::HouseSimulation:
            return HouseSimulationDuration();
        case ActionPlayType::Interactive:
            return SettingsDuration(InteractiveActionSettings::Instance().InteractiveActionDuration,
                                    InteractiveActionSettings::kInteractiveDuration,
                                    "InteractiveActionDuration");
        // Needs and situations bring their own durations with them; until then they last as long as an
        // action people take up on their own, as when no house is loaded.
        case ActionPlayType::Need:
        case ActionPlayType::Situation:
            return HouseSimulationDuration();
        case ActionPlayType::NightSleep:
            // The largest float, so in practice a night's sleep does not run out by itself and has
            // to be ended from elsewhere.
            return std::numeric_limits<float>::max();
        // None and LiveBalanceInteract end up here too: they have no duration, so the error is
        // logged and 0 returned.
        default:
            platform::Log::Error("unknown case: " + std::string(PlayTypeName(actionPlayType)));
            return 0;
    }
}

// Collects the available actions on the current house's objects and draws one at random. The draw
// is over actions, not objects: an object offering three is three times as likely as one offering
// a single action. Returns nullptr without a loaded house or a candidate.
BaseLiveAction* PersonLiveActionController::ChooseSoloAction() {
    auto* houses = house::HousesContainer::Instance();
    house::House* current = houses ? houses->CurrentHouse() : nullptr;
    house::AreasController* areas = current ? current->AreasController() : nullptr;
    if (!areas) return nullptr;
    // A person never uses the same object twice in a row.
    const BaseLiveAction* last = lastAction_.Get();
    // If the last action no longer exists, no object is ruled out. If its object is the only
    // usable one, nothing is left to choose and the caller waits.
    const house::InteractiveObject* lastObject = last ? last->InteractiveObject() : nullptr;
    std::vector<BaseLiveAction*>& candidates = candidates_;
    candidates.clear();
    for (house::Area* area : areas->Areas()) {
        if (!area) continue;
        for (const auto& handler : area->RoomObjectsHandlers()) {
            house::RoomObject* piece = handler ? handler->RoomObject() : nullptr;
            if (!piece) continue;
            for (house::InteractiveObject* spot : piece->InteractiveObjects) {
                if (!spot || (lastObject && spot == lastObject)) continue;
                spotActions_.clear();
                spot->gameObject().GetComponents(spotActions_);
                for (BaseLiveAction* action : spotActions_)
                    if (action->IsActionAvailableForPerson(person_, false)) candidates.push_back(action);
            }
        }
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(
        platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

void PersonLiveActionController::SimulateHouseActions() {
    // No retry is set on this path: a running action comes back here through its callback, and
    // whoever clears the occupied flag has to start the simulation again.
    if (isOccupiedByP2PActionSelection_ || currentAction_.Value()) return;
    waitForNewActionTimeDisposable_.Dispose();
    // A sleeper whose action ended goes back to bed rather than on to something new.
    if (INightSleep* sleep = INightSleep::Current(); sleep && person_ && sleep->TryMoveBackToSleep(*person_))
        return;
    if (BaseLiveAction* action = ChooseSoloAction()) {
        // Passing this method as the callback starts the next choice when the action ends.
        DoAction(action, false, GetActionDuration(ActionPlayType::HouseSimulation),
                 [this] { SimulateHouseActions(); });
        // Set after DoAction, which goes through StopCurrentLiveAction for a new action and would
        // reset the flag.
        isInHouseSimulation_ = true;
        return;
    }
    waitForNewActionTimeDisposable_ =
        platform::Observables::Timer(kRetrySeconds).Subscribe([this](platform::Unit) {
            SimulateHouseActions();
        });
}

void PersonLiveActionController::DoAction(BaseLiveAction* action, bool allowTeleport, float duration,
                                          std::function<void()> callback, float remainDuration) {
    if (!action) return;
    actionCallback_ = std::move(callback);
    lastAction_ = action;
    // A resumed action is still the current one; setting it up again would dispose it through
    // StopCurrentLiveAction.
    if (current_.Get() != action) SetupLiveActionForExecution(action);
    checkActionStateDisposable_.Dispose();
    checkActionStateDisposable_ = action->ActionState().Subscribe([this](ActionState state) {
        if (state != ActionState::Disposed) return;
        // The callback may start the next action: keep it out of the way of the one it replaces.
        std::function<void()> done = actionCallback_;
        // Has to come before the callback: SimulateHouseActions returns at once while
        // currentAction_ holds a value.
        StopCurrentLiveAction();
        if (done) done();
    });
    action->SetActionDuration(duration);
    // A negative remainder means none was given. Duration 60 with remainder 25 leaves 25 to go,
    // with -1 the full 60; a remainder of 0 is kept.
    action->SetRemainDuration(remainDuration >= 0 ? remainDuration : duration);
    // Comes last, so the times and the state subscription are in place before the action can
    // change state.
    action->MoveToAction(person_, allowTeleport);
}

void PersonLiveActionController::StopPerson() {
    if (isDestroying_ || !person_ || person_->IsBeingDestroyed()) return;
    if (auto* movement = person_->GetPersonController<PersonMovementController>()) movement->Dispose();
    if (auto* animation = person_->GetPersonController<PersonAnimationController>()) animation->Dispose();
}

void PersonLiveActionController::StopCurrentLiveAction() {
    // Cancelled even when no action is running, so a stop also calls off a waiting retry.
    waitForNewActionTimeDisposable_.Dispose();
    // Ends before the action is disposed below; otherwise its Disposed state would run the
    // callback as if the action had finished normally.
    checkActionStateDisposable_.Dispose();
    if (currentAction_.Value()) {
        // The action is let go before the walk stops, so the walk's stop does not dispose it a second time.
        if (BaseLiveAction* action = current_.Get()) action->Dispose();
        StopPerson();
        current_ = nullptr;
        currentAction_.SetValue(nullptr);
    }
    isInHouseSimulation_ = false;
}

void PersonLiveActionController::SetupLiveActionForExecution(BaseLiveAction* action) {
    // The old action goes first: once current_ pointed at the new one, this call would dispose
    // that instead.
    StopCurrentLiveAction();
    current_ = action;
    currentAction_.SetValue(action);
}

// Leaves current_ and currentAction_ in place, so SimulateHouseActions starts nothing during the
// pause and DoAction recognises the action on return.
void PersonLiveActionController::PauseCurrentAction() {
    BaseLiveAction* action = current_.Get();
    if (!action) return;
    // There is room for one paused action; a different one stored earlier is disposed, while
    // pausing the same one again just refreshes its data.
    if (BaseLiveAction* paused = pausedActionData_.liveAction.Get(); paused && paused != action)
        paused->Dispose();
    // Taken before the action is paused and before isInHouseSimulation_ is reset, so the values
    // are those of the running action.
    pausedActionData_ = PausedActionData{action, actionCallback_, action->ActionDuration(),
                                         action->RemainDuration(), isInHouseSimulation_};
    waitForNewActionTimeDisposable_.Dispose();
    checkActionStateDisposable_.Dispose();
    action->SetPaused();
    StopPerson();
    isInHouseSimulation_ = false;
}

void PersonLiveActionController::TrySimulateActionAfterPause() {
    // The slot is emptied before the action restarts, so a pause during the restart can fill it
    // without being overwritten.
    PausedActionData paused = std::exchange(pausedActionData_, PausedActionData{});
    if (BaseLiveAction* action = paused.liveAction.Get()) {
        DoAction(action, false, paused.actionDuration, std::move(paused.callback), paused.remainDuration);
        isInHouseSimulation_ = paused.wasInHouseSimulation;
        return;
    }
    // Reached when nothing was paused or the paused action is gone. Without this stop, a leftover
    // currentAction_ value would make SimulateHouseActions return at once.
    StopCurrentLiveAction();
    SimulateHouseActions();
}

// Ignores an action other than the paused one. After a removal, TrySimulateActionAfterPause finds
// no action and makes a fresh choice.
void PersonLiveActionController::RemoveActionFromPaused(BaseLiveAction* action) {
    BaseLiveAction* paused = pausedActionData_.liveAction.Get();
    if (!action || paused != action) return;
    paused->Dispose();
    pausedActionData_.liveAction = nullptr;
}

// Unlike TrySimulateActionAfterPause, this starts nothing new, and the stored callback is dropped
// without being called.
void PersonLiveActionController::ClearPausedAction() {
    if (BaseLiveAction* paused = pausedActionData_.liveAction.Get()) paused->Dispose();
    pausedActionData_ = PausedActionData{};
}

}  // namespace hw::people
