#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/effects/EffectType.h"
#include "house/rooms/ISituationSpot.h"
#include "life/house_events/SituationsSettings.h"
#include "life/interaction/ActionMenuView.h"
#include "life/interaction/MenuCameraMove.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::core {
class PoolObject;
}
namespace hw::house {
class InteractiveObject;
}
namespace hw::people {
class BaseActionCondition;
class BaseLiveAction;
class Person;
}  // namespace hw::people
namespace hw::ui {
class PersonSituationTimerView;
class SituationActionView;
}  // namespace hw::ui

namespace hw::life {

// Runs one situation on a piece of furniture: the piece is marked broken and a draining timer over it
// counts down; a tap shows the ways to fix it: send the selected person, whose stat is the chance of
// success, or a video (or a ticket) for a sure fix. Running out of time, a failed fix, or the fixer giving
// up or leaving the house ends it with its result.
class SituationInteractiveObject final : public platform::Component, public house::ISituationSpot {
  public:
    using Callback = std::function<void(SituationResultType)>;
    // Said over the piece when the person's fix is held for no condition of its own.
    static constexpr const char* kUnavailableTable = "UITable";
    static constexpr const char* kUnavailableEntry = "situation_fix_unavailable";

    // Authored.
    people::BaseLiveAction* statLiveAction = nullptr;  // the person's fix
    people::BaseLiveAction* rvLiveAction = nullptr;    // names the video fix; may be absent
    house::InteractiveObject* interactiveObjectToBreak = nullptr;
    platform::GameObject* objectToShow = nullptr;  // the broken look, shown while the situation runs
    core::EffectType effectToShow = core::EffectType::None;  // played on the piece while it is broken
    life::SituationType situationType = life::SituationType::None;
    // True while a scripted event or a popup holds the screen: the ring hides and stops counting.
    std::function<bool()> isInterrupted;

    void Activate(const SituationData& data, Callback callback);
    // A tap on the timer or on the broken piece: the ways to fix it, or why the selected person cannot.
    void HandlePersonClick();
    bool IsPersonAtSituation(const people::Person* person) const;
    house::InteractiveObject* InteractiveObjectToBreak() const { return interactiveObjectToBreak; }
    void SetTutorialState(bool active) { isTutorialState_ = active; }
    // Drops the running situation without a result (the scene is going away).
    void Dispose();
    // The piece changed model: both fixes take over what the new model's fixes move.
    void HandleSwap(house::ISituationSpot& other) override;

    ui::PersonSituationTimerView* TimerView() const { return timerView_.Get(); }
    // The ways to fix shown now: the person's first, then the video's; empty while they are closed.
    std::vector<ui::SituationActionView*> OptionViews() const;
    // The person's way to fix while the ways are shown (never the video's), for the tutorial's hand.
    ui::SituationActionView* TryGetViewForTutorial() const { return personOptionView_.Get(); }
    bool IsRunning() const { return running_; }
    bool HasComingPerson() const { return hasComingPerson_; }
    float RemainingTime() const { return remaining_; }

  protected:
    void OnDestroy() override;

  private:
    void Break();
    void Tick();
    void RefreshView(float fill);
    // The failed condition's reason, over the piece for a second.
    void ShowUnavailableReason(const people::BaseActionCondition* failed);
    void ShowOptions(people::Person& person);
    // The player dismissed the ways to fix: the camera goes back.
    void CloseOptions();
    void HideOptions();
    void ReleaseCamera();
    void RunVideoOption();
    void SetOptionsInteractable(bool interactable);
    void SendPerson(people::Person& person);
    void OnFixState(int state);
    void End(SituationResultType result);
    void DropSubscriptions();

    SituationData data_;
    Callback callback_;
    platform::WeakRef<ui::PersonSituationTimerView> timerView_;
    platform::WeakRef<core::PoolObject> effect_;
    ActionMenuView options_;
    MenuCameraMove cameraMove_;
    std::vector<platform::WeakRef<ui::SituationActionView>> optionViews_;
    platform::WeakRef<ui::SituationActionView> personOptionView_;
    std::shared_ptr<platform::CompositeDisposable> optionWatches_ =
        std::make_shared<platform::CompositeDisposable>();
    platform::WeakRef<people::Person> fixer_;
    std::shared_ptr<platform::CompositeDisposable> subscriptions_ =
        std::make_shared<platform::CompositeDisposable>();
    platform::EngineEvent<people::Person*>::Id leaveId_ = 0;
    float remaining_ = 0;
    bool running_ = false;
    bool isTutorialState_ = false;
    bool hasComingPerson_ = false;
    bool fixUnderWay_ = false;  // the fixer has set out: letting the fix go now gives it up
    bool isCompleting_ = false;
    bool videoPending_ = false;  // the countdown waits while a video for this situation plays
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
