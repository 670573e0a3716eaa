#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {
class ScreenManager;
}

namespace hw::work {

class WorkPopup;

// The work popup's two pointing-hand hints: once per installation the hand shows the second person's tab
// (until the next press anywhere), and after "find work" it shows the event button, where jobs are found.
class WorkTutorialPresenter {
  public:
    static constexpr const char* kChangePersonTutorialCompleteKey = "WorkPopupChangePersonTutorialComplete";
    static constexpr double kFindWorkHintSeconds = 5;

    using Inject = platform::Deps<ui::ScreenManager>;

    explicit WorkTutorialPresenter(std::shared_ptr<ui::ScreenManager> screenManager);
    ~WorkTutorialPresenter();
    WorkTutorialPresenter(const WorkTutorialPresenter&) = delete;
    WorkTutorialPresenter& operator=(const WorkTutorialPresenter&) = delete;

    void Initialize(WorkPopup* workPopup);
    void SetChangePersonTutorialActivity(bool canShowChangePersonTutorial) {
        canShowChangePersonTutorial_ = canShowChangePersonTutorial;
    }
    // Points at the second tab, if allowed and not shown before; without a second tab it stays pending.
    void ActivateChangePersonTutorial();
    // From the next frame, unless a popup is open or a scripted event plays by then.
    void SetupFingerOnGoButton();
    void Dispose();

  private:
    static bool IsChangePersonTutorialComplete();

    std::shared_ptr<ui::ScreenManager> screenManager_;
    WorkPopup* workPopup_ = nullptr;
    bool canShowChangePersonTutorial_ = true;
    platform::Disposable changePersonDisposable_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::work
