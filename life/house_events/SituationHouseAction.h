#pragma once

#include <memory>
#include <string>
#include <vector>

#include "life/house_events/IHouseAction.h"
#include "life/house_events/ShuffledPass.h"
#include "life/house_events/SituationsSettings.h"
#include "life/interaction/ActionTooltip.h"
#include "life/interaction/ICurrentSituation.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subject.h"

namespace hw::core {
class MoneyController;
}
namespace hw::events {
class GraphsActionSystemController;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class AnalyticsController;
}
namespace hw::ui {
class PopupManager;
class ScreenManager;
class SituationActionsNotificationView;
}  // namespace hw::ui

namespace hw::life {

class LoseConditionService;
class SituationInteractiveObject;

// The situations house event: something in the house breaks, and the player has until its ring runs out
// to send someone to fix it; running out, or a failed fix, costs money. The broken piece is chosen from a
// shuffled pass over the house's situation kinds, so each kind comes once before any comes again.
class SituationHouseAction final : public IHouseAction,
                                   public ICurrentSituation,
                                   public platform::IDisposable {
  public:
    static constexpr const char* kNoTimePlacement = "hazard_no_time";
    static constexpr const char* kUnluckPlacement = "hazard_unluck";
    // The notice's tap glides the camera to the broken piece.
    static constexpr float kFocusSeconds = 0.5f;

    using Inject = platform::Deps<progression::TrophyRoadController, core::MoneyController,
                                  services::AnalyticsController, events::GraphsActionSystemController,
                                  ui::PopupManager, LoseConditionService, ui::ScreenManager>;
    // settings: the situations of a house; nullptr takes the current house's.
    SituationHouseAction(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                         std::shared_ptr<core::MoneyController> money,
                         std::shared_ptr<services::AnalyticsController> analytics,
                         std::shared_ptr<events::GraphsActionSystemController> graphs,
                         std::shared_ptr<ui::PopupManager> popups, std::shared_ptr<LoseConditionService> lose,
                         std::shared_ptr<ui::ScreenManager> screens = nullptr,
                         const SituationsSettings* settings = nullptr);
    ~SituationHouseAction() override;
    SituationHouseAction(const SituationHouseAction&) = delete;
    SituationHouseAction& operator=(const SituationHouseAction&) = delete;

    static SituationHouseAction* Instance() { return instance_; }

    platform::Observable<bool> OnCompleted() const override { return onCompleted_; }
    life::InteractiveType InteractiveType() const override { return InteractiveType::Situation; }
    bool CanPause() const override;
    void Run() override;
    void Pause() override {}
    void Resume() override {}
    void Dispose() override;

    // ICurrentSituation, for the taps on the house.
    bool IsActive() const override;
    house::InteractiveObject* InteractiveObjectToBreak() const override;
    bool IsPersonAtSituation(const people::Person* person) const override;
    void ShowTooltip(const std::string& text) override;
    void HandlePersonClick() override;

    platform::ReadOnlyReactiveProperty<bool> IsActiveProperty() const { return isActive_.AsReadOnly(); }
    SituationInteractiveObject* CurrentSituationInteractiveObject() const { return current_.Get(); }
    platform::EngineEvent<SituationResultType>& OnCompleteSituation() { return onCompleteSituation_; }
    void SetTutorialSituationData(bool active) { isTutorial_ = active; }
    const SituationData* GetSituationData(SituationType type) const;
    const ActionTooltip& Tooltip() const { return tooltip_; }
    // The HUD's notice of a broken piece, or nullptr without the HUD.
    ui::SituationActionsNotificationView* Notice() const;

  private:
    SituationInteractiveObject* GetSituationInteractiveObject();
    SituationInteractiveObject* TakeType(const std::vector<SituationInteractiveObject*>& found);
    void Reshuffle();
    void Complete();
    void OnResult(SituationResultType result);
    bool IsInterrupted() const;
    void FocusOnCurrent();

    static inline SituationHouseAction* instance_ = nullptr;

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<events::GraphsActionSystemController> graphs_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<LoseConditionService> lose_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::vector<SituationData> situations_;
    ShuffledPass<SituationType> shuffled_;
    bool isTutorial_ = false;

    platform::ReactiveProperty<bool> isActive_{false};
    platform::WeakRef<SituationInteractiveObject> current_;
    platform::EngineEvent<SituationResultType> onCompleteSituation_;
    platform::Subject<bool> onCompleted_;
    ActionTooltip tooltip_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
