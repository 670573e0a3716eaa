/*
 * Takes a list of people off their current actions for a scene and sends them back when it ends.
 * Initialize stores them as weak references together with the callback, and Complete works from
 * that stored list, so a person destroyed during the scene is skipped.
 */
#include "life/actions/custom/BaseCustomAction.h"

#include <utility>

#include "life/interaction/SelectInteractivePersonController.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"

namespace hw::life {

using people::Person;
using people::PersonLiveActionController;

void BaseCustomAction::Initialize(std::vector<Person*> people, Callback callback) {
    people_.clear();
    for (Person* person : people) people_.emplace_back(person);
    callback_ = std::move(callback);
    auto* selection = SelectInteractivePersonController::Instance();
    for (Person* person : people) {
        auto* live = person ? person->GetPersonController<PersonLiveActionController>() : nullptr;
        // Somebody with no current action has nothing to pause and keeps their place in the
        // selection.
        if (!live || !live->CurrentAction().Value()) continue;
        if (selection) selection->DisposeOldPerson(person);
        live->PauseCurrentAction();
    }
}

void BaseCustomAction::Complete() {
    for (Person* person : People())
        if (auto* live = person ? person->GetPersonController<PersonLiveActionController>() : nullptr)
            live->TrySimulateActionAfterPause();
    // The member is emptied before the call, so a second Complete does not run it again, and a
    // callback that starts this scene anew does not lose the callback it stores.
    if (auto callback = std::exchange(callback_, nullptr)) callback();
}

std::vector<Person*> BaseCustomAction::People() const {
    std::vector<Person*> people;
    people.reserve(people_.size());
    for (const auto& person : people_) people.push_back(person.Get());
    return people;
}

}  // namespace hw::life
