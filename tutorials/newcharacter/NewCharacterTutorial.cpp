/*
 * Waits for a person to join the household, then runs a one-time tour as a chain of steps, each
 * started by the callback of the one before. SetupCheckReadiness listens for the join, stores the
 * newcomer's id and raises readiness; Run records the tour as done and starts the first step. The
 * step that opens the person-to-person menu finds the newcomer by that shared id.
 */
#include "tutorials/newcharacter/NewCharacterTutorial.h"

#include <utility>

#include "life/P2PActionsController.h"
#include "people/household/HousePeopleContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::tutorials {

using platform::Preferences;

namespace {

bool IsDone() {
    return Preferences::Current().GetInt(FeatureTutorial::StateKey(TutorialNewPerson::kName), 0) ==
           FeatureTutorial::Done;
}

}  // namespace

void NewCharacterTutorialLiveBalanceTapOnOtherCharacterStep::Activate(std::function<void()> callback) {
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    people::Person* other = household ? household->GetPerson(NewCharacterTour::JoinedPersonId()) : nullptr;
    if (auto* p2p = life::P2PActionsController::Instance(); p2p && other)
        p2p->HandleActivationTouch(other, false);
    else
        platform::Log::Info(
            "[NewCharacterTutorial] the person who joined is not in the house; no menu to open");
    // Called in either case and before Activate returns, so a missing person or menu cannot hold
    // up the tour.
    if (callback) callback();
}

void NewCharacterTutorialSelectOtherCharacterStep::Activate(std::function<void()> callback) {
    hint_.ShowFound(
        "NewCharacterTutorialSelectOtherCharacterStep", "the select-person button",
        []() -> platform::GameObject* {
            life::P2PActionsController* p2p = life::P2PActionsController::Instance();
            platform::Button* button = p2p ? p2p->GetSelectPersonActionViewForTutorial() : nullptr;
            return button ? &button->gameObject() : nullptr;
        },
        std::move(callback));
}

TutorialNewPerson::TutorialNewPerson(Steps steps) : steps_(std::move(steps)) {
    // RunStep calls through the entries unchecked, so nulls go here: {a, null, b} becomes {a, b}.
    std::erase(steps_, nullptr);
}

TutorialNewPerson::~TutorialNewPerson() {
    *alive_ = false;
    // The listener holds a bare this, so it has to leave the household before this object is gone.
    if (listening_)
        if (people::HousePeopleContainer* household = people::HousePeopleContainer::Instance())
            household->OnAddPersonToHouse().Remove(addListener_);
}

void TutorialNewPerson::SetupCheckReadiness() {
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    // Without a household nothing is marked, so a later call can still subscribe; once listening_
    // is set, further calls add no second listener.
    if (IsDone() || listening_ || !household) return;
    listening_ = true;
    addListener_ = household->OnAddPersonToHouse().Add([this](people::Person* person) {
        people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
        // The tour shows one person to another: it needs the newcomer and someone already there.
        if (IsDone() || !person || !house || house->GetAllHousePeopleIds().size() < 2) return;
        // Set before readiness, so whoever reacts to isReady_ already finds the id.
        NewCharacterTour::JoinedPersonId() = house->GetPersonId(*person);
        isReady_.SetValue(true);
    });
}

void TutorialNewPerson::Run(std::function<void()> callback) {
    if (IsDone()) {
        if (callback) callback();
        return;
    }
    Preferences& prefs = Preferences::Current();
    // Saved before the first step, so a tour cut short does not come back.
    prefs.SetInt(FeatureTutorial::StateKey(kName), FeatureTutorial::Done);
    prefs.Save();
    callback_ = std::move(callback);
    RunStep(0);
}

void TutorialNewPerson::RunStep(std::size_t index) {
    if (index >= steps_.size()) {
        // callback_ is emptied before the call, so one Run reports its end at most once.
        if (auto callback = std::exchange(callback_, nullptr)) callback();
        return;
    }
    // A step may call back after this object is gone; the token stops the chain there. With two
    // steps the index goes 0, 1, then 2, which ends the tour.
    std::weak_ptr<bool> alive = alive_;
    steps_[index]->Activate([this, alive, index] {
        if (auto token = alive.lock(); token && *token) RunStep(index + 1);
    });
}

}  // namespace hw::tutorials
