/*
 * Creates the first person in the people store, keeps the returned id, and runs the callback
 * before Activate returns. Without a store, the callback still runs.
 */
#include "tutorials/ftue/TutorialCreatePerson.h"

#include "life/hudflow/MainPersonFactory.h"
#include "people/records/AllPeopleDataContainer.h"

namespace hw::tutorials {

TutorialCreatePerson::TutorialCreatePerson(std::shared_ptr<people::AllPeopleDataContainer> people)
    : people_(std::move(people)) {}

void TutorialCreatePerson::Activate(std::function<void()> callback) {
    if (people::AllPeopleDataContainer* store = people_.get())
        createdPersonId_ = life::CreateFirstPersonInHouse(*store);
    if (callback) callback();
}

}  // namespace hw::tutorials
