/*
 * Carries a breakdown from Activate to its result, driven by a per-frame Tick, by taps and by the
 * state of the person's fix action. Activate creates the timer view and the subscriptions, Tick
 * spends the time, and HandlePersonClick opens the options that lead to SendPerson or
 * RunVideoOption. Once a situation is running, its outcomes go through End, which tears everything
 * down and only then calls the callback given to Activate. The flags running_, isCompleting_,
 * hasComingPerson_ and videoPending_ decide which of these paths may act at a given moment.
 * Callbacks handed to other objects check alive_ before touching this one, because they can
 * outlive it.
 */
#include "life/house_events/SituationInteractiveObject.h"

#include <cctype>
#include <string>
#include <utility>

#include "core/effects/EffectsManager.h"
#include "core/effects/PoolObject.h"
#include "core/localization/LocalizationUtils.h"
#include "house/rooms/InteractiveObject.h"
#include "life/house_events/DisposeLater.h"
#include "life/house_events/PersonRecord.h"
#include "life/interaction/InteractivePersonController.h"
#include "life/interaction/PersonInteractiveActionsController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseActionCondition.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/records/AllPersonData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/AdsSource.h"
#include "services/ads/RewardVideoController.h"
#include "ui/views/PersonSituationTimerView.h"
#include "ui/views/SituationActionView.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::life {

using people::ActionState;
using people::BaseLiveAction;
using people::Person;
using people::PersonLiveActionController;

namespace {

PersonLiveActionController* LiveActions(Person* person) {
    return person ? person->GetPersonController<PersonLiveActionController>() : nullptr;
}

// The chance of a fix: the person's value of the stat; only the three life stats count.
int FixChance(const Person& person, core::StatType stat) {
    // With any other stat the chance is 0, so a fixer who is still present cannot succeed outside
    // the tutorial.
    if (stat != core::StatType::Health && stat != core::StatType::Happiness &&
        stat != core::StatType::Intellect)
        return 0;
    std::shared_ptr<people::AllPersonData> record = PersonRecord(person);
    // A person without a record or without stats also gets 0 rather than an error.
    return record && record->personStatsData ? record->personStatsData->GetStat(stat) : 0;
}

// The stat's icon: "stat_health", "stat_happiness", "stat_intellect".
std::string StatSprite(core::StatType stat) {
    std::string name(core::EnumName(stat));
    // The cast to unsigned char matters: std::tolower is undefined for negative char values other
    // than EOF.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "stat_" + name;
}

// Read at the moment of the call, both for the option's look and for choosing between ticket and
// video; a missing controller counts as no tickets.
bool TicketsAvailable() {
    services::AdsSkipTicketsController* tickets = services::AdsSkipTicketsController::Instance();
    return tickets && tickets->TicketsAvailable().Value();
}

bool VideoAvailable() {
    services::RewardVideoController* videos = services::RewardVideoController::Instance();
    return videos && videos->IsRvAvailable().Value();
}

}  // namespace

// --- the breakdown -----------------------------------------------------------------------------------------

void SituationInteractiveObject::Activate(const SituationData& data, Callback callback) {
    // With nothing to break, the caller still gets an answer at once. Success is reported without
    // any other state being touched, so a caller waiting for the callback is not left hanging.
    if (!interactiveObjectToBreak) {
        platform::Log::Error("Interactive object is null for " + gameObject().name() + "!");
        if (callback) callback(SituationResultType::Success);
        return;
    }
    // Clears what an earlier situation may have left, such as its timer view, open options and
    // household handler, before the new one sets up its own.
    DropSubscriptions();
    data_ = data;
    callback_ = std::move(callback);
    isCompleting_ = false;
    hasComingPerson_ = false;
    remaining_ = data.appearTimer;
    running_ = true;
    Break();
    if (objectToShow) objectToShow->SetActive(true);
    if (core::EffectsManager* effects = core::EffectsManager::Instance();
        effects && effectToShow != core::EffectType::None)
        effect_ = platform::WeakRef<core::PoolObject>(
            effects->PlayEffect(effectToShow, transform().position(), &transform()));

    // The timer view is optional: without the follower or its root the countdown still runs, just
    // unseen.
    if (auto* follower = ui::WorldToUIFollower::Instance(); follower && follower->viewRoot) {
        ui::PersonSituationTimerView& view = ui::PersonSituationTimerView::Create(
            *follower->viewRoot, statLiveAction ? statLiveAction->ActionSprite : std::string());
        timerView_ = platform::WeakRef<ui::PersonSituationTimerView>(&view);
    }

    // The token covers two stages: after OnDestroy the flag is false, and once this object is
    // freed the weak pointer no longer locks. Either way the callback does nothing.
    std::weak_ptr<bool> alive = alive_;
    auto guard = [alive] {
        auto token = alive.lock();
        return token && *token;
    };
    subscriptions_->Add(
        platform::Observables::EveryLateUpdate().Subscribe([this, guard](const std::int64_t&) {
            if (guard()) Tick();
        }));
    // A fixer who leaves the house can no longer finish, so the situation ends as a failed fix.
    // Others leaving are ignored. The id is kept so that DropSubscriptions can remove this
    // handler.
    if (auto* household = people::HousePeopleContainer::Instance())
        leaveId_ = household->OnRemovePersonFromHouse().Add([this, guard](Person* person) {
            if (guard() && person && IsPersonAtSituation(person)) End(SituationResultType::Unluck);
        });
}

void SituationInteractiveObject::Break() {
    // The flag goes up before the users are freed, so whatever they start next begins with the
    // piece already marked broken.
    interactiveObjectToBreak->SetBrokenFlag(true);
    // Whoever is using the piece stops; everyone but the player's person goes back to their own life.
    auto* selection = SelectInteractivePersonController::Instance();
    for (BaseLiveAction* action : interactiveObjectToBreak->GetComponents<BaseLiveAction>()) {
        Person* user = action->ActivePerson();
        PersonLiveActionController* live = LiveActions(user);
        // The action may still name a person who has moved on to something else; stopping that
        // person would cut off an unrelated action.
        if (!live || live->CurrentAction().Value() != action) continue;
        live->StopCurrentLiveAction();
        if (!selection || selection->ActivePerson() != user) live->SimulateHouseActions();
    }
}

void SituationInteractiveObject::Tick() {
    if (!running_ || isCompleting_) return;
    // The timer gives way to a scripted event or a popup, and to the ways to fix while they are shown.
    const bool interrupted = isInterrupted && isInterrupted();
    const bool active = !interrupted && !options_.IsOpen();
    ui::PersonSituationTimerView* view = timerView_.Get();
    if (view) {
        const bool shown = view->gameObject().activeSelf();
        // Show and hide happen only on a change, by comparing with the view's own active state.
        // The tap handler is handed over again each time the view is shown.
        if (!active && shown) {
            view->Hide(true);
        } else if (active && !shown) {
            view->Show(true);
            std::weak_ptr<bool> alive = alive_;
            view->HandleButtonCallback([this, alive] {
                auto token = alive.lock();
                if (token && *token) HandlePersonClick();
            });
        }
    }
    // Once a fixer is on the way the countdown is frozen, so time cannot run out during the walk
    // or the work. The same ring then shows the action's progress instead of the time left.
    if (hasComingPerson_) {
        // The timer shows the fix's progress once the person is at it.
        if (statLiveAction && statLiveAction->ActionState().Value() == ActionState::Active)
            RefreshView(statLiveAction->ActionProgress());
        return;
    }
    // Time is spent only while the timer may be seen and no video is pending; otherwise remaining_
    // keeps its value and the countdown resumes from there.
    if (!active || videoPending_) return;
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    remaining_ -= loop ? loop->DeltaTime() : 0.0f;
    // An appearTimer of 0 therefore ends the situation on the first frame that counts.
    if (remaining_ <= 0) {
        End(SituationResultType::NoTimeLeft);
        return;
    }
    // The ring shows the share of time left: with an appearTimer of 20 and 5 remaining, the fill
    // is 0.25.
    RefreshView(data_.appearTimer > 0 ? remaining_ / data_.appearTimer : 0);
}

void SituationInteractiveObject::RefreshView(float fill) {
    ui::PersonSituationTimerView* view = timerView_.Get();
    if (!view) return;
    // The position is refreshed along with the fill, which keeps the view over the piece as the
    // camera moves.
    view->RefreshTimer(fill);
    auto* follower = ui::WorldToUIFollower::Instance();
    if (follower && interactiveObjectToBreak)
        if (platform::RectTransform* rect = view->RectTransform())
            follower->RefreshViewPosition(*rect, interactiveObjectToBreak->ViewsPoint().position());
}

// --- the options -------------------------------------------------------------------------------------------

void SituationInteractiveObject::HandlePersonClick() {
    // The tap is not a walk order: the walk marker goes.
    auto* selection = SelectInteractivePersonController::Instance();
    if (InteractivePersonController* walks =
            selection ? selection->GetInteractivePersonController() : nullptr)
        walks->HideMovePoint();
    // A tap means something only while the piece is broken and nobody has been sent yet; a second
    // tap cannot send a second fixer.
    if (!running_ || isCompleting_ || hasComingPerson_ || !interactiveObjectToBreak ||
        !interactiveObjectToBreak->IsBroken().Value())
        return;
    Person* person = selection ? selection->ActivePerson() : nullptr;
    if (!person || !statLiveAction || options_.IsOpen()) return;
    const people::BaseActionCondition* failed = nullptr;
    // On refusal, failed may point to the condition that did not hold, or stay null when no single
    // condition is to blame.
    if (!statLiveAction->IsActionAvailableForPerson(person, true, &failed)) {
        ShowUnavailableReason(failed);
        return;
    }
    ShowOptions(*person);
}

void SituationInteractiveObject::ShowUnavailableReason(const people::BaseActionCondition* failed) {
    auto* actions = PersonInteractiveActionsController::Instance();
    if (!actions) return;
    // Without a failed condition (the fix is paused) there is no reason of its own to give.
    const std::string text =
        failed ? failed->UnProcessReasonMessage()
               : core::LocalizationUtils::GetLocalizedText(kUnavailableTable, kUnavailableEntry, "Not now");
    actions->ShowTooltipOnScene(interactiveObjectToBreak->ViewsPoint().position(), text);
}

void SituationInteractiveObject::ShowOptions(Person& person) {
    std::weak_ptr<bool> alive = alive_;
    auto guarded = [this, alive](void (SituationInteractiveObject::*step)()) {
        return [this, alive, step] {
            auto token = alive.lock();
            if (token && *token) (this->*step)();
        };
    };
    // The third argument runs when the menu is dismissed. It goes through the same token check as
    // the other callbacks.
    if (!options_.Open("SituationOptions", interactiveObjectToBreak->ViewsPoint(),
                       guarded(&SituationInteractiveObject::CloseOptions))) {
        // Without the interface over the house there is nothing to choose from: the person goes.
        SendPerson(person);
        return;
    }
    // Hidden here at once; Tick then keeps it hidden for as long as options_ is open.
    if (ui::PersonSituationTimerView* view = timerView_.Get()) view->Hide(true);
    // The tutorial offers only the person's fix, so the video option is never created there.
    const int count = isTutorialState_ ? 1 : 2;
    for (int index = 0; index < count; ++index) {
        // Integer division places the views. With two options x is -1 and 0, giving (-100, -150)
        // for the person and (100, 0) for the video; with one option x is 0, giving (100, 0).
        const int x = index - count / 2;
        const bool isRv = index == 1;
        ui::SituationActionView& view = ui::SituationActionView::Create(
            *options_.ButtonsRoot(), {200.0f * static_cast<float>(x) + 100, 150.0f * static_cast<float>(x)},
            isRv);
        optionViews_.emplace_back(&view);
        if (!isRv && !personOptionView_.Get()) personOptionView_ = &view;
        if (isRv) {
            view.Initialize("", rvLiveAction ? rvLiveAction->GetActionName() : std::string());
            view.SetChance(100);
            view.SetRvAvailable(VideoAvailable(), TicketsAvailable());
            platform::WeakRef<ui::SituationActionView> ref(&view);
            auto refresh = [ref](bool) {
                if (ui::SituationActionView* shown = ref.Get())
                    shown->SetRvAvailable(VideoAvailable(), TicketsAvailable());
            };
            // Skip(1) drops the value delivered on subscribing, since SetRvAvailable has just
            // applied it. Both watches read both sources again, so either change refreshes the
            // whole state.
            if (auto* videos = services::RewardVideoController::Instance())
                videos->IsRvAvailable().Skip(1).Subscribe(refresh).AddTo(*optionWatches_);
            if (auto* tickets = services::AdsSkipTicketsController::Instance())
                tickets->TicketsAvailable().Skip(1).Subscribe(refresh).AddTo(*optionWatches_);
            if (view.Button)
                view.Button->onClick().AddListener(guarded(&SituationInteractiveObject::RunVideoOption));
        } else {
            view.Initialize(StatSprite(data_.fixStatType), statLiveAction->GetActionName());
            // This is the chance at the time of opening. OnFixState reads the stat again when the
            // work is done, so a change in between affects the outcome.
            view.SetChance(isTutorialState_ ? 100 : FixChance(person, data_.fixStatType));
            platform::WeakRef<Person> fixer(&person);
            if (view.Button)
                view.Button->onClick().AddListener([this, alive, fixer] {
                    auto token = alive.lock();
                    Person* chosen = fixer.Get();
                    if (!token || !*token || !chosen) return;
                    // Does not use CloseOptions, which would send the camera back as if the player
                    // had dismissed the menu.
                    HideOptions();
                    ReleaseCamera();
                    SendPerson(*chosen);
                });
        }
        view.Show(true);
    }
    // The watch that may call CloseOptions lives in optionWatches_, the very set that CloseOptions
    // gives up. That is why HideOptions hands the set to DisposeLater instead of disposing it in
    // the middle of its own callback.
    ActionMenuView::CancelOnEventOrPopup(*optionWatches_, guarded(&SituationInteractiveObject::CloseOptions));
    cameraMove_.MoveTowards(interactiveObjectToBreak->transform().position());
}

std::vector<ui::SituationActionView*> SituationInteractiveObject::OptionViews() const {
    std::vector<ui::SituationActionView*> views;
    // Views that have been destroyed are skipped, so the result may be shorter than optionViews_.
    for (const auto& ref : optionViews_)
        if (ui::SituationActionView* view = ref.Get()) views.push_back(view);
    return views;
}

void SituationInteractiveObject::CloseOptions() {
    HideOptions();
    cameraMove_.Return();
}

void SituationInteractiveObject::ReleaseCamera() {
    // A scripted event or a popup that holds the screen keeps its own camera.
    cameraMove_.Release(!(isInterrupted && isInterrupted()));
}

// Also runs when no options are open, as each Activate and End reaches it through
// DropSubscriptions. The fresh set lets the next opening add its watches.
void SituationInteractiveObject::HideOptions() {
    options_.Close();
    optionViews_.clear();
    personOptionView_ = nullptr;
    DisposeLater(optionWatches_);
    optionWatches_ = std::make_shared<platform::CompositeDisposable>();
}

void SituationInteractiveObject::SetOptionsInteractable(bool interactable) {
    for (ui::SituationActionView* view : OptionViews())
        if (view->Button) view->Button->SetInteractable(interactable);
}

// --- the fix -----------------------------------------------------------------------------------------------

void SituationInteractiveObject::RunVideoOption() {
    if (!running_ || isCompleting_ || videoPending_) return;
    // Both buttons are locked while the ticket or video is handled, so the player cannot also send
    // a person from this menu. They are unlocked if no video was watched.
    SetOptionsInteractable(false);
    // A ticket takes precedence over a video and resolves the situation immediately.
    if (TicketsAvailable()) {
        const std::vector<ui::SituationActionView*> views = OptionViews();
        // The video option is created second, hence index 1. Without its icon the piece's own
        // position is used.
        platform::RectTransform* icon = views.size() > 1 ? views[1]->RvImage() : nullptr;
        services::AdsSkipTicketsController::Instance()->UseTicket(
            services::AdsSource::Hazard, icon ? icon->position() : transform().position(), icon == nullptr);
        End(SituationResultType::RvSuccess);
        return;
    }
    services::RewardVideoController* videos = services::RewardVideoController::Instance();
    if (!videos) {
        SetOptionsInteractable(true);
        return;
    }
    // Set before the request, because a callback that ran during the call would otherwise have its
    // reset overwritten and the countdown would stay stopped.
    videoPending_ = true;
    std::weak_ptr<bool> alive = alive_;
    videos->TryShowRewardVideo("situation_resolve", [this, alive](bool watched) {
        auto token = alive.lock();
        if (!token || !*token) return;
        videoPending_ = false;
        if (watched)
            End(SituationResultType::RvSuccess);
        else
            SetOptionsInteractable(true);
    });
}

void SituationInteractiveObject::SendPerson(Person& person) {
    PersonLiveActionController* live = LiveActions(&person);
    // Leaving before any flag is set keeps the countdown going when the person cannot act.
    if (!live) return;
    // The flags are set before subscribing because OnFixState ignores states while
    // hasComingPerson_ is false. Subscribing comes before DoAction so that the first change it
    // causes is seen.
    hasComingPerson_ = true;
    fixUnderWay_ = false;
    fixer_ = platform::WeakRef<Person>(&person);
    std::weak_ptr<bool> alive = alive_;
    subscriptions_->Add(statLiveAction->ActionState().Subscribe([this, alive](const ActionState& state) {
        auto token = alive.lock();
        if (token && *token) OnFixState(static_cast<int>(state));
    }));
    live->DoAction(statLiveAction, true, data_.duration);
}

void SituationInteractiveObject::OnFixState(int state) {
    if (!hasComingPerson_ || isCompleting_) return;
    Person* fixer = fixer_.Get();
    switch (static_cast<ActionState>(state)) {
        case ActionState::Completed: {
            // The tutorial always uses 100, and so does a fixer who no longer exists. Otherwise a
            // stat of 30 succeeds on draws from 0 to 29, and a stat of 0 never does.
            const int chance = isTutorialState_ || !fixer ? 100 : FixChance(*fixer, data_.fixStatType);
            End(platform::Random::Range(0, 100) < chance ? SituationResultType::Success
                                                         : SituationResultType::Unluck);
            break;
        }
        case ActionState::Coming:
        case ActionState::Active:
            // Records that the fix has really begun. An Available state seen before this is just
            // the action at rest and must not count as giving up.
            fixUnderWay_ = true;
            break;
        case ActionState::Available:
        case ActionState::Disposed:
            // The fixer was stopped or turned to something else: the piece stays unfixed, and the
            // situation must still end, or nothing would ever end it.
            if (fixUnderWay_) End(SituationResultType::Unluck);
            break;
        default:
            break;
    }
}

bool SituationInteractiveObject::IsPersonAtSituation(const Person* person) const {
    return person && statLiveAction && statLiveAction->ActivePerson() == person;
}

// Callers include End, which can itself be running inside one of these subscriptions, for example
// from Tick; DisposeLater keeps the set from being disposed under the running callback.
void SituationInteractiveObject::DropSubscriptions() {
    DisposeLater(subscriptions_);
    if (auto* household = people::HousePeopleContainer::Instance())
        household->OnRemovePersonFromHouse().Remove(leaveId_);
    leaveId_ = 0;
    if (ui::PersonSituationTimerView* view = timerView_.Get())
        platform::GameObject::Destroy(&view->gameObject());
    timerView_ = {};
    HideOptions();
}

// --- the end -----------------------------------------------------------------------------------------------

void SituationInteractiveObject::End(SituationResultType result) {
    // The first cause wins. A timeout, a departing fixer and a finished fix may come close
    // together, and isCompleting_ also blocks calls that the teardown itself sets off.
    if (isCompleting_ || !running_) return;
    isCompleting_ = true;
    if (objectToShow) objectToShow->SetActive(false);
    if (core::PoolObject* effect = effect_.Get()) effect->ReturnToPool();
    effect_ = {};
    DropSubscriptions();
    // A sure fix ends the situation with the camera still drawn to the piece.
    ReleaseCamera();
    if (interactiveObjectToBreak) interactiveObjectToBreak->SetBrokenFlag(false);
    running_ = false;
    hasComingPerson_ = false;
    fixUnderWay_ = false;
    videoPending_ = false;
    // Tutorial mode lasts for one situation and has to be set again for the next.
    isTutorialState_ = false;
    fixer_ = {};
    // The callback is taken out and called last, after all state is reset, so it may call Activate
    // straight away without this method wiping the new situation.
    Callback callback = std::exchange(callback_, nullptr);
    isCompleting_ = false;
    if (callback) callback(result);
}

void SituationInteractiveObject::HandleSwap(house::ISituationSpot& other) {
    // A spot of another kind has no fixes to copy from and is ignored.
    auto* replaced = dynamic_cast<SituationInteractiveObject*>(&other);
    if (!replaced) return;
    if (statLiveAction) statLiveAction->TryCopyFrom(replaced->statLiveAction);
    if (rvLiveAction) rvLiveAction->TryCopyFrom(replaced->rvLiveAction);
}

// Unlike End, this reports no result and leaves the broken flag, objectToShow and the effect as
// they are.
void SituationInteractiveObject::Dispose() {
    DropSubscriptions();
    running_ = false;
    callback_ = nullptr;
}

// The token is cleared before anything is dropped, so a callback that fires during or after the
// teardown finds it false.
void SituationInteractiveObject::OnDestroy() {
    *alive_ = false;
    Dispose();
}

}  // namespace hw::life
