/*
 * Restarts play with a new family in stages that hand over by callback. Run picks a person, hides
 * them and starts the event; the end of the event leads to OnEventEnded, which shows them again
 * and resets their relationship; Finish then clears the restart flag, selects them and plays a
 * greeting, after which the flow goes on. Between stages only the person's id is carried, and the
 * person is looked up afresh each time. A shared alive token stops callbacks that arrive after
 * disposal.
 */
#include "life/hudflow/LoseRestartEntryStep.h"

#include <utility>

#include "core/hud/IHudVisibility.h"
#include "events/ActionCategoryType.h"
#include "events/GraphsActionSystemController.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/settings/PeopleHousePointsContainer.h"
#include "life/hudflow/MainPersonFactory.h"
#include "life/hudflow/ResetGameplayFlags.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/ResetGameplayController.h"
#include "people/person/Person.h"
#include "people/person/PersonAgingController.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonAnimationType.h"
#include "people/person/PersonLiveActionController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonRelationshipData.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::life {

using people::Person;

namespace {

constexpr float kYesFade = 0.25f;

// The event system's pick-and-play, once the scripted-event controller offers it.
template <class Controller>
void SelectGraphAndPlay(Controller& controller) {
    // The choice is made at compile time. It has to sit in a template, because only there is the
    // branch that does not fit the controller's type left uncompiled.
    if constexpr (requires { controller.SelectGraphAndPlay(); }) {
        (void)controller.SelectGraphAndPlay();
    } else {
        platform::Log::Warning("[LoseRestartEntryStep] The event system cannot play events yet.");
    }
}

// Null when there is no household container, and callers also handle a person it does not find.
Person* HousePerson(int personId) {
    auto* household = people::HousePeopleContainer::Instance();
    return household ? household->GetPerson(personId) : nullptr;
}

}  // namespace

LoseRestartEntryStep::LoseRestartEntryStep(std::shared_ptr<people::ResetGameplayController> resetGameplay,
                                           std::shared_ptr<people::AllPeopleDataContainer> people,
                                           std::shared_ptr<events::GraphsActionSystemController> graphs,
                                           std::shared_ptr<ui::ScreenManager> screenManager)
    : resetGameplay_(std::move(resetGameplay)),
      people_(std::move(people)),
      graphs_(std::move(graphs)),
      screenManager_(std::move(screenManager)) {}

LoseRestartEntryStep::~LoseRestartEntryStep() {
    Dispose();
}

// The flag stays set until Finish, so a visit that ends during the event still finds the restart
// pending.
bool LoseRestartEntryStep::CanRun() const {
    return resetGameplay_ && ResetGameplayFlags::IsRestartGameplay(*resetGameplay_);
}

// An existing household wins: with ids 7 and 9 the answer is 7 and nobody is created. Only an
// empty or absent household leads to a new person, and -1 means there is no person store to create
// one in.
int LoseRestartEntryStep::ChoosePersonId() {
    auto* household = people::HousePeopleContainer::Instance();
    if (household) {
        std::vector<int> ids = household->GetAllHousePeopleIds();
        if (!ids.empty()) return ids.front();
    }
    if (!people_) return -1;
    const int personId = CreateMainPerson(*people_);
    if (household) household->AddHousePerson(personId, false);
    return personId;
}

void LoseRestartEntryStep::Run(std::function<void()> onComplete) {
    // Kept as a member because completion comes stages later, from the greeting's callback.
    onComplete_ = std::move(onComplete);
    const int personId = ChoosePersonId();

    if (Person* person = HousePerson(personId)) {
        // The current live action is stopped while the person is still active, before they are
        // hidden for the event.
        if (auto* life = person->GetPersonController<people::PersonLiveActionController>())
            life->StopCurrentLiveAction();
        person->gameObject().SetActive(false);
        house::House* house =
            house::HousesContainer::Instance() ? house::HousesContainer::Instance()->CurrentHouse() : nullptr;
        house::PeopleHousePointsContainer* points = house ? house->PeopleHousePointsContainer() : nullptr;
        // Without a house, its points or a spawn point the person keeps their present position and
        // rotation.
        if (points && points->NewPersonSpawnPoint) {
            person->transform().SetPosition(points->NewPersonSpawnPoint->position());
            person->transform().SetRotation(points->NewPersonSpawnPoint->rotation());
        }
        if (auto* camera = ui::CameraController::Instance()) {
            if (auto* follow = camera->FollowCameraHandler()) follow->FollowTarget(person->transform(), true);
        }
    }

    // The start-of-game event plays again for the new family.
    if (auto* registry = events::CategoryGroupRegistry::Instance()) {
        // The group is prepared before the pick below, so that the pick works on its state after
        // the lose.
        if (auto group = registry->Get(events::ActionCategoryType::StartGame)) group->SetupLose();
    }
    if (graphs_) SelectGraphAndPlay(*graphs_);
    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->HideMoney(true);

    // The person comes back once the start-of-game event is over (at once when none started).
    if (!graphs_) {
        // With no controller there is no event to wait for, so the closing stages run within Run
        // itself.
        OnEventEnded(personId);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // Makes the ending run once. If the callback fires while Subscribe is still running,
    // graphSubscription_ is not assigned yet and disposing it cannot end this subscription; the
    // flag then turns away later notifications.
    auto handled = std::make_shared<bool>(false);
    // Subscribed after the event was asked to play: a running event reports true, which is
    // ignored, and the false that follows marks its end.
    graphSubscription_ = graphs_->IsGraphActive().Subscribe([this, alive, handled, personId](bool isActive) {
        auto token = alive.lock();
        if (isActive || *handled || !token || !*token) return;
        *handled = true;
        // Released after this notification returns, not from inside it.
        OnEventEnded(personId);
    });
}

void LoseRestartEntryStep::OnEventEnded(int personId) {
    graphSubscription_.Dispose();
    // Looked up again by id, since a pointer taken in Run might not outlive the event.
    if (Person* person = HousePerson(personId)) {
        person->gameObject().SetActive(true);
        if (auto* aging = person->GetPersonController<people::PersonAgingController>())
            aging->TryRefreshAgeModel();
        if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
            animation->SetupGender();
    }
    // The relationship is changed in the stored record and saved at once; a person without a
    // record or without relationship data is left as they are.
    if (people_ && people_->HasPersonId(personId)) {
        if (auto container = people_->GetPersonDataContainer(personId)) {
            std::shared_ptr<people::AllPersonData> record = container->AllPersonData();
            if (record && record->personRealtionshipData) {
                record->personRealtionshipData->relationshipType = core::RelationshipType::LookingForPartner;
                people_->SavePersonData(personId, record);
            }
        }
    }
    Finish(personId);
}

void LoseRestartEntryStep::Finish(int personId) {
    // Cleared only now that the event is over, so the next entry does not restart again.
    if (resetGameplay_) ResetGameplayFlags::ClearRestartGameplay(*resetGameplay_);
    auto* selection = SelectInteractivePersonController::Instance();
    Person* person = HousePerson(personId);
    if (selection && person) selection->SetPersonActive(person);
    // Selection activity is off while the greeting plays; complete turns it back on.
    if (selection) selection->SetActivity(false);

    std::weak_ptr<bool> alive = alive_;
    auto complete = [this, alive, personId] {
        // The token is expired once the step is destroyed and false once it is disposed; in both
        // cases this must return before touching the step.
        auto token = alive.lock();
        if (!token || !*token) return;
        if (auto* selection = SelectInteractivePersonController::Instance()) selection->SetActivity(true);
        // The new first person goes about the house on their own from here.
        if (Person* shown = HousePerson(personId))
            if (auto* life = shown->GetPersonController<people::PersonLiveActionController>())
                life->SimulateHouseActions();
        // The callback is taken out of the member before it is called, so a second call of
        // complete finds nothing to run and the flow advances once.
        if (auto onComplete = std::exchange(onComplete_, nullptr)) onComplete();
    };
    auto* animation = person ? person->GetPersonController<people::PersonAnimationController>() : nullptr;
    // With no person or no animation controller nothing would call back, so completion happens
    // directly.
    if (!animation) {
        complete();
        return;
    }
    animation->PlayAnimation(people::PersonAnimationType::Yes, kYesFade, complete);
}

// The token goes false first, so a greeting still playing ends without continuing the flow. The
// stored completion is then not called.
void LoseRestartEntryStep::Dispose() {
    *alive_ = false;
    graphSubscription_.Dispose();
}

}  // namespace hw::life
