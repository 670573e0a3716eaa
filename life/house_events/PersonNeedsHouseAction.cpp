/*
 * Plays one need at a time, from the choice of a person to the published result. Run picks a
 * random free person, draws an action for them and hands both to Open, which marks the need active
 * and lets Watch subscribe to whatever can end it. The ring's tick, the action's states, the
 * person leaving and nightfall all meet in End, which accepts the first result only and passes it
 * to Apply for money, stats and the final onCompleted_. Person, action and bubble are held as weak
 * references and looked up again at each use. The flags setOut_, paused_ and ending_ decide which
 * signals still count.
 */
#include "life/house_events/PersonNeedsHouseAction.h"

#include <algorithm>
#include <utility>

#include "core/economy/MoneyController.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "events/GraphsActionSystemController.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "house/rooms/RoomObjectHandler.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "life/DaySystemController.h"
#include "life/HouseLiveActions.h"
#include "life/house_events/DisposeLater.h"
#include "life/house_events/PersonRecord.h"
#include "life/interaction/IPersonSleep.h"
#include "life/interaction/IStatChangeVisuals.h"
#include "life/interaction/InteractiveFocusController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/NotForHouseSimulationActionsContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/RectTransform.h"
#include "progression/TrophyRoadController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/PersonActionProgressView.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::life {

using people::ActionState;
using people::BaseLiveAction;
using people::Person;
using people::PersonLiveActionController;
using platform::Log;

namespace {

// Null when the current house has no settings; the constructor then keeps no needs, and Run
// completes without opening one.
const NeedsActionSettings* CurrentHouseNeeds() {
    const house::HouseSettings* settings =
        house::SettingsContainer::Instance().GetSettings(core::HouseIndexContainer::Instance().HouseIndex());
    return settings ? settings->needsActionSettings.Get() : nullptr;
}

// The text becomes the tail of an analytics event in Apply, so Fail is recorded as
// "complete_success_Fail". Changing a string here changes the recorded event. The last return
// covers a value outside the enum.
const char* ResultName(NeedResultType result) {
    switch (result) {
        case NeedResultType::None:
            return "None";
        case NeedResultType::Success:
            return "Success";
        case NeedResultType::Fail:
            return "Fail";
    }
    return "None";
}

PersonLiveActionController* LiveActions(Person* person) {
    return person ? person->GetPersonController<PersonLiveActionController>() : nullptr;
}

// Without a selection controller nobody counts as busy, so the person stays a candidate for Run.
bool IsBusy(const Person* person) {
    auto* selection = SelectInteractivePersonController::Instance();
    return selection && selection->IsPersonBusy(person);
}

bool IsAsleep(const Person* person) {
    const IPersonSleep* sleep = IPersonSleep::Current();
    return sleep && sleep->IsSleepPerson(person);
}

// Adds (sign 1) or takes (sign -1) each stat of the reward and saves the person's records once.
void ChangeStats(Person& person, const StatsReward& reward, int sign) {
    // An empty reward has to stop here, because front() below needs at least one entry.
    if (reward.statsData.empty()) return;
    int personId = -1;
    std::shared_ptr<people::AllPersonData> record = PersonRecord(person, &personId);
    if (!record || !record->personStatsData) return;
    // The card over the person shows the first stat of the reward (one card at a time).
    const core::StatType shown = reward.statsData.front().statType;
    // Read before the loop changes the record, so the card gets a true before and after pair, even
    // if the same stat is listed twice.
    const int shownBefore = record->personStatsData->GetStat(shown);
    for (const StatData& stat : reward.statsData)
        record->personStatsData->AddStat(stat.statType, sign * stat.count);
    people::AllPeopleDataContainer::Instance()->SavePersonData(personId, record);
    if (IStatChangeVisuals* cards = IStatChangeVisuals::Current())
        cards->ShowChange(person, shown, shownBefore, record->personStatsData->GetStat(shown));
}

}  // namespace

// --- setup -------------------------------------------------------------------------------------------------

PersonNeedsHouseAction::PersonNeedsHouseAction(
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<core::MoneyController> money, std::shared_ptr<services::AnalyticsController> analytics,
    std::shared_ptr<events::GraphsActionSystemController> graphs, std::shared_ptr<ui::PopupManager> popups,
    std::shared_ptr<DaySystemController> dayClock,
    std::shared_ptr<people::NotForHouseSimulationActionsContainer> notForSimulation,
    const NeedsActionSettings* settings)
    : trophyRoad_(std::move(trophyRoad)),
      money_(std::move(money)),
      analytics_(std::move(analytics)),
      graphs_(std::move(graphs)),
      popups_(std::move(popups)),
      dayClock_(std::move(dayClock)),
      notForSimulation_(std::move(notForSimulation)) {
    // Settings passed in win; the current house's are looked up only for a null pointer.
    if (!settings) settings = CurrentHouseNeeds();
    if (settings) {
        for (const NeedsData& data : settings->needsDataForHouse) {
            // Each kind once; a timer that could never run out would hold the loop for good.
            if (GetNeedData(data.actionType)) continue;
            // Written as a negated comparison so that NaN is turned away too: no elapsed time ever
            // compares as >= NaN, and Tick also divides by this value.
            if (!(data.appearTimer > 0)) {
                Log::Warning(
                    platform::Format("[PersonNeedsHouseAction] The need {0} has no time to fulfil it",
                                     people::EnumName(data.actionType)));
                continue;
            }
            // needs_ grows only here, which keeps the pointers handed out by GetNeedData valid for
            // the life of the object.
            needs_.push_back(data);
        }
    }
    instance_ = this;
    Publish(this);
}

// The alive token is cleared before anything else, so callbacks that fire during the teardown find
// it false and do nothing. instance_ is cleared only if it still points here, since a newer object
// may have replaced it.
PersonNeedsHouseAction::~PersonNeedsHouseAction() {
    *alive_ = false;
    Dispose();
    Withdraw(this);
    if (instance_ == this) instance_ = nullptr;
}

const NeedsData* PersonNeedsHouseAction::GetNeedData(people::ActionType actionType) const {
    for (const NeedsData& data : needs_)
        if (data.actionType == actionType) return &data;
    return nullptr;
}

// --- choosing the need -------------------------------------------------------------------------------------

bool PersonNeedsHouseAction::IsNeedAction(const BaseLiveAction* liveAction, const Person* person) const {
    // Compares the action by identity, not by kind: the same kind of action on another piece does
    // not count as the need.
    return isActive_.Value() && liveAction && liveAction == currentNeedsAction_.Get() && person &&
           person == needPerson_.Get();
}

float PersonNeedsHouseAction::NeedDuration(const BaseLiveAction* liveAction) const {
    const NeedsData* data = liveAction ? GetNeedData(liveAction->ActionType()) : nullptr;
    // Zero for every action but the open need's own, even if its kind is listed among the house's
    // needs.
    return data && isActive_.Value() && liveAction == currentNeedsAction_.Get() ? data->duration : 0;
}

void PersonNeedsHouseAction::Refill() {
    shuffled_.Refill(needs_, [](const NeedsData& data) { return data.actionType; });
}

BaseLiveAction* PersonNeedsHouseAction::TakeKind(const std::vector<BaseLiveAction*>& available) {
    // The shuffled order decides, not the order of the list. With a pass of B, A, C and candidates
    // offering A and C, B is skipped but stays, A is taken, and B, C remain for later draws.
    return shuffled_.Take(available, [](const BaseLiveAction& action) { return action.ActionType(); });
}

// Returns null when there is no current house or when the person can do none of the house's need
// kinds. The drawn kind is used up here, whatever Run does next.
BaseLiveAction* PersonNeedsHouseAction::GetNeedsAction(Person& person) {
    auto* houses = house::HousesContainer::Instance();
    house::House* current = houses ? houses->CurrentHouse() : nullptr;
    house::AreasController* areas = current ? current->AreasController() : nullptr;
    if (!areas) return nullptr;
    const std::vector<BaseLiveAction*> available = HouseLiveActions(
        *areas,
        [&person](const BaseLiveAction& action) { return action.IsActionAvailableForPerson(&person, true); });
    if (shuffled_.Empty()) Refill();
    if (BaseLiveAction* chosen = TakeKind(available)) return chosen;
    // The kinds left in the pass may be ones the person cannot do now. With only B left and only A
    // available, the first draw finds nothing; the new pass holds A and B again and yields A. The
    // leftovers of the old pass are dropped.
    Refill();
    return TakeKind(available);
}

// --- a need's run ------------------------------------------------------------------------------------------

void PersonNeedsHouseAction::Complete() {
    // The way out for a Run that opened no need: only onCompleted_ is told, with false, and no
    // need result is raised or recorded. The tutorial flag is cleared as well, so it covers a
    // single Run.
    isTutorial_ = false;
    onCompleted_.OnNext(false);
}

void PersonNeedsHouseAction::Run() {
    if (!trophyRoad_ || !trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Needs)) {
        Complete();
        return;
    }
    auto* household = people::HousePeopleContainer::Instance();
    std::vector<Person*> candidates;
    if (household)
        for (Person* person : household->GetAllHousePeople())
            if (person && !IsBusy(person) && !IsAsleep(person)) candidates.push_back(person);
    if (candidates.empty()) {
        Log::Info("no person");
        Complete();
        return;
    }
    // The index relies on Range leaving out its upper end: three candidates must give 0, 1 or 2.
    // The empty list was turned away above.
    Person* person =
        candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
    BaseLiveAction* action = GetNeedsAction(*person);
    if (!action) {
        Log::Info("no action");
        Complete();
        return;
    }
    const NeedsData* data = GetNeedData(action->ActionType());
    auto* selection = SelectInteractivePersonController::Instance();
    // Selecting the person before Open lets the arrow, which depends on the selected person, apply
    // to a tutorial need from its start.
    if (isTutorial_ && selection && selection->ActivePerson() != person) {
        selection->SetPersonActive(person);
        selection->SetActivePersonWaitActivity(true);
    }
    if (!data) {
        Log::Info("no need data");
        Complete();
        return;
    }
    Open(*person, *action, *data);
}

void PersonNeedsHouseAction::Open(Person& person, BaseLiveAction& action, const NeedsData& data) {
    currentNeedsAction_ = platform::WeakRef<BaseLiveAction>(&action);
    // Must come before SimulateHouseActions below, so that the wanted action is already listed
    // when the simulation chooses again for this person. Apply and Dispose take it off the list.
    if (notForSimulation_) notForSimulation_->AddLiveAction(&action);
    // A person already doing the wanted action would have nothing to be sent to, so that action is
    // stopped and the house simulation takes over again.
    if (PersonLiveActionController* live = LiveActions(&person);
        live && live->CurrentAction().Value() == &action) {
        live->StopCurrentLiveAction();
        live->SimulateHouseActions();
    }
    if (analytics_) analytics_->RecordNeeds("start");
    needPerson_ = platform::WeakRef<Person>(&person);
    // Set after the action and the person, so that whoever observes IsActive can already read
    // both.
    isActive_.SetValue(true);
    // The arrow over the wanted piece, while the need's person is the selected one.
    if (auto* focus = InteractiveFocusController::Instance())
        focus->FocusNeeds(action.InteractiveObject(), &person);
    Watch(data);
}

void PersonNeedsHouseAction::Watch(const NeedsData& data) {
    needSubscriptions_->Clear();
    elapsed_ = 0;
    setOut_ = false;
    ending_ = false;
    // Nightfall ends only a need that was opened outside the night. One opened at night has the
    // rule off from the start and keeps running on later clock refreshes.
    nightRule_ = !dayClock_ || dayClock_->DayData().DayTimeType != core::DayTimeType::Night;
    BaseLiveAction* action = currentNeedsAction_.Get();
    if (action) action->ToggleTooltip(true);
    CreateBubble();

    // The callbacks below capture this, so each first asks the token whether the object still
    // exists.
    std::weak_ptr<bool> alive = alive_;
    auto guard = [alive] {
        auto token = alive.lock();
        return token && *token;
    };
    // Graph and popup changes both just call RefreshPause, which reads the two values afresh, so
    // it does not matter which one changed or in what order.
    if (graphs_)
        needSubscriptions_->Add(graphs_->IsGraphActive().Subscribe([this, guard](const bool&) {
            if (guard()) RefreshPause();
        }));
    if (popups_)
        needSubscriptions_->Add(popups_->HasActivePopup().Subscribe([this, guard](const bool&) {
            if (guard()) RefreshPause();
        }));
    if (action)
        needSubscriptions_->Add(action->ActionState().Subscribe([this, guard](const ActionState& state) {
            if (guard()) OnActionState(static_cast<int>(state));
        }));
    if (PersonLiveActionController* live = LiveActions(needPerson_.Get()))
        needSubscriptions_->Add(
            live->CurrentAction().Subscribe([this, guard](BaseLiveAction* const& current) {
                // A null current action is merely a gap between actions and gives nothing up. As
                // long as the person has neither set out nor become busy, changing to other
                // actions leaves the need open too.
                if (!guard() || !current || ending_) return;
                // Turning to something else, on the way or not, gives the need up.
                if (current != currentNeedsAction_.Get() && (setOut_ || IsBusy(needPerson_.Get())))
                    End(NeedResultType::Fail);
            }));
    // A person who leaves the house ends the need with None, which neither pays nor costs. This
    // handler and the clock's are kept by id outside needSubscriptions_, so End and Dispose must
    // remove them separately.
    if (auto* household = people::HousePeopleContainer::Instance())
        leaveId_ = household->OnRemovePersonFromHouse().Add([this, guard](Person* person) {
            if (guard() && person == needPerson_.Get()) End(NeedResultType::None);
        });
    if (dayClock_)
        dayRefreshId_ = dayClock_->OnRefresh().Add([this, guard] {
            if (!guard() || !nightRule_ || !dayClock_) return;
            // A busy person is spared, since they may be carrying out an order when the night
            // begins.
            if (dayClock_->DayData().DayTimeType == core::DayTimeType::Night && !IsBusy(needPerson_.Get()))
                End(NeedResultType::None);
        });
    // The tick outlives this call, so it keeps its own copy of the data instead of the reference
    // passed in.
    const NeedsData copy = data;
    needSubscriptions_->Add(
        platform::Observables::EveryLateUpdate().Subscribe([this, guard, copy](const std::int64_t&) {
            if (guard()) Tick(copy);
        }));
}

// With no follower or view root the need runs without a bubble; the code that uses bubble_
// therefore checks it for null.
void PersonNeedsHouseAction::CreateBubble() {
    auto* follower = ui::WorldToUIFollower::Instance();
    if (!follower || !follower->viewRoot) return;
    ui::PersonActionProgressView& bubble = ui::PersonActionProgressView::Create(*follower->viewRoot, true);
    if (BaseLiveAction* action = currentNeedsAction_.Get()) bubble.Initialize(action->ActionSprite);
    bubble_ = platform::WeakRef<ui::PersonActionProgressView>(&bubble);
    // Brings the new bubble in line with the current pause state and, if nothing pauses the need,
    // makes it clickable.
    RefreshPause();
}

void PersonNeedsHouseAction::RefreshPause() {
    // Once the person has set out, paused_ has to stay true and there is no bubble left to show.
    if (setOut_ || ending_) return;
    BaseLiveAction* action = currentNeedsAction_.Get();
    const bool coming = action && action->ActionState().Value() == ActionState::Coming &&
                        action->ActivePerson() == needPerson_.Get();
    const bool wasPaused = paused_;
    // Any one reason is enough to pause. If a popup and a graph are both open, closing the popup
    // changes nothing; only when the graph closes too does the ring go on from the time already
    // elapsed.
    paused_ = (graphs_ && graphs_->IsGraphActive().Value()) ||
              (popups_ && popups_->HasActivePopup().Value()) || coming;
    ui::PersonActionProgressView* bubble = bubble_.Get();
    if (!bubble) return;
    if (paused_) {
        if (bubble->gameObject().activeSelf()) bubble->Hide(true);
    } else if (wasPaused || !bubble->gameObject().activeSelf()) {
        bubble->Show(true);
        std::weak_ptr<bool> alive = alive_;
        bubble->MakeClickable([this, alive] {
            auto token = alive.lock();
            if (token && *token) TapBubble();
        });
    }
}

void PersonNeedsHouseAction::OnActionState(int state) {
    BaseLiveAction* action = currentNeedsAction_.Get();
    // The wanted action may be used by somebody else in the meantime; their progress must neither
    // fulfil the need nor set it out.
    if (!action || ending_ || action->ActivePerson() != needPerson_.Get()) {
        // Given up on the way: the walk was stopped and the action let go of the person.
        if (setOut_ && static_cast<ActionState>(state) == ActionState::Disposed) End(NeedResultType::Fail);
        return;
    }
    switch (static_cast<ActionState>(state)) {
        case ActionState::Completed:
            End(NeedResultType::Success);
            break;
        case ActionState::Coming:
            SetOut();
            break;
        // Before the person has set out, a disposed action is ignored and the ring keeps running.
        case ActionState::Disposed:
            if (setOut_) End(NeedResultType::Fail);
            break;
        default:
            break;
    }
}

void PersonNeedsHouseAction::SetOut() {
    // Coming can be reported more than once; only the first report counts.
    if (setOut_) return;
    // Once the person is busy on the way to the need, nightfall no longer cancels it.
    if (IsBusy(needPerson_.Get())) nightRule_ = false;
    // From here Tick returns at once, so the ring cannot run out during the walk. Setting out at
    // 19 of 20 seconds still leaves time to succeed, however long the way is.
    setOut_ = true;
    paused_ = true;
    if (ui::PersonActionProgressView* bubble = bubble_.Get())
        platform::GameObject::Destroy(&bubble->gameObject());
    bubble_ = {};
}

void PersonNeedsHouseAction::Tick(const NeedsData& data) {
    if (ending_ || setOut_) return;
    Person* person = needPerson_.Get();
    ui::PersonActionProgressView* bubble = bubble_.Get();
    if (!paused_) {
        const platform::FrameLoop* loop = platform::FrameLoop::Current();
        // Without a frame loop no time passes, and the need stays open until something else ends
        // it.
        elapsed_ += loop ? loop->DeltaTime() : 0.0f;
        if (elapsed_ >= data.appearTimer) {
            End(NeedResultType::Fail);
            // End has just destroyed the bubble, so the pointer read above must not be used any
            // further.
            return;
        }
        // The ring shows the share of time left: 5 seconds into a timer of 20 gives 1 - 0.25 =
        // 0.75.
        if (bubble) bubble->RefreshProgress(1 - elapsed_ / data.appearTimer);
    }
    auto* follower = ui::WorldToUIFollower::Instance();
    // The position is refreshed during a pause as well, so the bubble is over the person when it
    // comes back.
    if (bubble && person && follower)
        if (platform::RectTransform* rect = bubble->RectTransform())
            follower->RefreshViewPosition(*rect, person->transform().position() + kBubbleOffset);
}

// --- the end and its result --------------------------------------------------------------------------------

void PersonNeedsHouseAction::End(NeedResultType result) {
    // The first result wins. The calls below can set off the very handlers that lead here, so
    // ending_ is raised before any of them.
    if (ending_ || !isActive_.Value()) return;
    ending_ = true;
    if (auto* focus = InteractiveFocusController::Instance()) focus->UnfocusNeeds();
    BaseLiveAction* action = currentNeedsAction_.Get();
    if (action) action->ToggleTooltip(false);
    // End is often called from inside one of these subscriptions, such as the tick or the action's
    // state, so they go to DisposeLater instead of being cleared on the spot.
    DisposeLater(needSubscriptions_);
    if (auto* household = people::HousePeopleContainer::Instance())
        household->OnRemovePersonFromHouse().Remove(leaveId_);
    if (dayClock_) dayClock_->OnRefresh().Remove(dayRefreshId_);
    if (ui::PersonActionProgressView* bubble = bubble_.Get())
        platform::GameObject::Destroy(&bubble->gameObject());
    bubble_ = {};
    Apply(result, needPerson_.Get(), action);
}

void PersonNeedsHouseAction::Apply(NeedResultType result, Person* person, BaseLiveAction* action) {
    // Raised while the need is still marked active, so listeners can read its person and action;
    // both are gone by the time onCompleted_ fires.
    onCompleteNeed_.Invoke(result);
    if (notForSimulation_ && action) notForSimulation_->RemoveLiveAction(action);
    if (analytics_) analytics_->RecordNeeds(platform::Format("complete_success_{0}", ResultName(result)));
    const NeedsData* data = action ? GetNeedData(action->ActionType()) : nullptr;
    auto* household = people::HousePeopleContainer::Instance();
    // Someone being removed from the household gets no money and no change of stats, whatever the
    // result.
    const bool leaving = household && person && household->RemovedPerson() == person;
    if (data && person && !leaving) {
        // The penalty's counts are negated by the sign: an entry of 5 is added as -5. A result of
        // None passes both branches and changes nothing.
        if (result == NeedResultType::Fail) ChangeStats(*person, data->unSuccessStatsReward, -1);
        if (result == NeedResultType::Success) {
            if (money_ && data->addMoney != 0)
                money_->AddMoney(kMoneyPlacement, data->addMoney, action->transform().position(), true);
            ChangeStats(*person, data->statsReward, 1);
        }
    }
    isTutorial_ = false;
    currentNeedsAction_ = {};
    needPerson_ = {};
    isActive_.SetValue(false);
    ending_ = false;
    // Comes last, after the whole state is reset, so a listener that calls Run straight away finds
    // no need open.
    onCompleted_.OnNext(result == NeedResultType::Success);
}

// A tap only selects the need's person; sending them to the action remains a separate step.
void PersonNeedsHouseAction::TapBubble() {
    Person* person = needPerson_.Get();
    auto* selection = SelectInteractivePersonController::Instance();
    auto select = [person, selection] {
        if (selection && person && selection->ActivePerson() != person) selection->SetPersonActive(person);
    };
    ui::PersonActionProgressView* bubble = bubble_.Get();
    // With button feedback present the selection is handed over as its callback; otherwise it is
    // made directly.
    if (auto* feedback = core::UIButtonManager::Instance(); feedback && bubble && bubble->button)
        feedback->OnSelect(*bubble->button, select);
    else
        select();
}

// Drops an open need without a result: no stats, no money and neither completion event. The action
// still has to leave the simulation's exclusion list, or it would stay there after the need is
// gone.
void PersonNeedsHouseAction::Dispose() {
    needSubscriptions_->Clear();
    if (auto* household = people::HousePeopleContainer::Instance())
        household->OnRemovePersonFromHouse().Remove(leaveId_);
    if (dayClock_) dayClock_->OnRefresh().Remove(dayRefreshId_);
    if (notForSimulation_)
        if (BaseLiveAction* action = currentNeedsAction_.Get()) notForSimulation_->RemoveLiveAction(action);
    if (ui::PersonActionProgressView* bubble = bubble_.Get())
        platform::GameObject::Destroy(&bubble->gameObject());
    bubble_ = {};
}

}  // namespace hw::life
