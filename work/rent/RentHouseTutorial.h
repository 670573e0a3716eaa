#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/ui/LocalizedString.h"
#include "ui/views/UIToolTipView.h"

namespace hw::platform {
class Transform;
}
namespace hw::ui {
class PopupManager;
}  // namespace hw::ui

namespace hw::work {

class RentHouseView;

// The first visit of a let house, once per game ("RentHouseTutorialStage" 0, 1, 2): a tooltip and the
// reversed hand point at the rent HUD's furniture button, then at its way back, and the next press
// anywhere ends it.
class RentHouseTutorial : public platform::Component {
  public:
    static constexpr const char* kStageKey = "RentHouseTutorialStage";

    // Authored.
    platform::LocalizedString youCanEditHouseTooltip;
    platform::LocalizedString toGetBackTooltip;

    // Starts the first stage when nothing of the tutorial was seen yet.
    void TryActivate(RentHouseView& view, ui::UIToolTipView* tooltip, ui::PopupManager* popups);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void DoStage1();
    // Shared by every way the first stage ends.
    void EndStage1(bool hideTooltip = true);
    void DoStage2();
    void ShowStage2();
    // The tooltip until hidden, and the reversed hand.
    void ShowHint(const platform::LocalizedString& text, platform::Transform* tooltipPoint,
                  ui::UIToolTipView::DirectionType direction, platform::Transform* fingerPoint);
    void HideHints();

    platform::WeakRef<RentHouseView> view_;
    platform::WeakRef<ui::UIToolTipView> tooltip_;
    ui::PopupManager* popups_ = nullptr;
    platform::CompositeDisposable stage1Disposables_;
    platform::CompositeDisposable checkPopupDisposable_;
    bool checkClick_ = false;
};

}  // namespace hw::work
