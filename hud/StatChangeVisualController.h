#pragma once

#include <functional>
#include <memory>

#include "core/model/StatType.h"
#include "life/interaction/IStatChangeVisuals.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class IGraphActivity;
}
namespace hw::people {
class HousePeopleContainer;
class Person;
}  // namespace hw::people
namespace hw::platform {
class LocalizedString;
class Transform;
}  // namespace hw::platform
namespace hw::ui {
class PopupManager;
class WorldToUIFollower;
}  // namespace hw::ui

namespace hw::hud {

class StatChangeView;

// The house's floating card of what an interaction just changed: a person's stat, or money or trophy
// score gained or lost over an object. One card at a time; it hides itself after the settings' show time
// and is drawn at scale 0 while an event plays or a popup is open.
class StatChangeVisualController final : public platform::IDisposable, public life::IStatChangeVisuals {
  public:
    using Inject = platform::Deps<ui::WorldToUIFollower, ui::PopupManager, core::IGraphActivity,
                                  people::HousePeopleContainer>;

    StatChangeVisualController(std::shared_ptr<ui::WorldToUIFollower> follower,
                               std::shared_ptr<ui::PopupManager> popupManager,
                               std::shared_ptr<core::IGraphActivity> graphs,
                               std::shared_ptr<people::HousePeopleContainer> housePeople);
    ~StatChangeVisualController() override;
    StatChangeVisualController(const StatChangeVisualController&) = delete;
    StatChangeVisualController& operator=(const StatChangeVisualController&) = delete;

    // Equal values show nothing, but the card on screen still goes.
    void ShowChange(people::Person& person, core::StatType statType, int oldStatValue,
                    int newStatValue) override;
    void ShowMoneyChange(platform::Transform& target, const platform::LocalizedString& label, int addValue,
                         bool rvState) override;
    void ShowTrophyScoreChange(platform::Transform& target, const platform::LocalizedString& label,
                               int addValue, bool rvState);
    void Dispose() override;

    // The card on screen, or nullptr.
    StatChangeView* CurrentView() const { return statChangeView_.Get(); }

  private:
    using Fill = std::function<void(StatChangeView&)>;

    void Show(platform::Transform& target, people::Person* person, const Fill& fill);
    void Complete();
    void ApplyVisibility();
    void RefreshPosition();
    void StartAutoHide();
    void StopListeningToRemoval();

    platform::WeakRef<ui::WorldToUIFollower> follower_;
    platform::WeakRef<ui::PopupManager> popupManager_;
    std::shared_ptr<core::IGraphActivity> graphs_;
    platform::WeakRef<people::HousePeopleContainer> housePeople_;

    platform::CompositeDisposable disposables_;  // the subscriptions of the current card
    platform::WeakRef<people::Person> activePerson_;
    platform::WeakRef<StatChangeView> statChangeView_;
    platform::WeakRef<platform::Transform> target_;
    platform::Disposable autoHideAfterShow_;
    platform::EngineEvent<people::Person*>::Id removalListener_{};
    bool listeningToRemoval_ = false;
    bool disposed_ = false;
    // Handed to the card's callbacks, which may outlive the controller.
    std::shared_ptr<StatChangeVisualController*> self_;
};

}  // namespace hw::hud
