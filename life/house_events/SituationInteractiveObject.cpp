#include "life/house_events/SituationInteractiveObject.h"

#include <utility>

#include "house/rooms/InteractiveObject.h"
#include "life/house_events/DisposeLater.h"
#include "life/house_events/PersonRecord.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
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
#include "platform/ui/RectTransform.h"
#include "ui/views/PersonActionProgressView.h"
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
    if (stat != core::StatType::Health && stat != core::StatType::Happiness &&
        stat != core::StatType::Intellect)
        return 0;
    std::shared_ptr<people::AllPersonData> record = PersonRecord(person);
    return record && record->personStatsData ? record->personStatsData->GetStat(stat) : 0;
}

}  // namespace

void SituationInteractiveObject::Activate(const SituationData& data, Callback callback) {
    if (!interactiveObjectToBreak) {
        platform::Log::Error("Interactive object is null for " + gameObject().name() + "!");
        if (callback) callback(SituationResultType::Success);
        return;
    }
    DropSubscriptions();
    data_ = data;
    callback_ = std::move(callback);
    isCompleting_ = false;
    hasComingPerson_ = false;
    remaining_ = data.appearTimer;
    running_ = true;
    Break();
    if (objectToShow) objectToShow->SetActive(true);

    if (auto* follower = ui::WorldToUIFollower::Instance(); follower && follower->viewRoot) {
        ui::PersonActionProgressView& view = ui::PersonActionProgressView::Create(*follower->viewRoot, true);
        if (statLiveAction) view.Initialize(statLiveAction->ActionSprite);
        timerView_ = platform::WeakRef<ui::PersonActionProgressView>(&view);
    }

    std::weak_ptr<bool> alive = alive_;
    auto guard = [alive] {
        auto token = alive.lock();
        return token && *token;
    };
    subscriptions_->Add(
        platform::Observables::EveryLateUpdate().Subscribe([this, guard](const std::int64_t&) {
            if (guard()) Tick();
        }));
    if (auto* household = people::HousePeopleContainer::Instance())
        leaveId_ = household->OnRemovePersonFromHouse().Add([this, guard](Person* person) {
            if (guard() && person && IsPersonAtSituation(person)) End(SituationResultType::Unluck);
        });
}

void SituationInteractiveObject::Break() {
    interactiveObjectToBreak->SetBrokenFlag(true);
    // Whoever is using the piece stops; everyone but the player's person goes back to their own life.
    auto* selection = SelectInteractivePersonController::Instance();
    for (BaseLiveAction* action : interactiveObjectToBreak->GetComponents<BaseLiveAction>()) {
        Person* user = action->ActivePerson();
        PersonLiveActionController* live = LiveActions(user);
        if (!live || live->CurrentAction().Value() != action) continue;
        live->StopCurrentLiveAction();
        if (!selection || selection->ActivePerson() != user) live->SimulateHouseActions();
    }
}

void SituationInteractiveObject::Tick() {
    if (!running_ || isCompleting_) return;
    const bool interrupted = isInterrupted && isInterrupted();
    ui::PersonActionProgressView* view = timerView_.Get();
    if (view) {
        const bool shown = view->gameObject().activeSelf();
        if (interrupted && shown) {
            view->Hide(true);
        } else if (!interrupted && !shown) {
            view->Show(true);
            std::weak_ptr<bool> alive = alive_;
            view->MakeClickable([this, alive] {
                auto token = alive.lock();
                if (token && *token) HandlePersonClick();
            });
        }
    }
    if (hasComingPerson_) {
        // The ring shows the fix's progress once the person is at it.
        if (statLiveAction && statLiveAction->ActionState().Value() == ActionState::Active)
            RefreshView(statLiveAction->ActionProgress());
        return;
    }
    if (interrupted) return;
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    remaining_ -= loop ? loop->DeltaTime() : 0.0f;
    if (remaining_ <= 0) {
        End(SituationResultType::NoTimeLeft);
        return;
    }
    RefreshView(data_.appearTimer > 0 ? 1 - remaining_ / data_.appearTimer : 1);
}

void SituationInteractiveObject::RefreshView(float fill) {
    ui::PersonActionProgressView* view = timerView_.Get();
    if (!view) return;
    view->RefreshProgress(fill);
    auto* follower = ui::WorldToUIFollower::Instance();
    if (follower && interactiveObjectToBreak)
        if (platform::RectTransform* rect = view->RectTransform())
            follower->RefreshViewPosition(*rect, interactiveObjectToBreak->ViewsPoint().position());
}

void SituationInteractiveObject::HandlePersonClick() {
    if (!running_ || isCompleting_ || hasComingPerson_ || !interactiveObjectToBreak ||
        !interactiveObjectToBreak->IsBroken().Value())
        return;
    auto* selection = SelectInteractivePersonController::Instance();
    Person* person = selection ? selection->ActivePerson() : nullptr;
    if (!person || !statLiveAction) return;
    if (!statLiveAction->IsActionAvailableForPerson(person, true)) return;
    SendPerson(*person);
}

void SituationInteractiveObject::SendPerson(Person& person) {
    PersonLiveActionController* live = LiveActions(&person);
    if (!live) return;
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
            const int chance = isTutorialState_ || !fixer ? 100 : FixChance(*fixer, data_.fixStatType);
            End(platform::Random::Range(0, 100) < chance ? SituationResultType::Success
                                                         : SituationResultType::Unluck);
            break;
        }
        case ActionState::Coming:
        case ActionState::Active:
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

void SituationInteractiveObject::DropSubscriptions() {
    DisposeLater(subscriptions_);
    if (auto* household = people::HousePeopleContainer::Instance())
        household->OnRemovePersonFromHouse().Remove(leaveId_);
    leaveId_ = 0;
    if (ui::PersonActionProgressView* view = timerView_.Get())
        platform::GameObject::Destroy(&view->gameObject());
    timerView_ = {};
}

void SituationInteractiveObject::End(SituationResultType result) {
    if (isCompleting_ || !running_) return;
    isCompleting_ = true;
    if (objectToShow) objectToShow->SetActive(false);
    DropSubscriptions();
    if (interactiveObjectToBreak) interactiveObjectToBreak->SetBrokenFlag(false);
    running_ = false;
    hasComingPerson_ = false;
    fixUnderWay_ = false;
    isTutorialState_ = false;
    fixer_ = {};
    Callback callback = std::exchange(callback_, nullptr);
    isCompleting_ = false;
    if (callback) callback(result);
}

void SituationInteractiveObject::Dispose() {
    DropSubscriptions();
    running_ = false;
    callback_ = nullptr;
}

void SituationInteractiveObject::OnDestroy() {
    *alive_ = false;
    Dispose();
}

}  // namespace hw::life
