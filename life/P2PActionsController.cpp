/*
 * Runs the actions between two people, both those the player picks from a menu and those the house
 * starts by itself. A touch goes through HandleActivationTouch, which opens the menu, then Press
 * and Finish, which closes it and activates the chosen action on the touched person and the
 * selected one. TryInitiateP2PSimulation instead searches for a random free partner and a fitting
 * action. The two sets of busy people, peopleInPlayerP2PAction_ and peopleInP2PSimulation_, are
 * filled and emptied by the actions' start and end callbacks or next to them, and keep a person
 * from being drawn into a second simulation.
 */
#include "life/P2PActionsController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/events/IGraphActivity.h"
#include "core/localization/LocalizationUtils.h"
#include "life/actions/BaseCustomP2PActionController.h"
#include "life/actions/ChaseP2PActionController.h"
#include "life/actions/ChaseP2PFullyAnimatedActionController.h"
#include "life/actions/P2PActionsSettings.h"
#include "life/actions/SelectPersonP2PActionController.h"
#include "life/actions/SexP2PActionController.h"
#include "life/actions/SimpleCustomP2PActionController.h"
#include "life/interaction/InteractivePersonController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"

namespace hw::life {

using people::Person;

namespace {

constexpr float kCameraBackSeconds = 0.5f;

// A missing translation falls back to the entry itself, so a button still has a label. An empty
// entry stays empty, which Press takes to mean that there is no tooltip.
std::string Localized(const std::string& entry) {
    if (entry.empty()) return {};
    std::string text = core::LocalizationUtils::GetLocalizedText("UITable", entry);
    return text.empty() ? entry : text;
}

// Turns spaces into underscores: "Water Fight" becomes "Water_Fight".
std::string AnalyticsName(std::string id) {
    std::replace(id.begin(), id.end(), ' ', '_');
    return id;
}

void ActivateFreeCamera() {
    if (ui::CameraController* camera = ui::CameraController::Instance())
        if (ui::FreeCameraHandler* free = camera->FreeCameraHandler()) free->ActivateFreeCamera();
}

// Null for an unknown kind; the constructor skips it, so one bad settings entry costs that action
// and not the whole menu.
std::unique_ptr<BaseCustomP2PActionController> MakeAction(const P2PActionSettings& settings) {
    if (settings.kind == "Simple") return std::make_unique<SimpleCustomP2PActionController>(settings);
    if (settings.kind == "Chase") return std::make_unique<ChaseP2PActionController>(settings);
    if (settings.kind == "ChaseFullyAnimated")
        return std::make_unique<ChaseP2PFullyAnimatedActionController>(settings);
    if (settings.kind == "Intimate") return std::make_unique<SexP2PActionController>(settings);
    platform::Log::Warning("unknown person-to-person action kind: " + settings.kind);
    return nullptr;
}

}  // namespace

// Leaves the controller without actions or a select-person entry, so HandleActivationTouch records
// the touch and returns before it opens a menu.
P2PActionsController::P2PActionsController() {
    instance_ = this;
}

P2PActionsController::P2PActionsController(std::shared_ptr<services::AnalyticsController> analytics,
                                           std::shared_ptr<core::StatItemsApplier> statItemsApplier)
    : P2PActionsController(std::move(analytics), std::move(statItemsApplier),
                           P2PActionsSettings::Instance()) {}

P2PActionsController::P2PActionsController(std::shared_ptr<services::AnalyticsController> analytics,
                                           std::shared_ptr<core::StatItemsApplier> statItemsApplier,
                                           const P2PActionsSettings& settings)
    : analytics_(std::move(analytics)), layout_(settings.layoutSettings) {
    instance_ = this;
    selectPersonController_ =
        std::make_unique<SelectPersonP2PActionController>(settings.selectPersonController, analytics_);
    // The order of the settings is kept in controllers_ and so becomes the order of the buttons in
    // the menu.
    for (const P2PActionSettings& entry : settings.controllers)
        if (auto action = MakeAction(entry)) controllers_.push_back(std::move(action));
    // Each action reads its saved uses and cooldown once it has the applier.
    selectPersonController_->Construct(this, statItemsApplier);
    for (auto& action : controllers_) action->Construct(this, statItemsApplier);
}

P2PActionsController::~P2PActionsController() {
    // The watches go first, so that no event or popup can call Finish on a controller that is
    // being torn down.
    cancelWatches_.Clear();
    menu_.Close();
    DisposePeopleActions();
    // Moved out before the loop because the end callback of a simulation erases from
    // peopleInP2PSimulation_, which would break an iteration over that same map.
    auto simulations = std::move(peopleInP2PSimulation_);
    peopleInP2PSimulation_.clear();
    // Both people of a pair hold the same handle. For A and B the first entry inserts it and
    // disposes it; the second insert fails and is passed over.
    std::set<platform::IDisposable*> disposed;
    for (auto& [person, pair] : simulations)
        if (pair.second && disposed.insert(pair.second.get()).second) pair.second->Dispose();
    // The actions follow the streams of the places: gone before the streams end.
    controllers_.clear();
    for (auto* subject : {&sexSpawned_, &sexDespawned_}) subject->OnCompleted();
    for (auto* subject : {&chaseSpawned_, &chaseDespawned_}) subject->OnCompleted();
    for (auto* subject : {&animatedSpawned_, &animatedDespawned_}) subject->OnCompleted();
    // A controller created later has already put itself in instance_ and must stay there.
    if (instance_ == this) instance_ = nullptr;
}

void P2PActionsController::DisposePeopleActions() {
    // Taken into a local list first, so an end callback that reaches this controller during
    // Dispose does not touch the list being walked.
    std::vector<PlayerAction> running = std::move(playerActions_);
    playerActions_.clear();
    for (PlayerAction& action : running) action.handle->Dispose();
}

bool P2PActionsController::IsPersonInPlayerP2PAction(const Person* person) const {
    return peopleInPlayerP2PAction_.count(person) > 0;
}

bool P2PActionsController::IsPersonInP2PSimulation(const Person* person) const {
    return peopleInP2PSimulation_.count(person) > 0;
}

platform::Button* P2PActionsController::MenuButton(std::size_t index) const {
    return menu_.IsOpen() && index < buttons_.size() ? buttons_[index] : nullptr;
}

platform::Button* P2PActionsController::GetSelectPersonActionViewForTutorial() const {
    if (!menu_.IsOpen()) return nullptr;
    // entries_ and buttons_ run in parallel: the button at an index belongs to the entry at the
    // same index.
    for (std::size_t i = 0; i < entries_.size() && i < buttons_.size(); ++i)
        if (entries_[i].action == selectPersonController_.get()) return buttons_[i];
    return nullptr;
}

std::vector<P2PActionsController::Entry> P2PActionsController::GetAvailableActionData(
    const Person& clickedPerson, const Person& activePerson, bool isBusyPerson) const {
    // The select-person entry comes first and is offered even for a busy person, who gets nothing
    // else. Unavailable actions are left out, while available ones that cannot start now are
    // listed as inactive. With three actions, one of them unavailable and one inactive, the menu
    // has three entries.
    std::vector<Entry> entries{{selectPersonController_.get(), false}};
    if (isBusyPerson) return entries;
    for (const auto& action : controllers_)
        if (action->IsAvailable(clickedPerson, activePerson))
            entries.push_back({action.get(), !action->IsActive(clickedPerson, activePerson)});
    return entries;
}

void P2PActionsController::HandleActivationTouch(Person* clickedPerson, bool isBusyPerson) {
    lastActivationTouch_ = ActivationTouch{clickedPerson, isBusyPerson};
    if (!clickedPerson || !selectPersonController_) return;
    // Done before the checks below, so touching a person ends their simulation even when no menu
    // opens. They then no longer count as busy and get the full list of actions.
    if (IsPersonInP2PSimulation(clickedPerson)) {
        InterruptP2PSimulation(clickedPerson);
        isBusyPerson = false;
    }
    auto* selection = SelectInteractivePersonController::Instance();
    Person* selected = selection ? selection->ActivePerson() : nullptr;
    if (!selected || clickedPerson == selected || menu_.IsOpen()) return;
    // Finished actions are dropped here and not in their end callback, which only sets the flag; a
    // handle is thus not destroyed while it is still reporting its end.
    std::erase_if(playerActions_, [](const PlayerAction& action) { return *action.ended; });

    if (auto* walk = selection->gameObject().GetComponent<InteractivePersonController>())
        walk->HideMovePoint();
    ui::CameraController* camera = ui::CameraController::Instance();
    // Remembered before the camera turns to the clicked person, so that Finish can bring it back
    // if the menu is cancelled.
    if (platform::Camera* scene = camera ? camera->SceneCamera() : nullptr)
        cameraPosition_ = scene->transform().position();
    // The menu hangs round the person's head (the feet of a person without a model).
    platform::Transform* head = nullptr;
    if (auto* model = clickedPerson->GetPersonController<people::PersonModelController>())
        if (model->Model()) head = model->Model()->ActivePersonStatus();
    if (!menu_.Open("PersonMenu", head ? *head : clickedPerson->transform(), [this] { Finish(nullptr); }))
        return;
    // Weak references, since either person may leave the scene while the menu is open; Finish
    // checks both again.
    clickedPerson_ = platform::WeakRef<Person>(clickedPerson);
    subjectPerson_ = platform::WeakRef<Person>(selected);
    entries_ = GetAvailableActionData(*clickedPerson, *selected, isBusyPerson);
    if (ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr)
        follow->FollowTarget(clickedPerson->transform(), false);

    buttons_.clear();
    std::vector<platform::Transform*> views;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const P2PActionSettings& settings = entries_[i].action->Settings();
        // The button captures only its index, so entries_ has to stay unchanged for as long as the
        // menu is open.
        platform::Button& button = menu_.AddButton(
            Localized(settings.actionName), {0, 0}, entries_[i].inactive, [this, i] { Press(i); },
            settings.actionSprite, i == 0);
        buttons_.push_back(&button);
        views.push_back(&button.transform());
    }
    // Needs the full number of buttons, so it runs after the loop; until then they all sit at
    // zero.
    layout_.ApplyLayout(views, static_cast<int>(views.size()));
    // A scripted event or a popup cancels the menu.
    ActionMenuView::CancelOnEventOrPopup(cancelWatches_, [this] { Finish(nullptr); });
}

void P2PActionsController::Press(std::size_t index) {
    if (index >= entries_.size()) return;
    // A copy, because Finish clears entries_ while the chosen action is still in use. An inactive
    // entry at most shows its tooltip and leaves the menu open.
    const Entry entry = entries_[index];
    if (entry.inactive) {
        const std::string tooltip = Localized(entry.action->Settings().tooltipOnInactive);
        if (!tooltip.empty())
            tooltip_.ShowOnUi(*buttons_[index]->GetComponent<platform::RectTransform>(), tooltip);
        return;
    }
    // Keeps a second press from starting another action while the menu closes.
    for (platform::Button* button : buttons_) button->SetInteractable(false);
    Finish(entry.action);
}

// The single way out of the menu; a null action means it was cancelled.
void P2PActionsController::Finish(BaseCustomP2PActionController* action) {
    cancelWatches_.Clear();
    ui::CameraController* camera = ui::CameraController::Instance();
    ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr;
    if (action) {
        ActivateFreeCamera();
    } else if (follow) {
        // On a cancel the camera glides back to where it was before the menu and is freed only on
        // arrival. With a chosen action it is freed at once.
        follow->FollowTarget(cameraPosition_, false, kCameraBackSeconds, [] { ActivateFreeCamera(); });
    }
    menu_.Close();
    buttons_.clear();
    entries_.clear();
    Person* object = clickedPerson_.Get();
    Person* subject = subjectPerson_.Get();
    if (!action || !object || !subject) return;

    action->SetStatApplyPosition(&object->transform(), true);
    const std::string name = AnalyticsName(action->ActionAnalyticsId());
    // Shared between the end callback and the playerActions_ entry. It exists before Activate
    // runs, so an action that ends at once is already marked when its handle is stored.
    auto ended = std::make_shared<bool>(false);
    // The callbacks keep plain addresses and use them only as keys, never to reach the person, so
    // the entries can be erased even after a person is destroyed.
    const Person* objectKey = object;
    const Person* subjectKey = subject;
    Handle handle = action->Activate(
        *object, *subject,
        [this, name, objectKey, subjectKey] {
            if (analytics_) analytics_->RecordP2PAction(name, "started");
            peopleInPlayerP2PAction_.insert(objectKey);
            peopleInPlayerP2PAction_.insert(subjectKey);
        },
        [this, name, objectKey, subjectKey, ended] {
            *ended = true;
            if (analytics_) analytics_->RecordP2PAction(name, "completed");
            peopleInPlayerP2PAction_.erase(objectKey);
            peopleInPlayerP2PAction_.erase(subjectKey);
        });
    if (handle) playerActions_.push_back({std::move(handle), ended});
}

bool P2PActionsController::TryInitiateP2PSimulation(Person& initiator) {
    // A person already taken by the player or by another simulation cannot start one.
    if (IsPersonInPlayerP2PAction(&initiator) || IsPersonInP2PSimulation(&initiator)) return false;
    std::vector<BaseCustomP2PActionController*> actions;
    for (const auto& action : controllers_)
        if (action->IsSimulatable()) actions.push_back(action.get());
    if (actions.empty()) return false;
    auto* selection = SelectInteractivePersonController::Instance();
    const Person* selected = selection ? selection->ActivePerson() : nullptr;
    std::vector<Person*> candidates;
    if (auto* household = people::HousePeopleContainer::Instance()) {
        for (Person* person : household->GetAllHousePeople()) {
            // The selected person is left out, so a simulation does not pick the one the player is
            // controlling as its partner.
            if (!person || person == &initiator || person == selected || IsPersonInPlayerP2PAction(person) ||
                IsPersonInP2PSimulation(person))
                continue;
            auto* live = person->GetPersonController<people::PersonLiveActionController>();
            // Someone in the middle of a live action is a candidate only if the house simulation
            // gave it to them.
            if (live && live->CurrentAction().Value() && !live->IsInHouseSimulation()) continue;
            candidates.push_back(person);
        }
    }
    if (candidates.empty()) return false;
    // Both lists are shuffled and the first fitting pair wins. With three candidates and two
    // actions at most six pairs are tried, the two actions of one candidate before the next
    // candidate.
    Shuffle(candidates);
    Shuffle(actions);
    for (Person* candidate : candidates) {
        for (BaseCustomP2PActionController* action : actions) {
            // The candidate is the object and the initiator the subject, the same order in which
            // the pair is then activated.
            if (action->IsAvailable(*candidate, initiator) && action->IsActive(*candidate, initiator)) {
                ActivateP2PSimulation(*action, *candidate, initiator);
                return true;
            }
        }
    }
    return false;
}

void P2PActionsController::ActivateP2PSimulation(BaseCustomP2PActionController& controller,
                                                 Person& objectPerson, Person& subjectPerson) {
    const Person* objectKey = &objectPerson;
    const Person* subjectKey = &subjectPerson;
    Handle handle =
        controller.ActivateSimulation(objectPerson, subjectPerson, nullptr, [this, objectKey, subjectKey] {
            peopleInP2PSimulation_.erase(objectKey);
            peopleInP2PSimulation_.erase(subjectKey);
        });
    if (!handle) return;
    // Stored under both people with one shared handle, so either of them can be looked up or
    // interrupted. Without a handle there is nothing to interrupt and neither is recorded.
    peopleInP2PSimulation_[objectKey] = {subjectKey, handle};
    peopleInP2PSimulation_[subjectKey] = {objectKey, handle};
}

// Interrupting one person ends the simulation for the partner too, as the end callback erases both
// entries. It does nothing for a person who is not in one.
void P2PActionsController::InterruptP2PSimulation(const Person* interruptedPerson) {
    auto found = peopleInP2PSimulation_.find(interruptedPerson);
    if (found == peopleInP2PSimulation_.end()) return;
    // The handle outlives its own entry, which its end step erases.
    Handle handle = found->second.second;
    handle->Dispose();
}

}  // namespace hw::life
