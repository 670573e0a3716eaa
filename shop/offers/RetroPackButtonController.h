#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "shop/offers/IInitializableHudOffer.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::ui {
class GameScreen;
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::shop {

class RetroPackButtonView;
class RetroPackController;

// The retro pack's HUD button: offered for a window that opens the first time the button starts
// ("RetroPackButton_StartTime", once per installation), while the pack is available and not owned.
class RetroPackButtonController final : public IInitializableHudOffer, public platform::IDisposable {
  public:
    static constexpr const char* kStartTimeKey = "RetroPackButton_StartTime";

    using Inject =
        platform::Deps<ui::ScreenManager, ui::PopupManager, core::UIButtonManager, RetroPackController>;
    RetroPackButtonController(std::shared_ptr<ui::ScreenManager> screens,
                              std::shared_ptr<ui::PopupManager> popups,
                              std::shared_ptr<core::UIButtonManager> buttons,
                              std::shared_ptr<RetroPackController> retroPack);
    ~RetroPackButtonController() override;

    void Initialize() override;
    void Dispose() override;

  private:
    void InitializeTimer();
    void UpdateButton();
    void ShowButton();
    void HideButton();
    void HandleButtonClicked();

    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<RetroPackController> retroPack_;
    platform::WeakRef<ui::GameScreen> gameScreen_;
    platform::WeakRef<RetroPackButtonView> view_;
    platform::ReactiveProperty<bool> isTimerValid_{false};
    int shown_ = -1;  // -1 before the first decision
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::shop
