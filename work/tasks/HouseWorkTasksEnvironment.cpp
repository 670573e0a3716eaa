/*
 * Connects the work tasks to the people, houses and progression of the running game. Callers ask
 * by person id or house index, and the answers come from the injected controllers or from the
 * settings singletons. An injected controller may be null, in which case a query gives a neutral
 * answer such as false, an empty list, -1 or nullptr. StartRun joins a person of the household to
 * a free spot in the current house and gives the caller a run to own. Changes made through
 * GetWorkData stay in memory until SavePerson is called for the same id.
 */
#include "work/tasks/HouseWorkTasksEnvironment.h"

#include "core/economy/HardCurrencySettings.h"
#include "core/house/HouseIndexContainer.h"
#include "events/quiz/QuizSettings.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/settings/SettingsContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "progression/TrophyRoadController.h"
#include "work/WorkJobOfferController.h"
#include "work/tasks/HouseWorkActionsContainer.h"
#include "work/tasks/HouseWorkTaskRun.h"
#include "work/tasks/WorkStatusSettings.h"
#include "work/tasks/WorkTasksContainer.h"

namespace hw::work {

HouseWorkTasksEnvironment::HouseWorkTasksEnvironment(
    std::shared_ptr<people::AllPeopleDataContainer> people,
    std::shared_ptr<people::HousePeopleContainer> household,
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<WorkJobOfferController> jobOffer,
    std::shared_ptr<services::RewardVideoController> rewardVideo,
    std::shared_ptr<services::AdsSkipTicketsController> tickets, std::shared_ptr<WorkRvController> workRv)
    : people_(std::move(people)),
      household_(std::move(household)),
      trophyRoad_(std::move(trophyRoad)),
      jobOffer_(std::move(jobOffer)),
      rewardVideo_(std::move(rewardVideo)),
      tickets_(std::move(tickets)),
      workRv_(std::move(workRv)) {}

people::PersonWorkData* HouseWorkTasksEnvironment::GetWorkData(int personId) {
    if (!people_ || !people_->HasPersonId(personId)) return nullptr;
    auto container = people_->GetPersonDataContainer(personId);
    if (!container || !container->AllPersonData()) return nullptr;
    // A reference to the record's own pointer, so work data created on first use is stored in the
    // record and found again by the next call.
    auto& work = container->AllPersonData()->personWorkData;
    if (!work) work = std::make_shared<people::PersonWorkData>();
    // The record keeps ownership; the caller gets a plain pointer that is valid only while the
    // record holds this work data.
    return work.get();
}

void HouseWorkTasksEnvironment::SavePerson(int personId) {
    // An id the store does not know is skipped, so saving creates no record for it.
    if (!people_ || !people_->HasPersonId(personId)) return;
    if (auto container = people_->GetPersonDataContainer(personId))
        people_->SavePersonData(personId, container->AllPersonData());
}

std::vector<int> HouseWorkTasksEnvironment::HousePeopleIds() const {
    return household_ ? household_->GetAllHousePeopleIds() : std::vector<int>{};
}

bool HouseWorkTasksEnvironment::IsPersonInHouse(int personId) const {
    return household_ && household_->IsPersonInHouse(personId);
}

// Compares the household's people by address and gives -1 for null or for someone who is not one
// of them.
int HouseWorkTasksEnvironment::PersonIdOf(const people::Person* person) const {
    if (!household_ || person == nullptr) return -1;
    for (int id : household_->GetAllHousePeopleIds())
        if (household_->GetPerson(id) == person) return id;
    return -1;
}

int HouseWorkTasksEnvironment::CurrentHouseIndex() const {
    return core::HouseIndexContainer::Instance().HouseIndex();
}

// Gives nullptr both for a house without settings and for settings with no task container
// assigned, so callers must check the result.
const WorkTasksContainer* HouseWorkTasksEnvironment::GetWorkTasksSettings(int houseIndex) const {
    const house::HouseSettings* settings = house::SettingsContainer::Instance().GetSettings(houseIndex);
    return settings ? settings->workTasksContainer.Get() : nullptr;
}

bool HouseWorkTasksEnvironment::IsJobOfferPurchased() const {
    return jobOffer_ && jobOffer_->IsPurchased().Value();
}

// Without the trophy road the feature counts as locked.
bool HouseWorkTasksEnvironment::IsQuizUnlocked() const {
    return trophyRoad_ && trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Quiz);
}

bool HouseWorkTasksEnvironment::IsWorkCareerUnlocked() const {
    return trophyRoad_ && trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::WorkCareer);
}

// The job arrives as a plain number and is cast to the enum; one without a question group has 0
// quizzes.
int HouseWorkTasksEnvironment::QuizCount(int workType) const {
    const events::QuizQuestionsGroupContainer* group =
        events::QuizSettings::Instance().GetQuizGroupContainer(static_cast<core::WorkType>(workType));
    return group ? static_cast<int>(group->quizDatas.size()) : 0;
}

// Returns nullptr with a warning when the person or a spot is missing, and the checks come before
// the run is built, so a refused start leaves the person's current action untouched.
std::unique_ptr<IWorkTaskRun> HouseWorkTasksEnvironment::StartRun(const WorkTaskRunSetup& setup) {
    people::Person* person = household_ ? household_->GetPerson(setup.personId) : nullptr;
    if (person == nullptr) {
        platform::Log::Warning("no person");
        return nullptr;
    }
    const house::HousesContainer* houses = house::HousesContainer::Instance();
    // Spots come from the house currently loaded, so a run cannot start while there is none.
    const house::House* house = houses ? houses->CurrentHouse() : nullptr;
    const HouseWorkActionsContainer* spots = house ? house->HouseWorkActionsContainer() : nullptr;
    // A job with no entry also logs its own warning inside GetWorkAction, so that case leaves two
    // messages.
    people::PersonWorkTaskAction* spot = spots ? spots->GetWorkAction(person, setup.workType) : nullptr;
    if (spot == nullptr) {
        platform::Log::Warning("No work Action");
        return nullptr;
    }
    auto run = std::make_unique<HouseWorkTaskRun>(
        setup.personId, *person, *spot, static_cast<people::PersonAnimationType>(setup.animation),
        setup.duration, setup.remaining, WorkStatusSettings::Instance().GetWorkTypeIcon(setup.workType),
        setup.onSkip);
    // The same flag chose the timer's skip button mode in the run's constructor. With hard
    // currency on, the video state is not needed and nothing is subscribed.
    if (!core::HardCurrencySettings::Instance().IsFeatureEnabled)
        run->FollowVideoAvailability(rewardVideo_, tickets_, workRv_);
    return run;
}

// The returned Disposable ends the subscription, so the caller has to keep it for as long as it
// wants the calls. Without a household it is empty and the handler is not called.
platform::Disposable HouseWorkTasksEnvironment::OnPersonLeftHouse(std::function<void(int personId)> handler) {
    if (!household_) return {};
    people::HousePeopleContainer* household = household_.get();
    // The plain pointer is enough here because the handler is kept by the household's own event.
    // The id is looked up while the event is being raised, so the household must still know the
    // person at that moment.
    const auto id = household->OnRemovePersonFromHouse().Add([household, handler](people::Person* person) {
        if (person != nullptr && handler) handler(household->GetPersonId(*person));
    });
    // The household is a component of the scene and may go first.
    return platform::Disposable([ref = platform::WeakRef<people::HousePeopleContainer>(household), id] {
        if (people::HousePeopleContainer* alive = ref.Get()) alive->OnRemovePersonFromHouse().Remove(id);
    });
}

}  // namespace hw::work
