#include "life/interaction/SelectInteractivePersonController.h"

#include "people/HousePeopleContainer.h"
#include "people/Person.h"
#include "people/PersonAnimationController.h"
#include "people/PersonAnimationType.h"
#include "people/PersonModel.h"
#include "people/PersonModelController.h"
#include "platform/runtime/Random.h"

namespace hw::life {

using people::Person;
using people::PersonAnimationType;

namespace {

constexpr float kSelectFade = 0.25f;

void SetOutline(Person& person, bool enabled) {
    auto* model = person.GetPersonController<people::PersonModelController>();
    if (model && model->Model()) model->Model()->ChangeOutlineActivity(enabled);
}

}  // namespace

SelectInteractivePersonController::~SelectInteractivePersonController() {
    if (instance_ == this) instance_ = nullptr;
}

void SelectInteractivePersonController::Awake() {
    instance_ = this;
}

void SelectInteractivePersonController::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void SelectInteractivePersonController::Setup() {
    instance_ = this;
    isActive_ = true;
}

void SelectInteractivePersonController::SetRandomPersonActive() {
    auto* household = people::HousePeopleContainer::Instance();
    if (!household) return;
    std::vector<Person*> people = household->GetAllHousePeople();
    if (people.empty()) return;
    SetPersonActive(
        people[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(people.size())))]);
}

void SelectInteractivePersonController::SetPersonActive(Person* person) {
    if (!person) return;
    if (Person* former = activePerson_.Get(); former && former != person) SetOutline(*former, false);
    activePerson_ = platform::WeakRef<Person>(person);
    SetOutline(*person, true);
    if (!IsPersonBusy(person)) {
        if (auto* animation = person->GetPersonController<people::PersonAnimationController>()) {
            const auto* happy = animation->GetAnimationInfo(PersonAnimationType::Happy_01);
            const bool playing = happy && animation->IsPlayingClip(happy->clip);
            if (!playing) {
                animation->PlayAnimation(PersonAnimationType::Happy_01, kSelectFade, [animation] {
                    animation->PlayAnimation(PersonAnimationType::Idle, kSelectFade);
                });
            }
        }
    }
    onSelectPerson_.Invoke();
}

bool SelectInteractivePersonController::IsPersonBusy(const Person* /*person*/) const {
    return false;
}

bool SelectInteractivePersonController::IsInteractiveObjectBusy(
    const house::InteractiveObject* /*interactiveObject*/) const {
    return false;
}

}  // namespace hw::life
