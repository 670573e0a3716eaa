#pragma once

#include <functional>
#include <memory>
#include <string>

#include "people/household/PersonAgeInfoContainer.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subscription.h"

namespace hw::events {
struct HouseRewardData;
struct QuizData;
}  // namespace hw::events
namespace hw::life {
class SelectInteractivePersonController;
}
namespace hw::people {
class HousePeopleContainer;
struct PersonWorkData;
}  // namespace hw::people
namespace hw::platform {
class Button;
class Transform;
}  // namespace hw::platform
namespace hw::ui {
class PopupManager;
}  // namespace hw::ui

namespace hw::work {

class IJobCenterOfferTake;
class WorkJobOfferController;
class WorkPeopleSelectorPresenter;
class WorkTutorialPresenter;
class WorkPopup;
class WorkRvController;
class WorkTasksController;
struct WorkTaskProcessData;

// Opens the work popup for the controlled person, with a tab per person of working age, and binds its
// rows: a task ready to take starts on a tap, a done one is claimed. While the job center is not owned the
// popup offers it, and the rows follow its take at once. Set up in the house the player lives in.
class WorkPopupController {
  public:
    using Inject =
        platform::Deps<ui::PopupManager, WorkTasksController, life::SelectInteractivePersonController,
                       people::HousePeopleContainer, WorkRvController, WorkPeopleSelectorPresenter,
                       WorkTutorialPresenter, WorkJobOfferController, IJobCenterOfferTake>;

    WorkPopupController(std::shared_ptr<ui::PopupManager> popupManager,
                        std::shared_ptr<WorkTasksController> workTasks,
                        std::shared_ptr<life::SelectInteractivePersonController> personSelection,
                        std::shared_ptr<people::HousePeopleContainer> household,
                        std::shared_ptr<WorkRvController> workRv,
                        std::shared_ptr<WorkPeopleSelectorPresenter> peopleSelector,
                        std::shared_ptr<WorkTutorialPresenter> tutorial,
                        std::shared_ptr<WorkJobOfferController> jobOffer,
                        std::shared_ptr<IJobCenterOfferTake> jobOfferTake);

    // Scene values: who gets a tab, and the string-table entries of the quit-job question.
    people::AgeRestrictionInfo ageRestrictionInfo{"Adult", "Adult"};
    std::string headerString = "work_quit_header";
    std::string infoString = "work_quit_info";
    std::string acceptString = "work_quit_accept";
    std::string refuseString = "work_quit_refuse";
    std::string premiumOfferTooltipString = "work_premium_offer_tooltip";
    ~WorkPopupController();
    WorkPopupController(const WorkPopupController&) = delete;
    WorkPopupController& operator=(const WorkPopupController&) = delete;

    void Setup();
    void Dispose();
    // Opens the popup for the controlled person (the first of working age when the controlled one is not),
    // or for the first person after them with a task ready to claim; hideCallback runs once it has closed,
    // or at once when nobody of the house is of working age.
    void Show(std::function<void()> hideCallback = nullptr);
    // Shows the person's set again: the rows, their timers and buttons.
    void UpdateViews();
    // A tab's press: that person's header and rows.
    void OnPersonSelected(int personId);
    int LatestSelectedPersonId() const { return latestSelectedPersonId_; }
    // The work-career tutorial allows or holds back the change-person hint.
    void ChangePersonTutorialActivity(bool canShowChangePersonTutorial);
    // The change-person hint now, if allowed and not shown before.
    void ActivateChangePersonTutorial();
    // The timer-skip popup over the person's running task (hard currency, or a video within the day's cap).
    void OpenTimerSkip(int personId, int taskId);

  private:
    void SetupPersonTasksInfo(int personId);
    // The header's career bar: shown for a person with a job.
    void UpdateCareer(const people::PersonWorkData* work);
    // Asks, and on yes the person gives the job up and shows the no-work notice.
    void QuitJob(int personId);
    // Jobs are found at the events: the popup closes, and a hand points at the event button.
    void OnFindWorkPressed();
    void OnTaskPressed(int row);
    // A running task finished at once through the timer-skip popup.
    void OnSkipPressed(int row);
    void Close();
    // The quiz row: shown while the set's quiz waits to be played (the trophy road has opened quizzes).
    void UpdateQuizView(const WorkTaskProcessData* record);
    // The shown person may start a task or the quiz now.
    bool IsPersonAvailable() const;
    void OnQuizPressed();
    void AskQuizQuestion(const events::QuizData& quiz, int index);
    // Pays the current house's rewards of as many questions as were answered right.
    void EndQuiz(int rightAnswers);
    void OnClaimWithVideoPressed(int row);
    // The locked task of the job center: why it does not start.
    void OnLockedPressed(int row);
    // The tab of what opens later: its press says it is coming.
    void OnLockedTabPressed();
    // A start pressed while the person is busy or already working: nothing starts, and the row says why.
    void ShowBusy(platform::Button& button, platform::Transform* point);
    // The popup's tooltip at a row, pointing down.
    void ShowRowTooltip(const std::string& text, platform::Transform* point, float seconds);
    static const events::HouseRewardData& QuizRewards();

    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<WorkTasksController> workTasks_;
    std::shared_ptr<life::SelectInteractivePersonController> personSelection_;
    std::shared_ptr<people::HousePeopleContainer> household_;
    std::shared_ptr<WorkRvController> workRv_;
    std::shared_ptr<WorkPeopleSelectorPresenter> peopleSelector_;
    std::shared_ptr<WorkTutorialPresenter> tutorial_;
    std::shared_ptr<WorkJobOfferController> jobOffer_;
    std::shared_ptr<IJobCenterOfferTake> jobOfferTake_;
    WorkPopup* popup_ = nullptr;
    // While the popup is open: the offer taken rebuilds the rows.
    platform::Subscription jobOfferPurchased_;
    int latestSelectedPersonId_ = -1;
    bool quizPlaying_ = false;
    platform::CompositeDisposable disposables_;
    platform::Disposable openTimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::work
