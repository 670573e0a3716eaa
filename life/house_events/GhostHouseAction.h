#pragma once

#include <memory>

#include "life/house_events/IHouseAction.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Subscription.h"

namespace hw::core {
class MoneyController;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class AnalyticsController;
}
namespace hw::ui {
class GhostNotificationView;
class ScreenManager;
}  // namespace hw::ui

namespace hw::life {

class GhostObject;
struct GhostDataForHouse;

// The ghost house event: a ghost wanders between the house's ghost points until its time runs out; a tap
// on it before then catches it and pays. The HUD's notice announces it, and its first tap in a house visit
// points the camera and a hand at the ghost.
class GhostHouseAction final : public IHouseAction, public platform::IDisposable {
  public:
    static constexpr const char* kFirstSpawnKey = "IsFirstGhostSpawn";
    static constexpr const char* kMoneyPlacement = "ghost_click";
    static constexpr float kFocusSeconds = 0.5f;

    using Inject = platform::Deps<progression::TrophyRoadController, core::MoneyController,
                                  services::AnalyticsController, ui::ScreenManager>;
    // ghostData: the ghost of a house; nullptr takes the current house's.
    GhostHouseAction(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                     std::shared_ptr<core::MoneyController> money,
                     std::shared_ptr<services::AnalyticsController> analytics,
                     std::shared_ptr<ui::ScreenManager> screens,
                     const GhostDataForHouse* ghostData = nullptr);
    ~GhostHouseAction() override;
    GhostHouseAction(const GhostHouseAction&) = delete;
    GhostHouseAction& operator=(const GhostHouseAction&) = delete;

    static GhostHouseAction* Instance() { return instance_; }

    platform::Observable<bool> OnCompleted() const override { return onCompleted_; }
    life::InteractiveType InteractiveType() const override { return InteractiveType::Ghost; }
    bool CanPause() const override { return true; }
    void Run() override;
    void Pause() override;
    void Resume() override;
    void Dispose() override;

    // True when the ghost was caught.
    platform::EngineEvent<bool>& OnComplete() { return onComplete_; }
    platform::EngineEvent<>& OnFirstGhostSpawn() { return onFirstGhostSpawn_; }

    GhostObject* Ghost() const { return ghost_.Get(); }
    float RemainingTime() const { return remainingTime_; }
    bool IsPaused() const { return paused_; }
    ui::GhostNotificationView* Notice() const;
    // The notice's button: the camera and the hand go to the ghost the first time in a visit.
    void Focus();

  private:
    void Complete(bool success);
    void Walk();
    void RemoveGhost();

    static inline GhostHouseAction* instance_ = nullptr;

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<ui::ScreenManager> screens_;
    const GhostDataForHouse* ghostData_ = nullptr;
    platform::WeakRef<GhostObject> ghost_;
    platform::EngineEvent<>::Id clickId_ = 0;
    platform::Subscription timer_;
    platform::Subject<bool> onCompleted_;
    platform::EngineEvent<bool> onComplete_;
    platform::EngineEvent<> onFirstGhostSpawn_;
    float remainingTime_ = 0;
    bool paused_ = false;
    bool focusAvailable_ = true;
    bool handShown_ = false;
    bool isFirstSpawn_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
