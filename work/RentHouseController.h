#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/house/IRentVisit.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/ui/LocalizedString.h"
#include "ui/views/BaseView.h"
#include "work/rent/RentIncomeContainer.h"

namespace hw::core {
class MoneyController;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::ui {
class GameScreen;
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::work {

struct HouseRentSettings;
class RentHouseTutorial;
class RentHouseView;

// The rent visit: a look at a house the player has left, let to a made-up family, in which nothing the
// player does is kept. The rent HUD takes the place of the house's (except the HUD views named in
// keptHudViews); its exit goes back to the reached house. However the visit ends, the saved people are
// reloaded, so the tenants never reach the store. One per house scene.
class RentHouseController : public platform::Component, public core::IRentVisit {
  public:
    RentHouseController() {
        instance_ = platform::WeakRef<RentHouseController>(this);
        core::IRentVisit::Publish(this);
    }
    ~RentHouseController() override { core::IRentVisit::Withdraw(this); }

    // Authored: the HUD views that stay during a visit (the money counter, the settings button).
    std::vector<ui::ViewType> keptHudViews;
    // Started once the rent HUD is up; it runs once per game.
    RentHouseTutorial* rentHouseTutorial = nullptr;
    // Shown when collect is pressed before the house is full.
    platform::LocalizedString toolTipWaitLocalizedString;

    using Inject = platform::Deps<IRentIncomeContainer, ui::ScreenManager, ui::PopupManager,
                                  core::MoneyController, progression::TrophyRoadController>;
    void Construct(std::shared_ptr<IRentIncomeContainer> rentIncomeContainer,
                   std::shared_ptr<ui::ScreenManager> screens = nullptr,
                   std::shared_ptr<ui::PopupManager> popups = nullptr,
                   std::shared_ptr<core::MoneyController> money = nullptr,
                   std::shared_ptr<progression::TrophyRoadController> trophyRoad = nullptr);

    // Absent outside a house scene, which is then no rent visit.
    static RentHouseController* Instance() { return instance_.Get(); }

    // Decides whether this visit is a rent visit: the house shown is not the house the player reached.
    // In the house the player lives in, the rent timers of every left house run. Called once the
    // household is in.
    void Setup();
    bool IsRentActive() const override { return isRentActive_; }

    // Raised once per collect, wherever it happens, with the amount paid.
    platform::EngineEvent<std::int32_t>& OnCollectedRent() { return onCollectedRent_; }
    // A collect paid elsewhere (the locations popup): raises OnCollectedRent with its income.
    void CollectRent(const HouseRentSettings& houseRentSettings);

    // The run's tenant seed, drawn at the first visit; the same house shows the same family all run.
    static int SeedNumber() { return seedNumber_; }

  protected:
    void OnDestroy() override;

  private:
    void ActivateRentMode();
    void TakeOverHud(ui::GameScreen& screen, RentHouseView& view);
    void StartCollect(RentHouseView& view);
    void Collect();
    void ShowWaitTooltip();
    void RefreshHudVisibility();
    void RestoreHud();
    void ListenTaps();
    // A tapped tenant turns to the camera and plays the rent's click animation; a tapped ground button
    // of a room on sale goes to the room purchase. Nothing while a popup is open or over the HUD.
    void HandleTap(platform::Vector2 screenPoint);

    std::shared_ptr<IRentIncomeContainer> rentIncomeContainer_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    platform::EngineEvent<std::int32_t> onCollectedRent_;
    bool isRentActive_ = false;
    bool hudTakenOver_ = false;
    // The rent HUD's wanted state last applied: -1 none yet, 0 hidden, 1 shown.
    int hudShown_ = -1;
    std::vector<ui::ViewType> gameScreenIgnoreViews_;
    platform::WeakRef<ui::GameScreen> screen_;
    platform::WeakRef<RentHouseView> view_;
    RentIncomeController* rentIncome_ = nullptr;
    platform::CompositeDisposable disposables_;
    static inline platform::WeakRef<RentHouseController> instance_;
    static inline int seedNumber_ = -1;
};

}  // namespace hw::work
