#pragma once

#include <functional>
#include <memory>
#include <string>

#include "people/person/PersonAnimationType.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Subscription.h"
#include "work/tasks/IWorkTaskRun.h"

namespace hw::people {
class Person;
class PersonWorkTaskAction;
}  // namespace hw::people
namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services

namespace hw::work {

class WorkRvController;
class WorkTaskTimerView;

// A task run in the house: the person walks to the work spot (or is put there when it cannot be reached)
// and works with the job's animation, while the timer floats two units above them; it hides while a popup
// is open or a scripted event plays. The skip button calls onSkip.
class HouseWorkTaskRun final : public IWorkTaskRun {
  public:
    static constexpr float kTimerHeight = 2;

    HouseWorkTaskRun(int personId, people::Person& person, people::PersonWorkTaskAction& spot,
                     people::PersonAnimationType animation, double duration, double remaining,
                     const std::string& icon, std::function<void()> onSkip);
    ~HouseWorkTaskRun() override;
    HouseWorkTaskRun(const HouseWorkTaskRun&) = delete;
    HouseWorkTaskRun& operator=(const HouseWorkTaskRun&) = delete;

    void Refresh(double duration, double remaining) override;
    void End() override;
    bool IsPersonWorking() const override;
    double SpotRemainDuration() const override;
    void GiveTimerFeedBack() override;
    // In video mode the timer's skip button looks by whether work videos may be shown today, whether a
    // video is at hand and whether the player holds a skip ticket, as each changes.
    void FollowVideoAvailability(std::shared_ptr<services::RewardVideoController> rewardVideo,
                                 std::shared_ptr<services::AdsSkipTicketsController> tickets,
                                 std::shared_ptr<WorkRvController> workRv);

  private:
    platform::WeakRef<people::Person> person_;
    platform::WeakRef<people::PersonWorkTaskAction> spot_;
    platform::WeakRef<WorkTaskTimerView> view_;
    // Shared with the skip buttons, which may outlive the run until the end of the frame.
    std::shared_ptr<std::function<void()>> onSkip_;
    platform::CompositeDisposable videoSubscriptions_;
};

}  // namespace hw::work
