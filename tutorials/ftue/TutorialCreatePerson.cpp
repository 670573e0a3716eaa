#include "tutorials/ftue/TutorialCreatePerson.h"

#include "life/hudflow/MainPersonFactory.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"

namespace hw::tutorials {

TutorialCreatePerson::TutorialCreatePerson(std::shared_ptr<people::AllPeopleDataContainer> people)
    : people_(std::move(people)) {}

void TutorialCreatePerson::Activate(std::function<void()> callback) {
    if (people::AllPeopleDataContainer* store = people_.get()) {
        createdPersonId_ = life::CreateMainPerson(*store);
        // No scripted event follows yet whose end would write the id lists, so they are written here.
        store->Save();
        if (auto* household = people::HousePeopleContainer::Instance()) {
            household->AddHousePerson(createdPersonId_, true);
            household->Save();
        }
    }
    if (callback) callback();
}

}  // namespace hw::tutorials
