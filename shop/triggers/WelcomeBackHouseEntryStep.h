#pragma once

#include <memory>

#include "life/hudflow/IHouseEntryStep.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::shop {

struct WelcomeBackConfig;
class WelcomeBackPopup;

// The last step of the house entry: after a long enough absence, the welcome-back popup with the rewards
// of the longest tier reached, once per run of the game. The moment the game was last left is stored in
// "WelcomeBack_LastLoginTime" (the packed UTC instant, saved at once) at every pause and at quit, and when
// the popup shows; a missing or unreadable one, or one later than now, is stored afresh and greets no one.
class WelcomeBackHouseEntryStep final : public life::IHouseEntryStep, public platform::IDisposable {
  public:
    static constexpr const char* kLastLoginKey = "WelcomeBack_LastLoginTime";

    using Inject = platform::Deps<WelcomeBackConfig, ui::PopupManager, ui::ScreenManager>;
    WelcomeBackHouseEntryStep(std::shared_ptr<const WelcomeBackConfig> config,
                              std::shared_ptr<ui::PopupManager> popupManager,
                              std::shared_ptr<ui::ScreenManager> screenManager);
    ~WelcomeBackHouseEntryStep() override;
    WelcomeBackHouseEntryStep(const WelcomeBackHouseEntryStep&) = delete;
    WelcomeBackHouseEntryStep& operator=(const WelcomeBackHouseEntryStep&) = delete;

    bool CanRun() const override { return canRun_; }
    void Run(std::function<void()> onComplete) override;
    void Dispose() override;

    // Stores the game clock's now under the key and saves the store.
    static void StoreCurrentTime();
    // A new run of the game, for tests that boot it more than once in one process.
    static void ResetShownThisRunForTests() { s_wasShownThisSession = false; }

  private:
    static inline bool s_wasShownThisSession = false;
    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<ui::ScreenManager> screenManager_;
    WelcomeBackPopup* popup_ = nullptr;
    bool canRun_ = false;
    platform::EngineEvent<bool>::Id pauseId_{};
    platform::EngineEvent<>::Id quitId_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::shop
