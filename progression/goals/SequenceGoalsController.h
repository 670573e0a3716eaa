#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/progression/GoalsDataContainer.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Subscription.h"
#include "platform/runtime/Unit.h"
#include "progression/goals/GoalState.h"

namespace hw::house {
class AreasController;
}
namespace hw::platform {
class Transform;
}
namespace hw::ui {
class TutorialHandView;
class UIToolTipView;
}  // namespace hw::ui

namespace hw::progression {

class IGoalCompletionCheck;
class IInteractiveGoalFocus;
class ISequenceGoalsButton;
class RelationshipsGoalHint;
class TrophyRoadController;

// The story-goal chain of the owned house ("SequenceGoalStates_{0}"): one goal at a time on the HUD button;
// a claim pays the house's trophy points per goal. The chain is the house settings' one unless given.
class SequenceGoalsController {
  public:
    static constexpr const char* kStatesKeyFormat = "SequenceGoalStates_{0}";

    struct Services {
        TrophyRoadController* trophyRoad = nullptr;
        ISequenceGoalsButton* button = nullptr;
        const IGoalCompletionCheck* completionCheck = nullptr;
        // The HUD's Go button, its tooltip point and the tooltip, where the goals done through events
        // point the player; each may be absent.
        std::function<platform::Transform*()> goButton;
        std::function<platform::Transform*()> goButtonTooltipPoint;
        std::function<ui::UIToolTipView*()> toolTip;
        // Points at the Go button while a partner goal waits for someone of the house; may be absent.
        RelationshipsGoalHint* marriedGoalHint = nullptr;
        // The rooms of the house shown, where an area goal's focus looks for the buy point; may be absent.
        std::function<house::AreasController*()> shownHouseAreas;
        // The HUD's trophy-road button, where the goal that opens the next house points; may be absent.
        std::function<platform::Transform*()> trophyRoadButton;
        // Shows the furniture of an interactive goal; may be absent.
        IInteractiveGoalFocus* interactiveFocus = nullptr;
        // Whether opening the person-customisation popup completes interactive goals of the action type,
        // and the HUD button that opens it; each may be absent.
        std::function<bool(std::int32_t actionType)> completesOnCustomizationOpen;
        std::function<platform::Transform*()> customizeButton;
    };

    // chain: nullptr reads the owned house's chain from the house settings.
    SequenceGoalsController(Services services, const core::GoalsDataContainer* chain = nullptr);
    ~SequenceGoalsController();
    SequenceGoalsController(const SequenceGoalsController&) = delete;
    SequenceGoalsController& operator=(const SequenceGoalsController&) = delete;

    // May be absent.
    static SequenceGoalsController* Instance() { return instance_; }
    static std::string StatesKey(int houseIndex);

    // After the house and its people are loaded: shows the current goal (or closes a finished chain).
    void Setup();

    const std::vector<core::GoalsDataHouseEntry>& GoalsData() const;
    int SequenceGoalsHouseIndex() const { return houseIndex_; }
    const std::vector<GoalState>& States() const { return states_; }
    // The state of the first entry holding that very goal; None for a goal not in the chain.
    GoalState GetGoalState(const core::BaseGoal& goal) const;
    // Ready to claim, if in the chain and still open.
    void CompleteGoal(const core::BaseGoal& goal);
    // An event chosen by the event button ended: the chain's first story goal is done.
    void CompleteFirstStoryGoal();
    bool IsGlobalGoalReached(int houseIndex, int goalIndex) const;
    // The claim button's tap.
    void Claim();
    // The focus button's tap: points the player to where the current goal is done.
    void FocusOnGoal();
    // What the camera does after an area goal's focus: the free camera (true, the default) or only the
    // touch detection.
    void UpdateFreeCameraAfterFollow(bool value) { *freeCameraAfterFollow_ = value; }
    // Raised when the focus button points at the trophy road.
    platform::EngineEvent<>& OnFocusOnTrophyRoadView() { return onFocusOnTrophyRoadView_; }

    const core::BaseGoal* CurrentGoal() const { return currentGoal_; }
    int CurrentIndex() const { return currentIndex_; }
    const platform::ReactiveProperty<GoalState>& CurrentGoalState() const { return currentState_; }
    const platform::ReactiveProperty<bool>& IsInitializedObservable() const { return isInitialized_; }
    // Fired after every change of the states.
    platform::Observable<platform::Unit> GoalsProgress() const { return progress_; }
    bool IsClosed() const { return closed_; }

  private:
    void Load();
    void Save();
    bool HasGoalsToClaim() const;
    int FindIndex(const core::BaseGoal& goal) const;
    void SetUpChain(bool initialisation);
    void RaiseTrophyScoreFloor();
    void OnReadyToClaim();
    void ShowNextGoal();
    void Close();
    bool IsComplete(const core::BaseGoal& goal) const;
    void PointAtGoButton();
    void FocusOnArea();
    void PointAtTrophyRoad();
    void FocusOnInteractive();
    // The hand on a HUD button and the HUD tooltip away at the next touch.
    void PointUntilNextTap(ui::TutorialHandView* hand, platform::Transform* point,
                           ui::UIToolTipView* toolTip = nullptr);
    void DeactivateRelationshipHint();

    Services services_;
    const core::GoalsDataContainer* chain_ = nullptr;
    int houseIndex_ = 0;
    std::vector<GoalState> states_;
    const core::BaseGoal* currentGoal_ = nullptr;
    int currentIndex_ = -1;
    bool claimInProgress_ = false;
    bool closed_ = false;
    // Read when a camera move ends, which may come after the controller is gone.
    std::shared_ptr<bool> freeCameraAfterFollow_ = std::make_shared<bool>(true);
    platform::ReactiveProperty<GoalState> currentState_{GoalState::None};
    platform::ReactiveProperty<bool> isInitialized_{false};
    platform::Subject<platform::Unit> progress_;
    platform::Subscription stateWatch_;
    platform::Subscription focusHint_;
    platform::EngineEvent<> onFocusOnTrophyRoadView_;

    static inline SequenceGoalsController* instance_ = nullptr;
};

}  // namespace hw::progression
