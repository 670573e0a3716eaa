#pragma once

#include <functional>
#include <memory>
#include <string>

#include "life/house_events/InteractiveType.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "tutorials/feature/FeatureTutorial.h"

namespace hw::life {
class HouseActionsLoopService;
class PersonNeedsHouseAction;
class SituationHouseAction;
}  // namespace hw::life

namespace hw::tutorials {

// A feature tutorial of a house event (needs, situations, cut scenes): when the trophy road opens the
// event, the tutorial has the house events loop play it at once (forced, as its next event) instead of
// waiting for the loop's own countdown. When the loop is busy with another event at the tutorial's turn,
// nothing is forced and the tutorial stays due for the next visit.
class HouseEventTutorial : public FeatureTutorial {
  public:
    HouseEventTutorial(std::string name, core::TrophyRoadUnlockFeatureType feature,
                       life::InteractiveType type,
                       std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                       std::shared_ptr<life::HouseActionsLoopService> houseActions, HudSources hud = {});

  protected:
    void Play(std::function<void()> done) override;
    // Marks the event as the tutorial's before it is forced, and unmarks it when forcing fails.
    virtual void SetTutorialData(bool /*active*/) {}
    // The event is forced and will run at the loop's turn.
    virtual void OnStaged() {}

  private:
    life::InteractiveType type_;
    std::shared_ptr<life::HouseActionsLoopService> houseActions_;
};

// The first cut scene, forced.
class TutorialCutScenes final : public HouseEventTutorial {
  public:
    static constexpr const char* kName = "CutScenes";
    using Inject = platform::Deps<progression::TrophyRoadController, life::HouseActionsLoopService>;
    TutorialCutScenes(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                      std::shared_ptr<life::HouseActionsLoopService> houseActions);
};

// The first need, forced and marked as the tutorial's: its person is selected for the player.
class TutorialNeeds final : public HouseEventTutorial {
  public:
    static constexpr const char* kName = "Needs";
    using Inject = platform::Deps<progression::TrophyRoadController, life::HouseActionsLoopService,
                                  life::PersonNeedsHouseAction>;
    TutorialNeeds(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                  std::shared_ptr<life::HouseActionsLoopService> houseActions,
                  std::shared_ptr<life::PersonNeedsHouseAction> needs);

  protected:
    void SetTutorialData(bool active) override;

  private:
    std::shared_ptr<life::PersonNeedsHouseAction> needs_;
};

// The first situation, forced and marked as the tutorial's (a sure fix by the person, no video way); the
// hand points at the broken piece's ring, then at the person's way to fix, and goes when the situation
// ends.
class TutorialSituations final : public HouseEventTutorial {
  public:
    static constexpr const char* kName = "Situations";
    using Inject =
        platform::Deps<progression::TrophyRoadController, life::HouseActionsLoopService,
                       life::SituationHouseAction, core::IGraphActivity, services::RewardVideoController>;
    TutorialSituations(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                       std::shared_ptr<life::HouseActionsLoopService> houseActions,
                       std::shared_ptr<life::SituationHouseAction> situations,
                       std::shared_ptr<core::IGraphActivity> graphs = nullptr,
                       std::shared_ptr<services::RewardVideoController> rewardVideo = nullptr);
    ~TutorialSituations() override;

  protected:
    void SetTutorialData(bool active) override;
    void OnStaged() override;
    void ShowHint(HandHint::Callback done) override;

  private:
    std::shared_ptr<life::SituationHouseAction> situations_;
    platform::Disposable endWatch_;
};

}  // namespace hw::tutorials
