#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::people {
class HousePeopleContainer;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class AnalyticsController;
}
namespace hw::ui {
class ScreenManager;
}

namespace hw::work {

class WorkButtonView;
class WorkJobOfferController;
class WorkPopupController;
class WorkTasksController;

// Binds the HUD's work button: locked until the trophy road opens work, the badge of waiting tasks, and
// the look that sums up the household's work, first that applies: nobody has a job, money to claim,
// everybody waiting for new tasks, everybody busy, money to earn, a task in progress. A tap opens the work
// popup, or with nobody working points at the event button, where jobs are found.
class WorkButtonViewController {
  public:
    static constexpr double kGoHintSeconds = 3;

    using Inject = platform::Deps<WorkTasksController, WorkPopupController, ui::ScreenManager,
                                  progression::TrophyRoadController, people::HousePeopleContainer,
                                  WorkJobOfferController, services::AnalyticsController>;

    WorkButtonViewController(std::shared_ptr<WorkTasksController> workTasks,
                             std::shared_ptr<WorkPopupController> popup,
                             std::shared_ptr<ui::ScreenManager> screenManager,
                             std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                             std::shared_ptr<people::HousePeopleContainer> household,
                             std::shared_ptr<WorkJobOfferController> jobOffer,
                             std::shared_ptr<services::AnalyticsController> analytics);
    ~WorkButtonViewController();
    WorkButtonViewController(const WorkButtonViewController&) = delete;
    WorkButtonViewController& operator=(const WorkButtonViewController&) = delete;

    void Setup();
    void Dispose();
    // Picks the look again from the household's tasks.
    void UpdateView();

  private:
    bool AnyoneHasWork() const;
    void OnClick();
    // The house camera holds still while the work popup is open.
    static void SetFreeCameraActive(bool active);
    void ShowGoButtonHint();
    void EndGoButtonHint();
    // Shows the wait, or the progress, of the one person's task every second, first after `delay`.
    void FollowWait(int personId);
    void FollowRun(int personId, double total);

    std::shared_ptr<WorkTasksController> workTasks_;
    std::shared_ptr<WorkPopupController> popup_;
    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<people::HousePeopleContainer> household_;
    std::shared_ptr<WorkJobOfferController> jobOffer_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    WorkButtonView* view_ = nullptr;
    platform::CompositeDisposable setup_;
    platform::Disposable timer_;  // the second-by-second display of the current look
    platform::Disposable retry_;
    platform::CompositeDisposable hint_;
    bool updating_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::work
