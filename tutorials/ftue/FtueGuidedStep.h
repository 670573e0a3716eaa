#pragma once

#include <functional>
#include <memory>
#include <string>

#include "life/hudflow/IFtueStep.h"
#include "tutorials/ftue/FtueGuide.h"

#include "platform/runtime/IObjectResolver.h"

namespace hw::tutorials {

// A first-time step that guides the player: it shows the game screen with the house HUD, then plays its
// guidance (Play) and hands the sequence on with Done. A step left with the scene shows nothing more
// and never calls back, so it plays again from its start at the next visit.
class FtueGuidedStep : public life::IFtueStep {
  public:
    void Activate(std::function<void()> callback) final;

    // What the step points at now (a UI path), for the tests; empty while nothing.
    const std::string& Target() const { return guide_.Target(); }

    // The HUD paths the steps point at.
    static constexpr const char* kEventButton = "GameScreen/EventButton";
    static constexpr const char* kStoryGoalClaim = "GameScreen/StoryGoals/Claim";
    static constexpr const char* kStoryGoalFocus = "GameScreen/StoryGoals/Focus";
    static constexpr const char* kTrophyRoadButton = "GameScreen/TrophyRoadButton";
    static constexpr const char* kTrophyRoadClose = "Popups/TrophyRoadPopup/Frame/Body/Close";
    static constexpr const char* kWorkButton = "GameScreen/WorkButton";
    // A press of the event button starts its event within this time.
    static constexpr double kEventStartSeconds = 3.0;
    // An event and its cards are waited for at most this long.
    static constexpr double kFreeHouseSeconds = 600.0;

  protected:
    // The house's services a step uses are looked up when it plays; one the scene lacks is nullptr and the
    // step does without it.
    FtueGuidedStep(std::string name, std::shared_ptr<platform::IObjectResolver> scene);
    template <class T>
    std::shared_ptr<T> Find() const {
        return scene_ ? scene_->TryResolve<T>() : nullptr;
    }

    virtual void Play() = 0;
    // The step is over: the runner saves it and goes on.
    void Done();
    // The story goal's claim when the goal is done, else its focus button.
    static std::string StoryGoalTarget();
    // Whether the node at the UI path is shown.
    static bool IsShown(const std::string& path);
    // Runs `then` once no event plays and no popup is up (the HUD is back), or after kFreeHouseSeconds.
    void WhenHouseIsFree(std::function<void()> then);
    // Points the hand at the event button and runs `then` once its press has started an event (or a moment
    // after a press that started none).
    void PointAtEventButton(const std::string& textKey, std::function<void()> then);
    // Points the hand at the story goal once the house is free, and ends the step at its press.
    void PointAtStoryGoal(const std::string& textKey);

    std::string name_;
    FtueGuide guide_;

  private:
    void ShowHud();

    std::shared_ptr<platform::IObjectResolver> scene_;
    std::function<void()> callback_;
};

}  // namespace hw::tutorials
