#pragma once

#include "platform/engine/EngineEvent.h"
#include "ui/popups/SceneCoveringPopup.h"

namespace hw::core {
class ICurrencySetupInPopup;
}
namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace hw::platform
namespace hw::ui {
class Showable;
}

namespace hw::progression {

class PointsViewRecycledController;
class TrophyRoadPointView;

// The trophy-road popup (302): the points of every house in a scrolled list beside a score slider
// whose fill reaches the player's score. The house behind it is not drawn while it is up, and the HUD's
// currency bar is carried into it, so a claim's money lands on a counter the player sees.
class TrophyRoadPopup : public ui::SceneCoveringPopup {
  public:
    // Authored.
    platform::RectTransform* BackgroundSlider = nullptr;
    platform::RectTransform* FillSlider = nullptr;
    platform::RectTransform* HundleSlider = nullptr;
    platform::Text* CurrentScoreLabel = nullptr;
    platform::GameObject* inputBlocker = nullptr;  // over the popup, up while the progress runs
    platform::GameObject* Scrollbar = nullptr;
    platform::ScrollRect* scrollRect = nullptr;
    platform::RectTransform* content = nullptr;
    platform::RectTransform* ScrollRectTransform = nullptr;
    float SliderSpaceSize = 416;
    float MilestoneSize = 416;
    platform::Button* OpenInfoButton = nullptr;
    platform::Button* CloseInfoButton = nullptr;
    ui::Showable* InfoPopupShowable = nullptr;  // the info panel about the road
    platform::Button* CloseButton = nullptr;
    platform::GameObject* FtueTooltip = nullptr;
    PointsViewRecycledController* pointsViewRecycledController = nullptr;
    core::ICurrencySetupInPopup* currencySetupInPopup = nullptr;  // may be empty

    platform::EngineEvent<>& OnProgressRefreshCompleteEvent() { return onProgressRefreshComplete_; }
    void NotifyProgressRefreshComplete() { onProgressRefreshComplete_.Invoke(); }
    // Raised each time the popup is shown.
    platform::EngineEvent<>& OnOpenEvent() { return onOpen_; }
    // The live view of the highest reached point, or nullptr.
    TrophyRoadPointView* CurrentPointView() const;
    void SetCloseButtonActivity(bool active);
    void SetInputBlocked(bool blocked);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    // Every close goes through here (the close button, the popup service, a house change), so the bar
    // never leaves with the popup.
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  private:
    platform::EngineEvent<> onProgressRefreshComplete_;
    platform::EngineEvent<> onOpen_;
};

}  // namespace hw::progression
