/*
 * Turns the loaded household into a made-up family of tenants. Build makes one generator from the
 * seed and hands it by reference to MakeTenant for the selected person, then for each of the
 * others, and last uses it for the pets. Between those steps it brings the house to the drawn
 * number of people through BringInPerson and RemoveHousePerson. The result depends on the order of
 * the draws, so adding, dropping or moving one changes what a given seed produces from that point
 * on.
 */
#include "work/rent/RentTenantFamily.h"

#include <array>
#include <memory>
#include <vector>

#include "core/model/PetType.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/settings/PeopleHousePointsContainer.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/PeopleNamesContainer.h"
#include "people/household/PeopleSetupDataContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAgingController.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonModelController.h"
#include "people/pets/PetsController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "platform/runtime/Random.h"

namespace hw::work {

namespace {

using people::GenderType;
using people::Person;

struct AgeRange {
    int min;
    int max;  // exclusive
};

// A tenant: the age and gender drawn, a first name for that gender, the age's model, the clothes of the
// seed, then back to the house's idle life.
void MakeTenant(Person& person, AgeRange ages, int seed, platform::SeededRandom& random, bool setupGender) {
    auto* store = people::AllPeopleDataContainer::Instance();
    auto* household = people::HousePeopleContainer::Instance();
    std::shared_ptr<people::PersonDataContainer> records =
        store && household ? store->GetPersonDataContainer(household->GetPersonId(person)) : nullptr;
    // The conditional yields a temporary shared_ptr, and binding it to this const reference keeps
    // it, and so the record, alive until the method returns.
    const std::shared_ptr<people::AllPersonData>& data = records ? records->AllPersonData() : nullptr;
    // Age and gender are drawn before the record is checked, so a person without one uses up the
    // same draws and the next tenant is not shifted.
    const int age = random.Next(ages.min, ages.max);
    const GenderType gender = random.NextDouble() > 0.5 ? GenderType::Female : GenderType::Male;
    const people::PeopleNamesContainer* names = people::PeopleNamesContainer::Instance();
    std::string name = names ? names->GetRandomName(gender, random) : std::string();
    if (data && data->personMainData) {
        data->personMainData->age = age;
        data->personMainData->genderType = gender;
        data->personMainData->name = std::move(name);
    }
    // The model is refreshed after the record has its new age and gender, and before the clothes
    // below are put on.
    if (auto* aging = person.GetPersonController<people::PersonAgingController>())
        aging->TryRefreshAgeModel();
    // False for the selected person and true for the others.
    if (setupGender)
        if (auto* animation = person.GetPersonController<people::PersonAnimationController>())
            animation->SetupGender();
    // Looked up after the age refresh, so the clothes go on the model that is in place by then.
    auto* model = person.GetPersonController<people::PersonModelController>();
    // The clothes take the seed itself and not the generator, so dressing a tenant uses up none of
    // the shared draws.
    if (auto* clothes = people::PeopleCurrentClothContainer::Instance(); clothes && model && model->Model())
        clothes->SetupModelInRandCloth(*model->Model(), gender, seed, true, true);
    // The action under way is stopped first, so the tenant starts the visit with a newly simulated
    // one.
    if (auto* live = person.GetPersonController<people::PersonLiveActionController>()) {
        live->StopCurrentLiveAction();
        live->SimulateHouseActions();
    }
}

// A new person for the let house, stood at one of its spawn points.
Person* BringInPerson() {
    // Gives nullptr when either container is missing, or when the household has no person for the
    // new id; Build then stops bringing people in.
    auto* store = people::AllPeopleDataContainer::Instance();
    auto* household = people::HousePeopleContainer::Instance();
    if (!store || !household) return nullptr;
    // The record starts from the main person's setup data; its age, gender and name are
    // overwritten when Build passes the person to MakeTenant.
    const int personId = store->AddNewPerson(std::make_shared<people::AllPersonData>(
        people::PeopleSetupDataContainer::Instance().MainPersonSetupData));
    household->AddHousePerson(personId, true);
    Person* person = household->GetPerson(personId);
    const house::House* house =
        house::HousesContainer::Instance() ? house::HousesContainer::Instance()->CurrentHouse() : nullptr;
    const house::PeopleHousePointsContainer* points = house ? house->PeopleHousePointsContainer() : nullptr;
    // Without a current house or spawn points the person simply stays where the household created
    // them.
    if (person && points && !points->PeopleSpawnPoints.empty()) {
        // Not from the tenants' generator: where someone stands is no part of the family.
        const int at = platform::Random::Range(0, static_cast<int>(points->PeopleSpawnPoints.size()));
        person->PlaceOn(points->PeopleSpawnPoints[static_cast<std::size_t>(at)]);
    }
    return person;
}

}  // namespace

void RentTenantFamily::Build(int seed, Person* selected) {
    // A negative seed is accepted: the cast wraps it, so -1 becomes the largest 64-bit value, and
    // the same seed still gives the same sequence.
    platform::SeededRandom random(static_cast<std::uint64_t>(seed));
    // The upper age is exclusive, so the selected tenant is 18 to 79 years old.
    if (selected) MakeTenant(*selected, {18, 80}, seed, random, false);

    const int others = random.Next(0, 3);
    auto* household = people::HousePeopleContainer::Instance();
    // The others are gathered in a list of their own, so people are added and removed below
    // without walking the household's list at the same time.
    std::vector<Person*> people;
    if (household)
        for (Person* person : household->GetAllHousePeople())
            if (person && person != selected) people.push_back(person);
    // With 2 others drawn and one such person in the house, one more is brought in.
    while (static_cast<int>(people.size()) < others) {
        Person* person = BringInPerson();
        if (!person) break;
        people.push_back(person);
    }
    // The surplus leaves from the end of the list: with 1 drawn and three people listed, those at
    // indexes 1 and 2 go. When the list is short the loop does not run.
    for (std::size_t i = static_cast<std::size_t>(others); i < people.size(); ++i)
        if (household) household->RemoveHousePerson(household->GetPersonId(*people[i]));
    // Shrinks only. If bringing people in failed, the list is shorter than the number drawn, and a
    // plain resize would fill it with null pointers that the next loop dereferences.
    if (people.size() > static_cast<std::size_t>(others)) people.resize(static_cast<std::size_t>(others));

    for (Person* person : people) {
        const double kind = random.NextDouble();
        // Roughly a third each: a draw of 0.2 gives a child of 1 to 10, 0.5 an adult of 18 to 28,
        // and 0.8 one of 30 to 48.
        const AgeRange ages = kind < 0.33   ? AgeRange{1, 11}
                              : kind < 0.66 ? AgeRange{18, 29}
                                            : AgeRange{30, 49};
        MakeTenant(*person, ages, seed, random, true);
    }

    // Pets come last, so leaving here without a controller cannot alter the people already made.
    people::PetsController* pets = people::PetsController::Instance();
    if (!pets) return;
    pets->RemovePets();
    static constexpr std::array kPetKinds{core::PetType::Cat, core::PetType::Cat2, core::PetType::Dog,
                                          core::PetType::Dog2, core::PetType::Penguin};
    const int petCount = random.Next(0, 3);
    // Each pet draws its kind independently, so two of the same kind can appear.
    for (int i = 0; i < petCount; ++i)
        pets->CreatePet(
            kPetKinds[static_cast<std::size_t>(random.Next(0, static_cast<int>(kPetKinds.size())))], false);
}

}  // namespace hw::work
