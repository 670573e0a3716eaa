/*
 * Runs a house's chain of goals one at a time, from the stored states to the HUD button and back.
 * The constructor loads one state per chain entry, and Setup shows the first goal not yet claimed.
 * CompleteGoal moves a goal from None to ReadyToClaim, Claim moves it on to AllClaimed, and the
 * next goal is then set up. The vector of states is what gets saved; currentState_ only carries
 * the current goal's state to the subscription that switches the button. FocusOnGoal stands apart:
 * it changes no state and picks a pointer or a camera move by the goal's kind.
 */
#include "progression/goals/SequenceGoalsController.h"

#include <algorithm>
#include <string>

#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/HouseTrophyRoadSettings.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaController.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/LocalizedString.h"
#include "progression/TrophyRoadController.h"
#include "progression/goals/GoalsTables.h"
#include "progression/goals/IGoalCompletionCheck.h"
#include "progression/goals/IInteractiveGoalFocus.h"
#include "progression/goals/ISequenceGoalsButton.h"
#include "progression/goals/RelationshipsGoalHint.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/input/NextTap.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/UIToolTipView.h"

namespace hw::progression {

namespace {

constexpr float kGoButtonTooltipSeconds = 1.0f;
constexpr float kAreaCameraSeconds = 0.5f;
constexpr float kBuyButtonHighlightSeconds = 5.0f;

// Static, so chain_ can point at it for as long as any controller lives.
const core::GoalsDataContainer& EmptyChain() {
    static const core::GoalsDataContainer empty;
    return empty;
}

const core::GoalsDataContainer* OwnedHouseChain(int houseIndex) {
    const house::HouseSettings* settings = house::SettingsContainer::Instance().GetSettings(houseIndex);
    return settings ? settings->goalsDataContainer.Get() : nullptr;
}

}  // namespace

// --- setup and the stored states ---------------------------------------------------------------------------

SequenceGoalsController::SequenceGoalsController(Services services, const core::GoalsDataContainer* chain)
    : services_(services), houseIndex_(core::HouseIndexContainer::PrefsHouseIndex()) {
    // A given chain wins, then the house's own, then the empty one, so chain_ is never null and
    // GoalsData needs no check. Only the pointer is kept: a chain passed in must outlive the
    // controller.
    chain_ = chain ? chain : OwnedHouseChain(houseIndex_);
    if (!chain_) chain_ = &EmptyChain();
    instance_ = this;
    Load();
}

SequenceGoalsController::~SequenceGoalsController() {
    stateWatch_.Dispose();
    focusHint_.Dispose();
    if (services_.button) {
        // Both handlers capture this, so the button must not keep them once the controller is
        // gone.
        services_.button->SetClaimHandler({});
        services_.button->SetFocusHandler({});
    }
    // A later controller may have taken the slot; destroying the older one must not clear it.
    if (instance_ == this) instance_ = nullptr;
}

std::string SequenceGoalsController::StatesKey(int houseIndex) {
    return platform::Format(kStatesKeyFormat, houseIndex);
}

const std::vector<core::GoalsDataHouseEntry>& SequenceGoalsController::GoalsData() const {
    return chain_->goalsDataHouse;
}

void SequenceGoalsController::Load() {
    const std::size_t count = GoalsData().size();
    std::vector<std::int32_t> saved;
    const std::string key = StatesKey(houseIndex_);
    platform::Preferences& prefs = platform::Preferences::Current();
    if (prefs.HasKey(key) && !platform::TryParse(prefs.GetString(key), saved))
        platform::Log::Error("[SequenceGoalsController] Unreadable goal states under '" + key +
                             "'; the chain starts over");
    states_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        // Fits the saved list to the present chain: with three saved numbers and five goals the
        // last two start open, and with seven saved numbers the last two are ignored.
        std::int32_t value = i < saved.size() ? saved[i] : 0;
        // A number that names no state is an open goal.
        if (value < 0 || value > static_cast<std::int32_t>(GoalState::AllClaimed)) value = 0;
        states_.push_back(static_cast<GoalState>(value));
    }
}

void SequenceGoalsController::Save() {
    std::vector<std::int32_t> values;
    values.reserve(states_.size());
    // One number per goal in chain order, without any goal name. Reordering a chain or inserting a
    // goal in its middle therefore hands saved states to other goals.
    for (GoalState s : states_) values.push_back(static_cast<std::int32_t>(s));
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetString(StatesKey(houseIndex_), platform::Dump(values));
    prefs.Save();
}

// --- states ------------------------------------------------------------------------------------------------

bool SequenceGoalsController::HasGoalsToClaim() const {
    // A goal that is ready but unclaimed still counts as left. An empty chain has nothing left, so
    // Setup closes it.
    return std::any_of(states_.begin(), states_.end(),
                       [](GoalState s) { return s != GoalState::AllClaimed; });
}

int SequenceGoalsController::FindIndex(const core::BaseGoal& goal) const {
    const auto& chain = GoalsData();
    // Goals are told apart by address, not by content. A copy of a goal is not found, so callers
    // must pass a reference into the chain itself.
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (&chain[i].goal == &goal) return static_cast<int>(i);
    return -1;
}

GoalState SequenceGoalsController::GetGoalState(const core::BaseGoal& goal) const {
    int index = FindIndex(goal);
    return index < 0 ? GoalState::None : states_[static_cast<std::size_t>(index)];
}

void SequenceGoalsController::Setup() {
    if (!HasGoalsToClaim()) {
        Close();
        return;
    }
    SetUpChain(true);
    progress_.OnNext({});
    // Raised last, so whoever waits for it finds the current goal and its state in place. A chain
    // that was already finished closes above and leaves it false.
    isInitialized_.SetValue(true);
}

bool SequenceGoalsController::IsComplete(const core::BaseGoal& goal) const {
    return services_.completionCheck && services_.completionCheck->IsGoalComplete(goal);
}

// --- the chain ---------------------------------------------------------------------------------------------

void SequenceGoalsController::SetUpChain(bool initialisation) {
    const auto& chain = GoalsData();
    if (chain.empty()) return;
    currentIndex_ = 0;
    // Stops at the first unclaimed goal: with the states claimed, claimed, open, the index becomes
    // 2.
    while (currentIndex_ < static_cast<int>(chain.size()) &&
           states_[static_cast<std::size_t>(currentIndex_)] == GoalState::AllClaimed)
        ++currentIndex_;
    if (currentIndex_ >= static_cast<int>(chain.size())) return;
    // Only story goals keep a completion earned ahead of their turn; the others are found again.
    for (std::size_t i = static_cast<std::size_t>(currentIndex_); i < chain.size(); ++i)
        if (!chain[i].goal.Is(core::GoalKind::StoryGoal) && states_[i] != GoalState::AllClaimed)
            states_[i] = GoalState::None;
    const std::size_t current = static_cast<std::size_t>(currentIndex_);
    // Asks about the current goal only, so a goal of another kind that was met early, and reset
    // above, becomes ready as soon as its turn comes. Nothing is saved here; a later start works
    // it out again.
    if (states_[current] == GoalState::None) {
        const core::BaseGoal& goal = chain[current].goal;
        if (IsComplete(goal))
            states_[current] = GoalState::ReadyToClaim;
        else if (goal.Is(core::GoalKind::RelationshipGoal) && services_.marriedGoalHint &&
                 services_.marriedGoalHint->IsGoalMatching(goal.RelationshipTypes))
            services_.marriedGoalHint->Activate();
    }
    // Needed only at the start; later goals bring their points through Claim.
    if (initialisation) RaiseTrophyScoreFloor();

    currentGoal_ = &chain[current].goal;
    currentState_.SetValue(states_[current]);
    // A closing goal that unlocks a house is left out of the count. With six entries of which the
    // last is such a goal, length is 5 and the third goal (index 2) shows 2 / 5 = 0.4. If it is
    // the only entry, length is 0 and the division is skipped in favour of 1.
    int length = static_cast<int>(chain.size());
    if (chain.back().IsUnlockHouseGoal()) --length;
    claimInProgress_ = false;
    ISequenceGoalsButton* button = services_.button;
    if (button) {
        button->Initialize(
            currentGoal_->LocalizedGoalName,
            length > 0 ? static_cast<float>(currentIndex_) / static_cast<float>(length) : 1.0f);
        button->SetFocusHandler([this] { FocusOnGoal(); });
        button->SetClaimInteractable(true);
    }
    // Dropped ahead of the early returns below, so the branches that need no watch leave none
    // behind from the previous goal.
    stateWatch_.Dispose();
    // True only on a closing house-unlock goal: without one, length is the full chain size, and
    // the check further up has already ruled that index out.
    if (currentIndex_ >= length) {
        // Only the goal that opens the next house is left; the trophy road opens it.
        if (button) button->SetFullProgressState();
        return;
    }
    if (states_[current] == GoalState::ReadyToClaim) {
        OnReadyToClaim();
        return;
    }
    if (button) {
        button->SetDefaultState();
        if (initialisation) button->PlayNewGoalAnimation();
    }
    // CompleteGoal sets currentState_ and so ends up here while the goal is on show. Other values
    // are ignored, including the present one if subscribing delivers it.
    stateWatch_ = currentState_.Subscribe([this](GoalState s) {
        if (s != GoalState::ReadyToClaim) return;
        OnReadyToClaim();
    });
}

// Brings the trophy score up to what the position in the chain implies, and never lowers it: with
// a floor of 150, a score of 120 becomes 150 and a score of 180 stays.
void SequenceGoalsController::RaiseTrophyScoreFloor() {
    TrophyRoadController* road = services_.trophyRoad;
    if (!road) return;
    const house::SettingsContainer& settings = house::SettingsContainer::Instance();
    std::int32_t floor = 0;
    const auto& chain = GoalsData();
    // With only the house-unlock goal left, the floor is the threshold of the road's last reward,
    // so that reward is within reach. Missing settings or an empty reward list leave the floor at
    // 0.
    if (currentIndex_ == static_cast<int>(chain.size()) - 1 && chain.back().IsUnlockHouseGoal()) {
        const house::HouseSettings* house = settings.GetSettings(houseIndex_);
        const core::HouseTrophyRoadSettings* rewards =
            house ? house->GetActiveTrophyRoadSettingsForRewards(settings.TrophyRoadRewardVariantIndex())
                  : nullptr;
        if (rewards && !rewards->Rewards.empty()) floor = rewards->Rewards.back().scoreCountToUnlock;
    } else {
        floor = settings.CalculateTrophyPointsUntilGivenGoal(houseIndex_, currentIndex_);
    }
    road->ForceTrophyScores(std::max(road->CurrentTrophyScore(), floor));
    // Follows the score change, so the road does its follow-up work on the raised score.
    road->PostGoalsInitialized();
}

void SequenceGoalsController::OnReadyToClaim() {
    if (!services_.button) return;
    // A ready goal has nothing left to point at, so focusing is switched off until SetUpChain
    // installs the handler for the next goal.
    services_.button->SetFocusHandler({});
    services_.button->SetReadyToClaimState();
    services_.button->SetClaimHandler([this] { Claim(); });
}

void SequenceGoalsController::Claim() {
    // The flag stays set until SetUpChain clears it, so a second tap while the button is being
    // hidden pays nothing.
    if (claimInProgress_ || !currentGoal_) return;
    int index = FindIndex(*currentGoal_);
    if (index < 0) {
        platform::Log::Error("unknown goal index " + currentGoal_->LocalizedGoalName);
        return;
    }
    std::size_t i = static_cast<std::size_t>(index);
    // Guards against a claim handler that outlives its goal's ready state: only a goal waiting to
    // be claimed pays out.
    if (states_[i] != GoalState::ReadyToClaim) return;
    claimInProgress_ = true;
    if (services_.button) services_.button->SetClaimInteractable(false);
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance()) {
        core::MoneyController* money = core::MoneyController::Instance();
        analytics->RecordSequenceGoal(houseIndex_, index, money ? money->Money().Value() : 0);
    }
    states_[i] = GoalState::AllClaimed;
    if (currentGoal_->Is(core::GoalKind::RelationshipGoal)) DeactivateRelationshipHint();
    if (TrophyRoadController* road = services_.trophyRoad) {
        road->AddTrophyScore(chain_->TrophyRoadScoreCountForGoal, true);
        // The points fly from the claim to the trophy-road button, which then shows the new progress,
        // its badge and the claim reminder.
        road->AddTrophyScoreVisual(chain_->TrophyRoadScoreCountForGoal,
                                   services_.button ? services_.button->ClaimPosition() : platform::Vector3{},
                                   false, nullptr);
    }
    // ShowNextGoal may run inside this call or after it. Save below writes the whole vector as it
    // then stands, so the claim is stored in both cases.
    if (services_.button) services_.button->Hide(true, [this] { ShowNextGoal(); });
    Save();
    progress_.OnNext({});
    // With a button, the hide callback does this; calling it here as well would set the chain up
    // twice.
    if (!services_.button) ShowNextGoal();
}

void SequenceGoalsController::ShowNextGoal() {
    if (!HasGoalsToClaim()) {
        Close();
        return;
    }
    // The new goal is filled in before the button is shown again, so the claimed one does not
    // reappear. Passing false leaves the trophy score alone and the animation to the lines below.
    SetUpChain(false);
    if (services_.button) {
        services_.button->Show(false, {});
        services_.button->PlayNewGoalAnimation();
    }
}

void SequenceGoalsController::CompleteGoal(const core::BaseGoal& goal) {
    int index = FindIndex(goal);
    // Only an open goal changes. Completing one again, or one already claimed, causes no save and
    // no progress event.
    if (index < 0 || states_[static_cast<std::size_t>(index)] != GoalState::None) return;
    // A goal further down the chain may be marked too, but SetUpChain keeps such an early mark for
    // story goals only.
    states_[static_cast<std::size_t>(index)] = GoalState::ReadyToClaim;
    // Wakes stateWatch_, which puts the button in its claim state. For a goal that is not current
    // the button stays as it is.
    if (&goal == currentGoal_) currentState_.SetValue(GoalState::ReadyToClaim);
    if (goal.Is(core::GoalKind::RelationshipGoal)) DeactivateRelationshipHint();
    Save();
    progress_.OnNext({});
}

void SequenceGoalsController::CompleteFirstStoryGoal() {
    for (const core::GoalsDataHouseEntry& entry : GoalsData()) {
        if (!entry.goal.Is(core::GoalKind::StoryGoal)) continue;
        // Later story goals are not tried: once the first has left None, CompleteGoal ignores it
        // and this call has no effect.
        CompleteGoal(entry.goal);
        return;
    }
}

bool SequenceGoalsController::IsGlobalGoalReached(int houseIndex, int goalIndex) const {
    // Houses before the owned one count as reached whole, later ones not at all. If the owned
    // house is 2, then (1, 9) is true, (3, 0) is false, and (2, 4) looks at states_[4], where
    // being ready to claim is enough.
    if (houseIndex < houseIndex_) return true;
    if (houseIndex > houseIndex_ || goalIndex < 0) return false;
    if (goalIndex >= static_cast<int>(states_.size())) return false;
    return states_[static_cast<std::size_t>(goalIndex)] != GoalState::None;
}

// --- the focus button --------------------------------------------------------------------------------------

void SequenceGoalsController::FocusOnGoal() {
    if (!currentGoal_) return;
    switch (currentGoal_->Kind()) {
        case core::GoalKind::RelationshipGoal:
        case core::GoalKind::FindWorkGoal:
        case core::GoalKind::ChildGoal:
            PointAtGoButton();
            break;
        case core::GoalKind::AreaGoal:
            FocusOnArea();
            break;
        case core::GoalKind::UnlockHouseGoal:
            PointAtTrophyRoad();
            break;
        case core::GoalKind::InteractiveGoal:
            FocusOnInteractive();
            break;
        // Kinds without a case, story goals among them, have no place to point at, so the tap does
        // nothing here.
        default:
            break;
    }
}

// These goals come with the events: the goal's name over the Go button and the hand on it, until the
// player next touches the screen.
void SequenceGoalsController::PointAtGoButton() {
    platform::Transform* goButton = services_.goButton ? services_.goButton() : nullptr;
    if (!goButton) return;
    platform::Transform* tooltipPoint =
        services_.goButtonTooltipPoint ? services_.goButtonTooltipPoint() : nullptr;
    ui::UIToolTipView* toolTip = services_.toolTip ? services_.toolTip() : nullptr;
    if (toolTip)
        toolTip->ShowToolTip(platform::LocalizedString(kGoalsTable, currentGoal_->LocalizedGoalName),
                             tooltipPoint ? tooltipPoint : goButton, false,
                             ui::UIToolTipView::DirectionType::Down, nullptr, kGoButtonTooltipSeconds, false);
    PointUntilNextTap(ui::TutorialViewController::TutorialHandView(), goButton, toolTip);
}

void SequenceGoalsController::PointUntilNextTap(ui::TutorialHandView* hand, platform::Transform* point,
                                                ui::UIToolTipView* toolTip) {
    if (hand) hand->Activate(point, false);
    // The next tap may come after the hand or the tooltip is destroyed, so the callback holds weak
    // references and checks each one.
    platform::WeakRef<ui::TutorialHandView> shownHand(hand);
    platform::WeakRef<ui::UIToolTipView> shownTip(toolTip);
    // Ends an earlier wait, so one tap is not handled twice.
    focusHint_.Dispose();
    focusHint_ = ui::OnNextTap([shownHand, shownTip] {
        if (ui::TutorialHandView* pointing = shownHand.Get()) pointing->Hide(true);
        if (ui::UIToolTipView* tip = shownTip.Get()) tip->Hide(true);
    });
}

// The camera glides to the area's ground buy button, which then shines for a while unless its room has a
// highlight of its own.
void SequenceGoalsController::FocusOnArea() {
    const core::AreaType area = currentGoal_->AreaType;
    house::AreasController* areas = services_.shownHouseAreas ? services_.shownHouseAreas() : nullptr;
    platform::Transform* buyPoint = nullptr;
    if (!areas || !areas->TryGetAreaBuyPoint(area, buyPoint)) {
        platform::Log::Error(platform::Format("[{0}] Can't focus on area goal {1}: ",
                                              "SequenceGoalsController", EnumName(area)) +
                             platform::Format("area does not exist in current house index {0}. ",
                                              core::HouseIndexContainer::Instance().HouseIndex()) +
                             "This can happen when the active house differs from the owned house.");
        return;
    }
    const house::AreaGroup* group =
        areas->AreasContainer() ? areas->AreasContainer()->GetAreaGroup(area) : nullptr;
    // Read now and captured by value, so that the callback does not need the group pointer after
    // the camera move.
    const bool hasFocusOnBuy = group && group->hasFocusOnBuy;
    ui::CameraController* camera = ui::CameraController::Instance();
    ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr;
    if (!follow) return;
    // The callback runs when the camera arrives, when the buy controller or this object may be
    // gone. It therefore captures weak references and plain values, but not this.
    platform::WeakRef<house::BuyAreaController> buying(areas->BuyAreaController());
    follow->FollowTarget(
        buyPoint->position(), true, kAreaCameraSeconds,
        [buying, hasFocusOnBuy, flag = std::weak_ptr<bool>(freeCameraAfterFollow_)] {
            if (house::BuyAreaController* controller = buying.Get(); controller && !hasFocusOnBuy)
                controller->SetupFocusFromGoals(kBuyButtonHighlightSeconds);
            ui::CameraController* shown = ui::CameraController::Instance();
            ui::FreeCameraHandler* handler = shown ? shown->FreeCameraHandler() : nullptr;
            if (!handler) return;
            const std::shared_ptr<bool> freeCamera = flag.lock();
            // The flag is read on arrival, so a change made during the move still counts. An
            // expired flag means the controller is gone, and the free camera, its default, is
            // used.
            if (!freeCamera || *freeCamera)
                handler->ActivateFreeCamera();
            else
                handler->ActivateTouchDetectionOnly();
        },
        0);
}

// The next house opens from the trophy road: the reversed hand on its HUD button until the next touch.
void SequenceGoalsController::PointAtTrophyRoad() {
    // Raised whether or not the HUD button is there to point at.
    onFocusOnTrophyRoadView_.Invoke();
    platform::Transform* button = services_.trophyRoadButton ? services_.trophyRoadButton() : nullptr;
    if (button) PointUntilNextTap(ui::TutorialViewController::TutorialHandReversedView(), button);
}

// The piece of furniture that offers the action; else the customisation popup, when opening it does the
// goal; else nothing to show.
void SequenceGoalsController::FocusOnInteractive() {
    const std::int32_t action = currentGoal_->ActionType;
    // A piece in the rooms has first call; when it is found, the call has already done the
    // pointing.
    if (services_.interactiveFocus && services_.interactiveFocus->FocusOnRoomObjectAction(action)) return;
    // Once the popup is known to complete the goal, a missing button ends the search quietly; the
    // error below is for actions that neither way can serve.
    if (services_.completesOnCustomizationOpen && services_.completesOnCustomizationOpen(action)) {
        platform::Transform* button = services_.customizeButton ? services_.customizeButton() : nullptr;
        ui::UIToolTipView* toolTip = services_.toolTip ? services_.toolTip() : nullptr;
        if (button) PointUntilNextTap(ui::TutorialViewController::TutorialHandView(), button, toolTip);
        return;
    }
    platform::Log::Error("no goalInteractiveObject for: " +
                         (services_.interactiveFocus ? services_.interactiveFocus->ActionTypeName(action)
                                                     : std::to_string(action)));
}

// --- closing -----------------------------------------------------------------------------------------------

void SequenceGoalsController::DeactivateRelationshipHint() {
    if (services_.marriedGoalHint) services_.marriedGoalHint->Deactivate();
}

// Reached from Setup when everything was claimed earlier, or after the last claim. It ends the
// watches and the button, while the states stay loaded, so GetGoalState and IsGlobalGoalReached go
// on answering.
void SequenceGoalsController::Close() {
    closed_ = true;
    stateWatch_.Dispose();
    focusHint_.Dispose();
    if (services_.button) services_.button->Close();
}

}  // namespace hw::progression
