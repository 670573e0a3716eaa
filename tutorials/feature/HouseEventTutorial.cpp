/*
 * Plays a feature tutorial by having the house events loop run the matching event next, and for
 * situations adds a pointing hand. Play asks the loop whether the event can be forced, lets a
 * subclass mark it through SetTutorialData, forces it, then saves Done and calls OnStaged. The
 * situations tutorial uses OnStaged to start its hint and to watch for the situation's end. Its
 * ShowHint leads the hand through two targets in turn, both looked up from the situation current
 * at that moment.
 */
#include "tutorials/feature/HouseEventTutorial.h"

#include <utility>

#include "life/house_events/HouseActionsLoopService.h"
#include "life/house_events/PersonNeedsHouseAction.h"
#include "life/house_events/SituationHouseAction.h"
#include "life/house_events/SituationInteractiveObject.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/views/PersonSituationTimerView.h"
#include "ui/views/SituationActionView.h"

namespace hw::tutorials {

using Feature = core::TrophyRoadUnlockFeatureType;
using life::InteractiveType;

HouseEventTutorial::HouseEventTutorial(std::string name, Feature feature, InteractiveType type,
                                       std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                       std::shared_ptr<life::HouseActionsLoopService> houseActions,
                                       HudSources hud)
    : FeatureTutorial(std::move(name), feature, "", std::move(trophyRoad), std::move(hud)),
      type_(type),
      houseActions_(std::move(houseActions)) {}

// Done is saved when there is no loop or when the forcing succeeded; otherwise nothing is saved
// and the tutorial stays due. The callback runs on each path, so whoever waits on this tutorial is
// not held up by a busy loop.
void HouseEventTutorial::Play(std::function<void()> done) {
    if (!houseActions_) {
        // No loop in this house: nothing to stage; the feature counts as introduced.
        SaveState(Done);
    } else if (houseActions_->CanForceAction(type_)) {
        // The mark goes on before the forcing, so the event already carries the tutorial's data if
        // the loop starts on it at once. A refused force takes the mark off again, or a later
        // ordinary event could be taken for the tutorial's.
        SetTutorialData(true);
        if (houseActions_->TryForceAction(type_)) {
            SaveState(Done);
            OnStaged();
        } else {
            SetTutorialData(false);
        }
    } else {
        platform::Log::Info("[Tutorial" + Name() +
                            "] another house event is under way; it waits for the next visit");
    }
    if (done) done();
}

TutorialCutScenes::TutorialCutScenes(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                     std::shared_ptr<life::HouseActionsLoopService> houseActions)
    : HouseEventTutorial(kName, Feature::CutScene, InteractiveType::CutScene, std::move(trophyRoad),
                         std::move(houseActions)) {}

TutorialNeeds::TutorialNeeds(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                             std::shared_ptr<life::HouseActionsLoopService> houseActions,
                             std::shared_ptr<life::PersonNeedsHouseAction> needs)
    : HouseEventTutorial(kName, Feature::Needs, InteractiveType::Needs, std::move(trophyRoad),
                         std::move(houseActions)),
      needs_(std::move(needs)) {}

void TutorialNeeds::SetTutorialData(bool active) {
    if (needs_) needs_->SetTutorialNeedsData(active);
}

TutorialSituations::TutorialSituations(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                       std::shared_ptr<life::HouseActionsLoopService> houseActions,
                                       std::shared_ptr<life::SituationHouseAction> situations,
                                       std::shared_ptr<core::IGraphActivity> graphs,
                                       std::shared_ptr<services::RewardVideoController> rewardVideo)
    : HouseEventTutorial(kName, Feature::Situations, InteractiveType::Situation, std::move(trophyRoad),
                         std::move(houseActions), {std::move(graphs), std::move(rewardVideo)}),
      situations_(std::move(situations)) {}

TutorialSituations::~TutorialSituations() {
    // The subscription captures this, so it must end before the object does.
    endWatch_.Dispose();
}

void TutorialSituations::SetTutorialData(bool active) {
    if (situations_) situations_->SetTutorialSituationData(active);
}

void TutorialSituations::OnStaged() {
    // Skip(1) below drops the first value delivered, so a false from before the start cannot stop
    // the hint at once. If true and then false follow, the hint stops at that false.
    if (!situations_) return;
    // The situation starts at the loop's turn, just after this one; once it is over, so is the hint.
    endWatch_ = situations_->IsActiveProperty().Skip(1).Subscribe([this](const bool& active) {
        if (!active) StopHint();
    });
    StartHint();
}

// After a press on the ring, `done` is handed to the second hint; when the first hint ends without
// a press, it is called directly.
void TutorialSituations::ShowHint(HandHint::Callback done) {
    // The lambdas hold their own shared pointer, so a finder called later still has a live action
    // to ask. The interactive object is fetched anew on each call, as it can be absent or change
    // in between.
    std::shared_ptr<life::SituationHouseAction> situations = situations_;
    auto current = [situations]() -> life::SituationInteractiveObject* {
        return situations ? situations->CurrentSituationInteractiveObject() : nullptr;
    };
    // First the ring over the broken piece (its tap shows the ways to fix), then the person's way.
    hint_.ShowFound(
        Name(), "the broken piece's timer",
        [current]() -> platform::GameObject* {
            life::SituationInteractiveObject* object = current();
            ui::PersonSituationTimerView* timer = object ? object->TimerView() : nullptr;
            return timer && timer->actionsButton ? &timer->actionsButton->gameObject() : nullptr;
        },
        [this, current, done = std::move(done)] {
            if (!hint_.WasPressed()) {
                if (done) done();
                return;
            }
            hint_.ShowFound(
                Name(), "the person's way to fix",
                [current]() -> platform::GameObject* {
                    life::SituationInteractiveObject* object = current();
                    ui::SituationActionView* view = object ? object->TryGetViewForTutorial() : nullptr;
                    return view && view->Button ? &view->Button->gameObject() : nullptr;
                },
                done);
        },
        0);
}

}  // namespace hw::tutorials
