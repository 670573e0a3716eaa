#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/LocalizedString.h"
#include "ui/popups/BasePopup.h"
#include "work/tasks/WorkTaskTypes.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
class Tween;
}  // namespace hw::platform

namespace hw::ui {
class UIToolTipView;
}

namespace hw::work {

class IJobCenterOfferTake;
class WorkCharacterSelectionView;
class WorkJobOfferController;

// One task of the shown person: its text, what it is doing (or the time left) and the button that starts
// or claims it.
struct WorkTaskView {
    platform::GameObject* root = nullptr;
    platform::Text* titleLabel = nullptr;
    platform::Text* statusLabel = nullptr;
    platform::Button* actionButton = nullptr;
    platform::Text* actionLabel = nullptr;
    // Shown while the task runs: finishes it at once (hard currency or a video).
    platform::Button* skipButton = nullptr;
    // Shown with the claim of a done task while the job center is not owned: twice the pay for a video.
    platform::Button* claimWithRvButton = nullptr;
    platform::Text* claimWithRvLabel = nullptr;
    // Shown while the task runs: how much of it is done.
    platform::Slider* progressSlider = nullptr;
    // In place of the start button while the task waits for the job center: says why.
    platform::Button* lockedButton = nullptr;
    platform::Transform* lockedTooltipPoint = nullptr;
    // Where the row's hints point.
    platform::Transform* tooltipPoint = nullptr;
};

// The work popup: the shown person's name and career, then the quiz of the set once the trophy road has
// opened quizzes and a row per task of the set, or a notice when the person has no work or waits for the
// next set.
class WorkPopup : public ui::BasePopup {
  public:
    static constexpr float kLockedTabTooltipSeconds = 1.5f;

    // Authored.
    platform::Button* CloseButton = nullptr;
    // Shown for a person with a job: asks, then gives the job up.
    platform::Button* QuitJobButton = nullptr;
    // Shown for a person without a job: closes the popup and points at where jobs are found.
    platform::Button* FindWorkButton = nullptr;
    // A tab for what opens later: a press only says it is coming.
    platform::Button* LockedTabButton = nullptr;
    platform::Transform* lockedTabTooltipPoint = nullptr;
    platform::LocalizedString localizedComingSoonLabel{"UITable", "work_coming_soon"};
    platform::Text* personLabel = nullptr;
    platform::Text* personNameLabel = nullptr;
    // The shown person's job by its name, in the selected language.
    platform::Text* selectedPersonProfessionLabel = nullptr;
    // The career step of a person with a job: this status, the next, and the tasks claimed towards it.
    platform::GameObject* selectedPersonCareerProgressRoot = nullptr;
    platform::Text* selectedPersonCurrentLevelLabel = nullptr;
    platform::Text* selectedPersonNextLevelLabel = nullptr;
    platform::Slider* selectedPersonWorkStatusScoreSlider = nullptr;
    platform::Text* selectedPersonWorkStatusScoreLabel = nullptr;
    platform::Text* noticeLabel = nullptr;
    WorkTaskView quizView{};
    std::array<WorkTaskView, kTaskLevelCount> taskViews{};
    // The rows' hints, drawn over the popup.
    ui::UIToolTipView* TooltipRoot = nullptr;
    // The person tabs: made from the template under the root, one per person, kept for later openings.
    platform::RectTransform* characterSelectionRoot = nullptr;
    std::function<WorkCharacterSelectionView*(platform::RectTransform& root)>
        workCharacterSelectionViewTemplate;
    // The job center's offer block: shown while the offer is not owned; its button takes the offer.
    platform::GameObject* premiumJobOfferRoot = nullptr;
    platform::Button* premiumJobOfferButton = nullptr;
    platform::GameObject* premiumJobOfferEffect = nullptr;
    std::vector<platform::Image*> premiumJobOfferGraphics;

    // Where the block reads whether the offer is owned, and how its button takes it.
    void SetJobOffer(std::shared_ptr<WorkJobOfferController> jobOffer,
                     std::shared_ptr<IJobCenterOfferTake> take);

    // With more than one id the active person is swapped to the front (the caller's list changes); then a
    // tab per person in that order, the first drawn as the first, and the active one selected. A tab's
    // press selects it and calls onPersonSelected.
    void CreatePeopleSelectors(std::vector<int>& peopleIds, int activePersonId,
                               std::function<void(int)> onPersonSelected,
                               const std::function<std::string(int)>& personName);
    void SelectPerson(int personId);
    // The badge of the person's tab; a person without a tab is not badged.
    void SetupPersonButtonNotifications(int personId, int count);
    // Lays the tab row out now.
    void RebuildSelectors();
    // The tooltip point of the tab in the second place; null with fewer than two tabs shown.
    platform::Transform* NextPersonButtonPoint() const;
    WorkCharacterSelectionView* FindSelector(int personId) const;
    // The coming-soon text over the locked tab, pointing down at it, for a while.
    void ShowLockedTabTooltip(ui::UIToolTipView& toolTip);
    // The offer button's press: the offer is taken once the press's feedback has played, and the block
    // goes when the take went through.
    void PurchaseOffer();
    // Draws the eye to the offer button (the locked task's press).
    void ShowLockedJobOffer();

    // Also shows the offer block, or hides it while the offer is owned.
    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void OnDestroy() override;

  private:
    void SetupJobOfferBlock();

    std::shared_ptr<WorkJobOfferController> jobOffer_;
    std::shared_ptr<IJobCenterOfferTake> jobOfferTake_;
    std::shared_ptr<platform::Tween> offerPunch_;
    std::map<int, WorkCharacterSelectionView*> idsToSelectViews_;
};

}  // namespace hw::work
