/*
 * Turns a tap's raycast hit into an action for the selected person, and keeps the walk marker in
 * step with that action. HandleActivePersonTouch tries the ghost, the broken piece of a running
 * situation, other furniture and finally the floor, stopping at the first match. Floor taps go
 * through MoveToPoint, which orders the walk, shows the marker and has it watched until the person
 * is near. The marker's wanted state, position and availability are shared by these steps, and
 * SetMovePointWanted is where they reach the screen.
 */
#include "life/interaction/InteractivePersonController.h"
#include "life/interaction/IPersonWorkTasks.h"

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/events/IGraphActivity.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/HapticTypes.h"
#include "core/localization/LocalizedStringExtensions.h"
#include "core/utils/DistanceTrigger.h"
#include "house/rooms/InteractiveObject.h"
#include "life/interaction/GhostObject.h"
#include "life/interaction/ICurrentSituation.h"
#include "life/interaction/PersonInteractiveActionsController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "ui/views/MovePointFeedbackView.h"

namespace hw::life {

using platform::Vector3;

namespace {

void PlaySound(const core::SoundData& sound) {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance()) (void)sounds->PlaySound(sound);
}

void ClickFeedback() {
    PlaySound(core::SoundContainer::Instance().ButtonClick);
    if (core::HapticManager* haptics = core::HapticManager::Instance())
        haptics->PlayHaptic(core::HapticTypes::LightImpact);
}

}  // namespace

InteractivePersonController::~InteractivePersonController() {
    Dispose();
}

void InteractivePersonController::OnDestroy() {
    Dispose();
}

void InteractivePersonController::Setup() {
    // Drops the earlier subscription first, so calling Setup again does not leave two handlers.
    workDisposables_.Clear();
    if (IPersonWorkTasks* tasks = IPersonWorkTasks::Current()) {
        auto id = tasks->OnWorkTaskStarted().Add([this] { SetMovePointWanted(false); });
        workDisposables_.Add(platform::Disposable([id] {
            // The tasks are looked up again at disposal instead of keeping the pointer, since they
            // may be gone by then.
            if (IPersonWorkTasks* current = IPersonWorkTasks::Current())
                current->OnWorkTaskStarted().Remove(id);
        }));
    }
}

void InteractivePersonController::Dispose() {
    graphWatch_.Dispose();
    workDisposables_.Clear();
}

void InteractivePersonController::HandleActivePersonTouch(const platform::RaycastHit& hit,
                                                          bool isBusyPerson) {
    SelectInteractivePersonController* selection = SelectInteractivePersonController::Instance();
    people::Person* person = selection ? selection->ActivePerson() : nullptr;
    // Without a selected person or a collider the tap does nothing, not even a click sound.
    if (!person || !hit.collider) return;
    platform::GameObject& hitObject = hit.collider->gameObject();
    if (auto* ghost = hitObject.GetComponentInParent<GhostObject>()) {
        ClickFeedback();
        ghost->OnClick().Invoke();
        return;
    }
    auto* interactive = hitObject.GetComponentInParent<house::InteractiveObject>();
    // Checked before ordinary furniture, because the situation's piece is an InteractiveObject too
    // and would otherwise be taken by the branch below.
    if (ICurrentSituation* situation = ICurrentSituation::Current();
        situation && situation->IsActive() && interactive &&
        interactive == situation->InteractiveObjectToBreak()) {
        ClickFeedback();
        if (isBusyPerson) {
            situation->ShowTooltip(
                core::LocalizedStringExtensions::GetFixedLocalizedString(characterBusyTooltip));
        } else {
            situation->HandlePersonClick();
        }
        return;
    }
    if (interactive) {
        ClickFeedback();
        // A broken piece still gives the click feedback and hides the marker, but opens no menu.
        if (!interactive->IsBroken().Value())
            if (auto* actions = PersonInteractiveActionsController::Instance())
                actions->Activate(interactive);
        SetMovePointWanted(false);
        return;
    }
    // A busy person gets no walk order from a floor tap: their task timer is asked to bounce and
    // the marker shows the spot as not available.
    if (isBusyPerson) {
        if (IPersonWorkTasks* tasks = IPersonWorkTasks::Current()) tasks->GiveTaskTimerFeedBack(person);
        ShowMovePoint(hit.point, false);
        return;
    }
    MoveToPoint(*person, hit.point);
}

void InteractivePersonController::MoveToPoint(people::Person& person, Vector3 point) {
    auto* live = person.GetPersonController<people::PersonLiveActionController>();
    platform::NavMeshHit navHit;
    if (platform::NavMesh::SamplePosition(point, navHit, kNavMeshSampleDistance,
                                          platform::NavMesh::kAllAreas)) {
        // The walk goes to the sampled point, not the tapped one, which may lie up to 1 unit away.
        // Height is dropped so the person turns level: from the origin to (3, 0.5, 4) the
        // direction is (0.6, 0, 0.8). If the two points almost coincide there is no direction to
        // normalize, and the current rotation is kept.
        Vector3 toward = navHit.position - person.transform().position();
        toward.y = 0;
        const platform::Quaternion rotation = toward.SqrMagnitude() > 1e-6f
                                                  ? platform::Quaternion::LookRotation(toward.Normalized())
                                                  : person.transform().rotation();
        if (live) {
            people::SelectedPersonMoveAction& move = live->SelectedPersonMoveAction();
            // The target is set before DoAction, which receives the action by pointer.
            move.SetMovePosition(navHit.position, rotation);
            live->DoAction(&move, false, 0, [this] { SetMovePointWanted(false); });
        }
        ShowMovePoint(navHit.position, true);
        PlaySound(core::SoundContainer::Instance().PlayerMoveYes);
    } else {
        // With no walkable point in range the marker goes to the raw tap point, and whatever the
        // person was doing is stopped.
        ShowMovePoint(point, false);
        if (live) live->StopCurrentLiveAction();
        PlaySound(core::SoundContainer::Instance().PlayerMoveNo);
    }
    // Runs for both outcomes, so a not-available marker also hides once the person is within 0.6
    // of it.
    FollowPerson(person);
}

void InteractivePersonController::FollowPerson(people::Person& person) {
    auto reached = [this] { SetMovePointWanted(false); };
    // The marker view does its own distance watching; the separate trigger is used only when there
    // is no view.
    if (movePointFeedbackView) {
        movePointFeedbackView->FollowUntilReached(&person.transform(), kReachDistance, reached);
    } else if (distanceTrigger) {
        distanceTrigger->FollowObject(&person.transform(), kReachDistance, reached);
    }
}

void InteractivePersonController::ShowMovePoint(Vector3 position, bool isAvailable) {
    isMovePointWanted_ = true;
    // Stored before the watch starts, because subscribing can show the marker at once from these
    // fields.
    lastPosition_ = position;
    lastAvailable_ = isAvailable;
    // The previous marker's watch ends here, so two watches never drive the marker together.
    graphWatch_.Dispose();
    core::IGraphActivity* graphs = core::IGraphActivity::Current();
    if (!graphs) {
        SetMovePointWanted(true);
        return;
    }
    // A scripted event hides the marker for good; otherwise it follows the wanted visibility. The watch
    // shows the marker at once with the flag's current value.
    graphWatch_ = graphs->IsGraphActive().Subscribe(
        [this](bool isGraphActive) { SetMovePointWanted(isGraphActive ? false : isMovePointWanted_); });
}

void InteractivePersonController::SetMovePointWanted(bool wanted) {
    isMovePointWanted_ = wanted;
    if (movePointFeedbackView) {
        if (wanted) {
            movePointFeedbackView->Show(lastPosition_, lastAvailable_);
        } else {
            movePointFeedbackView->Hide();
        }
        return;
    }
    if (!movePointAnimator) return;
    platform::GameObject& marker = movePointAnimator->gameObject();
    // Switched on before the trigger is set, so the trigger reaches an active animator.
    marker.SetActive(wanted);
    if (!wanted) return;
    marker.transform().SetPosition(lastPosition_);
    movePointAnimator->SetTrigger(lastAvailable_ ? ui::MovePointFeedbackView::kAvailableTrigger
                                                 : ui::MovePointFeedbackView::kNotAvailableTrigger);
}

void InteractivePersonController::HideMovePoint() {
    if (movePointFeedbackView) {
        movePointFeedbackView->Hide();
    } else if (movePointAnimator) {
        movePointAnimator->gameObject().SetActive(false);
    }
}

bool InteractivePersonController::IsMovePointShown() const {
    // The view takes precedence over the animator, as it does when showing and hiding.
    if (movePointFeedbackView) return movePointFeedbackView->IsVisible();
    return movePointAnimator && movePointAnimator->gameObject().activeSelf();
}

}  // namespace hw::life
