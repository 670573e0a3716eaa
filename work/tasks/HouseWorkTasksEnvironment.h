/*
 * Declares the house scene's implementation of IWorkTasksEnvironment, which lets the work tasks
 * reach the person store, the household and the trophy road without holding them. The services
 * come in through the constructor and are kept as shared pointers, so they live at least as long
 * as this object. StartRun and OnPersonLeftHouse, which the interface lets an implementation leave
 * out, are overridden here as well.
 */
#pragma once

#include <memory>

#include "work/tasks/IWorkTasksEnvironment.h"

namespace hw::people {
// Forward declarations are enough for shared_ptr members, so users of this header do not pull in
// the people, trophy-road and video headers.
class AllPeopleDataContainer;
class HousePeopleContainer;
}  // namespace hw::people
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services
namespace hw::work {

class WorkJobOfferController;
class WorkRvController;

// The house scene's side of the work tasks: the person store and the household, the trophy-road features,
// the job-center offer, each house's work tuning, and what the timers' video buttons look by.
class HouseWorkTasksEnvironment final : public IWorkTasksEnvironment {
  public:
    HouseWorkTasksEnvironment(std::shared_ptr<people::AllPeopleDataContainer> people,
                              std::shared_ptr<people::HousePeopleContainer> household,
                              std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                              std::shared_ptr<WorkJobOfferController> jobOffer,
                              std::shared_ptr<services::RewardVideoController> rewardVideo,
                              std::shared_ptr<services::AdsSkipTicketsController> tickets,
                              std::shared_ptr<WorkRvController> workRv);

    // WorkTasksController changes the record through this pointer and then calls SavePerson with
    // the id alone, so the pointer must lead to the stored record, not to a copy.
    people::PersonWorkData* GetWorkData(int personId) override;
    void SavePerson(int personId) override;
    std::vector<int> HousePeopleIds() const override;
    bool IsPersonInHouse(int personId) const override;
    int PersonIdOf(const people::Person* person) const override;
    int CurrentHouseIndex() const override;
    const WorkTasksContainer* GetWorkTasksSettings(int houseIndex) const override;
    bool IsJobOfferPurchased() const override;
    bool IsQuizUnlocked() const override;
    bool IsWorkCareerUnlocked() const override;
    int QuizCount(int workType) const override;
    std::unique_ptr<IWorkTaskRun> StartRun(const WorkTaskRunSetup& setup) override;
    platform::Disposable OnPersonLeftHouse(std::function<void(int personId)> handler) override;

  private:
    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<people::HousePeopleContainer> household_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<WorkJobOfferController> jobOffer_;
    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    std::shared_ptr<services::AdsSkipTicketsController> tickets_;
    std::shared_ptr<WorkRvController> workRv_;
};

}  // namespace hw::work
