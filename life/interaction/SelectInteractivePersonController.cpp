/*
 * Keeps track of the person the player controls and sorts taps on the house to whatever was hit.
 * Setup subscribes to taps, to people leaving and to scripted events; HandleTap then picks the
 * nearest hit and passes it on to people, ground areas, pets or the controlled person's actions.
 * Changing the selection hands the former person back to living alone, at once or after their
 * current action. A timer does the same for a selected person left idle. IsPersonBusy is the
 * common rule that other menus and handlers consult before they take a person over.
 */
#include "life/interaction/SelectInteractivePersonController.h"

#include <algorithm>
#include <vector>

#include "core/events/IGraphActivity.h"
#include "core/house/IRentVisit.h"
#include "house/buying/GroundButtonTapHandler.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "life/P2PActionsController.h"
#include "life/interaction/ICurrentSituation.h"
#include "life/interaction/IPersonSleep.h"
#include "life/interaction/IPersonWorkTasks.h"
#include "life/interaction/IPetTaps.h"
#include "life/interaction/InteractivePersonController.h"
#include "life/interaction/PersonInteractiveActionsController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonAnimationType.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"
#include "platform/ui/UiRaycaster.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/input/TouchController.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/PeopleScreenPositionFollower.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::life {

using people::Person;
using people::PersonAnimationType;
using people::PersonLiveActionController;
using platform::WeakRef;

namespace {

constexpr float kSelectFade = 0.25f;

// A person without a model yet has no outline to change, and the call does nothing.
void SetOutline(Person& person, bool enabled) {
    auto* model = person.GetPersonController<people::PersonModelController>();
    if (model && model->Model()) model->Model()->ChangeOutlineActivity(enabled);
}

// The anchor over the person's head that the selection pointer follows; nullptr while it has no model.
platform::Transform* StatusPoint(const Person& person) {
    auto* model = person.GetPersonController<people::PersonModelController>();
    return model && model->Model() ? model->Model()->ActivePersonStatus() : nullptr;
}

// While no sleep service is published, nobody counts as asleep.
bool IsSleeping(const Person* person) {
    const IPersonSleep* sleep = IPersonSleep::Current();
    return sleep && sleep->IsSleepPerson(person);
}

PersonLiveActionController* LiveActions(const Person* person) {
    return person ? person->GetPersonController<PersonLiveActionController>() : nullptr;
}

// Prefers the camera controller's scene camera and falls back to the main one; the result can
// still be null.
platform::Camera* SceneCamera() {
    if (ui::CameraController* camera = ui::CameraController::Instance())
        if (platform::Camera* scene = camera->SceneCamera()) return scene;
    return platform::Camera::main();
}

// Someone busy does one of its actions (nobody occupies a piece without an action yet).
bool IsSingleObjectBusy(const SelectInteractivePersonController& selection,
                        const house::InteractiveObject& interactiveObject) {
    // Someone using the piece on their own accord does not block it; only a user who counts as
    // busy does.
    for (const people::BaseLiveAction* action :
         interactiveObject.gameObject().GetComponents<people::BaseLiveAction>())
        if (const Person* user = action->ActivePerson(); user && selection.IsPersonBusy(user)) return true;
    return false;
}

}  // namespace

SelectInteractivePersonController::~SelectInteractivePersonController() {
    Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void SelectInteractivePersonController::Awake() {
    instance_ = this;
}

void SelectInteractivePersonController::OnDestroy() {
    Dispose();
    // Only the registered instance clears the pointer, so a newer controller is not unregistered
    // by an older one going away.
    if (instance_ == this) instance_ = nullptr;
}

void SelectInteractivePersonController::Construct(std::shared_ptr<P2PActionsController> p2pActionsController,
                                                  std::shared_ptr<ui::WorldToUIFollower> worldToUIFollower) {
    instance_ = this;
    p2pActionsController_ = std::move(p2pActionsController);
    // Only a weak reference is kept, so this class does not prolong the follower's life, unlike
    // the pair actions controller above.
    worldToUIFollower_ = WeakRef<ui::WorldToUIFollower>(worldToUIFollower.get());
}

void SelectInteractivePersonController::Setup() {
    instance_ = this;
    // Ends the subscriptions of an earlier Setup. Without this a repeated call would handle each
    // tap twice.
    Dispose();
    if (!interactivePersonController_)
        interactivePersonController_ = gameObject().GetComponent<InteractivePersonController>();
    if (interactivePersonController_) interactivePersonController_->Setup();

    // Dispose has cancelled the previous source, so the wait for the camera needs a new one.
    tapListening_ = platform::CancellationTokenSource();
    if (!TryListenTaps()) ListenTapsWhenReady(tapListening_.Token()).Forget();

    if (people::HousePeopleContainer* household = people::HousePeopleContainer::Instance()) {
        auto id = household->OnRemovePersonFromHouse().Add(
            [this](Person* person) { OnRemovePersonFromHouse(person); });
        // The household may be destroyed before this controller, so the removal goes through a
        // weak reference.
        WeakRef<people::HousePeopleContainer> weak(household);
        disposables_.Add(platform::Disposable([weak, id] {
            if (people::HousePeopleContainer* alive = weak.Get()) alive->OnRemovePersonFromHouse().Remove(id);
        }));
    }
    isActive_ = true;
    // The house taps are off while a scripted event plays.
    if (core::IGraphActivity* graphs = core::IGraphActivity::Current())
        disposables_.Add(graphs->IsGraphActive().Skip(1).Subscribe(
            [this](bool isGraphActive) { SetActivity(!isGraphActive); }));
}

// Returns false and changes nothing while the camera has no touch controller, so it can be tried
// again later.
bool SelectInteractivePersonController::TryListenTaps() {
    ui::CameraController* camera = ui::CameraController::Instance();
    ui::TouchController* touch = camera ? camera->TouchController() : nullptr;
    if (!touch) return false;
    auto id = touch->OnClick().Add([this] {
        platform::Vector3 pointer = platform::Input::mousePosition();
        HandleTap({pointer.x, pointer.y});
    });
    // The touch controller belongs to the camera: gone with it, or replaced by a new set-up.
    WeakRef<ui::CameraController> weakCamera(camera);
    // The plain pointer is followed only after the living camera confirms that it still has this
    // same touch controller.
    disposables_.Add(platform::Disposable([weakCamera, touch, id] {
        if (ui::CameraController* alive = weakCamera.Get(); alive && alive->TouchController() == touch)
            touch->OnClick().Remove(id);
    }));
    return true;
}

platform::Task<> SelectInteractivePersonController::ListenTapsWhenReady(platform::CancellationToken token) {
    // The camera builds its touch controller when the scene's entry point sets it up.
    platform::Task<> ready = platform::WaitUntil(
        [] {
            ui::CameraController* camera = ui::CameraController::Instance();
            return camera && camera->TouchController();
        },
        token);
    co_await ready;
    // The wait can also end by cancellation. Without this check a controller disposed in the
    // meantime would subscribe to taps again.
    if (token.IsCancellationRequested()) co_return;
    TryListenTaps();
}

// Ends the listening, the idle wait and the watches on former people, but keeps the selected
// person. Repeated calls are harmless, and Setup relies on that.
void SelectInteractivePersonController::Dispose() {
    tapListening_.Cancel();
    disposables_.Clear();
    CancelActivePersonWait();
    for (auto& [person, watch] : oldPersonWatches_) watch.Dispose();
    oldPersonWatches_.clear();
}

void SelectInteractivePersonController::SetRandomPersonActive() {
    auto* household = people::HousePeopleContainer::Instance();
    if (!household) return;
    std::vector<Person*> people = household->GetAllHousePeople();
    if (people.empty()) return;
    // The random range leaves out its upper end, so with three people the index is 0, 1 or 2.
    SetPersonActive(
        people[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(people.size())))]);
    StartActivePersonWait();
}

// Moves the outline, the pointer and the player's control to the person. It does not start the
// idle wait itself; the methods here that want one call StartActivePersonWait afterwards.
void SelectInteractivePersonController::SetPersonActive(Person* person) {
    if (!person) return;
    // Selecting the same person again skips the hand-over, so they are not sent off to live alone
    // by their own selection.
    if (Person* former = activePerson_.Get(); former && former != person) {
        SetOutline(*former, false);
        // The new person may still have a watch from when they were last deselected. Left in
        // place, it would send them back to living alone at the end of their action, although the
        // player now controls them.
        DisposeOldPerson(person);
        // A sleeper is left as they are, with no watch set on them.
        if (!IsSleeping(former)) HandOldPersonBack(*former);
    }
    activePerson_ = WeakRef<Person>(person);
    SetOutline(*person, true);
    if (ui::WorldToUIFollower* follower = worldToUIFollower_.Get())
        if (follower->peopleScreenPositionFollower)
            follower->peopleScreenPositionFollower->SetTarget(StatusPoint(*person));
    // A sleeping or busy person keeps what they are doing.
    if (!IsSleeping(person) && !IsPersonBusy(person)) {
        // Whatever they were doing of their own accord ends here, which leaves them free for the
        // player's orders.
        if (PersonLiveActionController* live = LiveActions(person)) live->StopCurrentLiveAction();
        if (auto* animation = person->GetPersonController<people::PersonAnimationController>()) {
            const auto* happy = animation->GetAnimationInfo(PersonAnimationType::Happy_01);
            // Selecting someone again in mid-greeting lets the clip run on instead of starting it
            // over.
            const bool playing = happy && animation->IsPlayingClip(happy->clip);
            if (!playing) {
                animation->PlayAnimation(PersonAnimationType::Happy_01, kSelectFade, [animation] {
                    animation->PlayAnimation(PersonAnimationType::Idle, kSelectFade);
                });
            }
        }
    }
    // Raised last, when the new person and the pointer's target are in place. It also fires when
    // the same person is selected again.
    onSelectPerson_.Invoke();
}

void SelectInteractivePersonController::HandOldPersonBack(Person& former) {
    // A person leaving the house is not sent back to a life in it.
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    if (household && household->RemovedPerson() == &former) return;
    PersonLiveActionController* live = LiveActions(&former);
    if (!live) return;
    // With nothing in hand the person goes back to living alone at once; otherwise that waits
    // until the current action is over.
    if (!live->CurrentAction().Value()) {
        live->SimulateHouseActions();
        return;
    }
    // Replaces any earlier watch, so a person has one at most and is not sent back twice.
    DisposeOldPerson(&former);
    const Person* key = &former;
    oldPersonWatches_[key] =
        live->CurrentAction().Subscribe([this, key, live](people::BaseLiveAction* action) {
            // The first notification brings the action still under way and stops here; so does a
            // change from one action straight to another. Only null, the end, goes on.
            if (action) return;
            auto found = oldPersonWatches_.find(key);
            if (found == oldPersonWatches_.end()) return;
            // This handler belongs to the subscription being ended, so the subscription is moved
            // out and its entry erased first. The watch must be gone before SimulateHouseActions,
            // which can change the current action and would otherwise call this handler again.
            platform::Subscription watch = std::move(found->second);
            oldPersonWatches_.erase(found);
            watch.Dispose();
            live->SimulateHouseActions();
        });
}

void SelectInteractivePersonController::DisposeOldPerson(const Person* person) {
    // A person without a watch is the usual case and is simply passed over.
    auto found = oldPersonWatches_.find(person);
    if (found == oldPersonWatches_.end()) return;
    platform::Subscription watch = std::move(found->second);
    oldPersonWatches_.erase(found);
    watch.Dispose();
}

// Switches the idle wait as a whole. While it is off, the many calls to StartActivePersonWait have
// no effect.
void SelectInteractivePersonController::SetActivePersonWaitActivity(bool isActive) {
    isWaitActive_ = isActive;
    if (isActive) {
        StartActivePersonWait();
    } else {
        CancelActivePersonWait();
    }
}

// Stops all three parts of the wait: the timer, the watch on the action that starts it, and the
// watch on scripted events.
void SelectInteractivePersonController::CancelActivePersonWait() {
    waitTimer_.Dispose();
    waitActionWatch_.Dispose();
    waitDisposables_.Clear();
}

// Starts the idle count over for the selected person, so handlers call it after a tap to count
// that tap as activity. The old wait is cancelled first, which leaves one timer at most.
void SelectInteractivePersonController::StartActivePersonWait() {
    if (!isWaitActive_) return;
    Person* person = activePerson_.Get();
    if (!person) return;
    CancelActivePersonWait();
    PersonLiveActionController* live = LiveActions(person);
    if (!live) return;

    // The count starts whenever the person has nothing to do, and starts over after each action.
    waitActionWatch_ = live->CurrentAction().Subscribe([this](people::BaseLiveAction* action) {
        // Each change of action drops the running count. A person who takes up an action after
        // part of the time gets the full time again once they are idle.
        waitTimer_.Dispose();
        if (action) return;
        waitTimer_ = platform::Observables::Timer(kAutoResumeSeconds).Subscribe([this](platform::Unit) {
            // The wait ends before the person resumes, or their first action alone would set off
            // the watch and begin a new count. The person is looked up now, not captured, since
            // they may have left while the timer ran.
            CancelActivePersonWait();
            if (PersonLiveActionController* idle = LiveActions(activePerson_.Get()))
                idle->SimulateHouseActions();
        });
    });

    // A scripted event takes the person over: the wait stops and starts again after it.
    core::IGraphActivity* graphs = core::IGraphActivity::Current();
    if (!graphs || graphs->IsGraphActive().Value()) return;
    // The subscription reports the current value, false, straight away. Without this flag that
    // report would count as the end of an event and call StartActivePersonWait, which subscribes
    // again, and so on without end.
    auto started = std::make_shared<bool>(false);
    waitDisposables_.Add(graphs->IsGraphActive().Subscribe([this, started](bool isGraphActive) {
        if (isGraphActive) {
            *started = true;
            waitTimer_.Dispose();
            waitActionWatch_.Dispose();
        } else if (*started) {
            // Begins anew with a fresh flag; this subscription is itself dropped by the cancelling
            // at the start of that call.
            StartActivePersonWait();
        }
    }));
}

void SelectInteractivePersonController::OnRemovePersonFromHouse(Person* person) {
    // Done for whoever leaves, selected or not, as a former person may still have a watch waiting
    // to send them back into the house.
    DisposeOldPerson(person);
    if (!person || person != activePerson_.Get()) return;
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    std::vector<Person*> others;
    if (household) {
        // The one leaving is filtered out by hand, so the choice is right whether or not the
        // household still lists them.
        for (Person* other : household->GetAllHousePeople())
            if (other && other != person) others.push_back(other);
    }
    // The last person has left: nobody can take over, and the idle wait has no one to count for.
    if (others.empty()) {
        CancelActivePersonWait();
        return;
    }
    SetPersonActive(
        others[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(others.size())))]);
    StartActivePersonWait();
}

// A person is busy with any one of four things: a player's order, a situation, a work task or a
// pair action started by the player. Null is not busy. Each source may be absent and then adds
// nothing.
bool SelectInteractivePersonController::IsPersonBusy(const Person* person) const {
    if (!person) return false;
    if (auto* actions = PersonInteractiveActionsController::Instance();
        actions && actions->IsInteractivePerson(person))
        return true;
    // Being part of a situation counts only while it is active and has an object to break; other
    // situations leave the person free.
    if (const ICurrentSituation* situation = ICurrentSituation::Current();
        situation && situation->IsActive() && situation->InteractiveObjectToBreak() &&
        situation->IsPersonAtSituation(person))
        return true;
    if (auto* tasks = IPersonWorkTasks::Current(); tasks && tasks->HasPersonActiveTask(person)) return true;
    return p2pActionsController_ && p2pActionsController_->IsPersonInPlayerP2PAction(person);
}

bool SelectInteractivePersonController::IsInteractiveObjectBusy(
    const house::InteractiveObject* interactiveObject) const {
    if (!interactiveObject) return false;
    // A room object is judged as a whole: with three interactive parts, a busy person at one makes
    // all three busy. An object outside any room object is judged alone.
    if (const auto* roomObject = interactiveObject->gameObject().GetComponentInParent<house::RoomObject>()) {
        for (const house::InteractiveObject* part : roomObject->InteractiveObjects)
            if (part && IsSingleObjectBusy(*this, *part)) return true;
        return false;
    }
    return IsSingleObjectBusy(*this, *interactiveObject);
}

// Works out how long the tap ray must be to reach everything within the camera's bounds, with a
// fixed least length when no bounds are known. The point of a box farthest from any position is
// one of its corners, so checking the eight corners is enough.
float SelectInteractivePersonController::TapReach(const platform::Camera& camera) {
    float reach = kLeastTapReach;
    const ui::CameraController* controller = ui::CameraController::Instance();
    const ui::FreeCameraHandler* free = controller ? controller->FreeCameraHandler() : nullptr;
    const ui::PivotFreeCameraController* player = free ? free->Controller() : nullptr;
    if (!player || !player->State().HasBounds) return reach;
    const platform::Vector3 lo = player->State().Bounds.min(), hi = player->State().Bounds.max();
    const platform::Vector3 at = camera.transform().position();
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the low or high side per axis: i = 5 sets bits 1 and 4, which
        // gives high x, low y and high z.
        const platform::Vector3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        reach = std::max(reach, (corner - at).Magnitude());
    }
    return reach;
}

void SelectInteractivePersonController::HandleBuyAreaClick() {
    house::GroundButtonTapHandler::ClickBuyArea();
    StartActivePersonWait();
}

// Any one reason is enough to drop the tap: listening switched off, a rent visit, an open popup,
// an open action menu, or UI under the finger.
bool SelectInteractivePersonController::IsTapIgnored(platform::Vector2 screenPoint) const {
    if (!isActive_) return true;
    if (core::IRentVisit::IsActive()) return true;
    if (const ui::PopupManager* popups = ui::PopupManager::Instance();
        popups && popups->HasActivePopup().Value())
        return true;
    // A tap beside the menu's buttons closes the menu through its own catcher and must not also
    // act on the house behind it.
    if (const auto* actions = PersonInteractiveActionsController::Instance(); actions && actions->IsActive())
        return true;
    return platform::UiRaycaster::IsPointerOverUI(screenPoint);
}

// The nearest hit alone decides, and the checks run in a fixed order: person, buy button, locked
// area, pet, then the selected person's touch. The first that applies ends the handling.
void SelectInteractivePersonController::HandleTap(platform::Vector2 screenPoint) {
    if (IsTapIgnored(screenPoint)) return;
    platform::Camera* camera = SceneCamera();
    if (!camera) return;
    const platform::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    // The hits come in no promised order, so the nearest is searched for below. Something in front
    // thus hides what lies behind it, even if the thing behind could react and the front one
    // cannot.
    const std::vector<platform::RaycastHit> hits =
        platform::Physics::RaycastAll(ray, TapReach(*camera), layerMask_);
    const platform::RaycastHit* nearest = nullptr;
    for (const platform::RaycastHit& hit : hits)
        if (hit.collider && (!nearest || hit.distance < nearest->distance)) nearest = &hit;
    if (!nearest) return;
    platform::GameObject& hitObject = nearest->collider->gameObject();

    Person* active = activePerson_.Get();
    // Searched upwards from the collider, which may sit on a child of the person.
    if (Person* tapped = hitObject.GetComponentInParent<Person>()) {
        // Either side being busy is enough, since a pair action needs both of them.
        const bool busy = (active && IsPersonBusy(active)) || IsPersonBusy(tapped);
        if (p2pActionsController_) p2pActionsController_->HandleActivationTouch(tapped, busy);
        StartActivePersonWait();
        return;
    }
    if (house::GroundButtonTapHandler::BuyAreaButtonOf(hitObject)) {
        HandleBuyAreaClick();
        return;
    }
    // Locked areas and pets come before the check for a selected person, so they react even with
    // nobody selected. They also leave the idle count as it is.
    if (house::GroundButtonTapHandler::TryClickLockedArea(hitObject)) return;
    if (IPetTaps* pets = IPetTaps::Current(); pets && pets->TryHandlePetClick(hitObject)) return;
    // What follows acts through the selected person, so without one the tap ends here.
    if (!active) return;
    if (interactivePersonController_)
        interactivePersonController_->HandleActivePersonTouch(*nearest, IsPersonBusy(active));
    StartActivePersonWait();
}

}  // namespace hw::life
