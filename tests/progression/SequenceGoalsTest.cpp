/*
 * Runs the controller that leads the player through a house's chain of goals, against a recording
 * button, a flag for finished areas and in-memory preferences. A goal goes from open to ready to
 * claim to claimed; the claim hides the button, and the end of that hide brings the next goal. The
 * first tests follow this path and the states it saves. Later fixtures add a canvas with a Go
 * button, a tooltip and tutorial hands to see where a focus tap points, and then a delayed hint
 * for partner goals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/model/RelationshipType.h"
#include "core/progression/GoalsDataContainer.h"
#include "house/areas/AreasController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/goals/IGoalCompletionCheck.h"
#include "progression/goals/IInteractiveGoalFocus.h"
#include "progression/goals/ISequenceGoalsButton.h"
#include "progression/goals/RelationshipsGoalHint.h"
#include "progression/goals/SequenceGoalsController.h"
#include "tests/support/FakeGraphActivity.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/UIToolTipView.h"
#include "ui/views/UiBuilders.h"

namespace hw::progression {
namespace {

using platform::Preferences;

// Keeps what the controller last told the button instead of drawing it, and lets a test press it
// through the handlers it was given. Tests clear it by assigning a fresh one, so the address the
// controller holds stays the same.
class RecordingButton final : public ISequenceGoalsButton {
  public:
    void Initialize(const std::string& key, float progress) override {
        name = key;
        goalsProgress = progress;
    }
    void SetDefaultState() override { state = "default"; }
    void SetReadyToClaimState() override { state = "claim"; }
    void SetFullProgressState() override { state = "full"; }
    void PlayNewGoalAnimation() override { ++bounces; }
    void SetClaimInteractable(bool value) override { interactable = value; }
    platform::Vector3 ClaimPosition() const override { return {}; }
    void SetClaimHandler(std::function<void()> handler) override { onClaim = std::move(handler); }
    void SetFocusHandler(std::function<void()> handler) override { onFocus = std::move(handler); }
    // The hide animation ends later, as on screen; the test finishes it.
    void Hide(bool, std::function<void()> callback) override { afterHide = std::move(callback); }
    // Unlike Hide, Show drops its callback, so nothing that waits for the end of the show
    // animation runs in these tests.
    void Show(bool, std::function<void()>) override { shown = true; }
    void Close() override { closed = true; }

    // The callback is taken out before it runs, so it runs once, and a Hide made from inside it is
    // kept for the next call. With no hide pending nothing happens.
    void FinishHide() {
        if (auto callback = std::exchange(afterHide, nullptr)) callback();
    }

    std::string name;
    // Outside the range of real progress, so a button that was never initialised can't pass for
    // one at zero.
    float goalsProgress = -1;
    std::string state;
    int bounces = 0;
    bool interactable = false;
    bool shown = false;
    bool closed = false;
    std::function<void()> onClaim;
    // Empty when the button takes no focus taps: the controller clears it once the goal is ready
    // to claim.
    std::function<void()> onFocus;
    std::function<void()> afterHide;
};

// Area goals are complete while the flag says so; nothing else is derived.
class FlagCheck final : public IGoalCompletionCheck {
  public:
    bool IsGoalComplete(const core::BaseGoal& goal) const override {
        return areasDone && goal.Is(core::GoalKind::AreaGoal);
    }
    bool areasDone = false;
};

// Makes a chain with one goal per kind. The name is taken from the size before the push, so the
// goals are goal_0, goal_1 and so on by position, and a test can tell from the button which one is
// shown.
core::GoalsDataContainer Chain(std::vector<std::string> kinds) {
    core::GoalsDataContainer chain;
    chain.TrophyRoadScoreCountForGoal = 10;
    for (std::string& kind : kinds) {
        core::GoalsDataHouseEntry entry;
        entry.goal.LocalizedGoalName = "goal_" + std::to_string(chain.goalsDataHouse.size());
        entry.goal.kind = std::move(kind);
        chain.goalsDataHouse.push_back(std::move(entry));
    }
    return chain;
}

class SequenceGoalsTest : public ::testing::Test {
  protected:
    // gtest calls SetUp after the whole fixture is constructed, so the constructors of the derived
    // fixtures below run before this store is in place.
    void SetUp() override { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    void TearDown() override {
        controller_.reset();
        Preferences::SetCurrent(nullptr);
    }

    // The least the state tests need; the other services keep their defaults. Both pointers lead
    // into the fixture, so the controller must not outlive it.
    SequenceGoalsController::Services ButtonAndCheck() {
        SequenceGoalsController::Services services;
        services.button = &button_;
        services.completionCheck = &check_;
        return services;
    }
    // Starts the controller, or restarts it as a new session would: the saved states stay in the
    // preferences while the button's record is wiped. The old controller goes first, because it
    // still points to that button. A reference from an earlier Start is dead after this call.
    SequenceGoalsController& Start(const core::GoalsDataContainer& chain) {
        controller_.reset();
        button_ = RecordingButton{};
        controller_ = std::make_unique<SequenceGoalsController>(ButtonAndCheck(), &chain);
        controller_->Setup();
        return *controller_;
    }
    // The key ends in the house index, which is 0 as long as a test does not write HouseId.
    static std::string SavedStates() { return Preferences::Current().GetString("SequenceGoalStates_0"); }
    // A whole claim as the player sees it: the tap, then the end of the hide, which is when the
    // controller moves on. A failed ASSERT here leaves this helper but not the test that called
    // it.
    void ClaimAndShowNext() {
        ASSERT_TRUE(button_.onClaim);
        button_.onClaim();
        button_.FinishHide();
    }

    // The button and the check are declared before controller_, so they are destroyed after it.
    RecordingButton button_;
    FlagCheck check_;
    std::unique_ptr<SequenceGoalsController> controller_;
};

TEST_F(SequenceGoalsTest, AFreshHouseShowsItsFirstGoalOpenAndSavesNothing) {
    core::GoalsDataContainer chain = Chain({"StoryGoal", "AreaGoal", "UnlockHouseGoal"});
    Start(chain);
    EXPECT_EQ(button_.name, "goal_0");
    EXPECT_FLOAT_EQ(button_.goalsProgress, 0.0f);
    EXPECT_EQ(button_.state, "default");
    // The key is missing altogether, not just empty: starting alone writes nothing, and the first
    // change of state does.
    EXPECT_FALSE(Preferences::Current().HasKey("SequenceGoalStates_0"));
}

TEST_F(SequenceGoalsTest, TheFirstEventReadiesTheStoryGoalAndItsClaimMovesOnOnce) {
    core::GoalsDataContainer chain = Chain({"StoryGoal", "AreaGoal", "StoryGoal", "UnlockHouseGoal"});
    SequenceGoalsController& goals = Start(chain);
    goals.CompleteFirstStoryGoal();
    EXPECT_EQ(button_.state, "claim");
    // One number per goal, in chain order: 0 is open, 1 ready to claim, 2 claimed.
    EXPECT_EQ(SavedStates(), "[1,0,0,0]");

    button_.onClaim();
    button_.onClaim();  // a second tap before the button is gone
    EXPECT_FALSE(button_.interactable);
    // The claim is saved at the tap and not when the hide ends. The second tap adds nothing: goal
    // 1 is still 0.
    EXPECT_EQ(SavedStates(), "[2,0,0,0]");
    button_.FinishHide();
    EXPECT_EQ(goals.CurrentIndex(), 1);
    // One goal is claimed and the bar counts three of the four: the closing house unlock is not a
    // step of its own but the full bar.
    EXPECT_FLOAT_EQ(button_.goalsProgress, 1.0f / 3.0f);
    EXPECT_EQ(button_.state, "default");
    EXPECT_TRUE(button_.interactable);

    // Events complete only the first story goal; the later one waits for its own way.
    goals.CompleteFirstStoryGoal();
    EXPECT_EQ(SavedStates(), "[2,0,0,0]");
}

TEST_F(SequenceGoalsTest, AGoalFoundCompleteOnStartOffersItsClaimAtOnce) {
    core::GoalsDataContainer chain = Chain({"AreaGoal", "UnlockHouseGoal"});
    // Nothing calls CompleteGoal in this test. The claim comes from the check alone, which is
    // asked while the controller starts, so the flag has to be set before.
    check_.areasDone = true;
    Start(chain);
    EXPECT_EQ(button_.state, "claim");
}

TEST_F(SequenceGoalsTest, OnlyStoryGoalsKeepACompletionEarnedAheadOfTheirTurn) {
    core::GoalsDataContainer chain = Chain({"AreaGoal", "StoryGoal", "InteractiveGoal", "UnlockHouseGoal"});
    SequenceGoalsController& goals = Start(chain);
    // Goal 0 is still the current one, so both completions come ahead of their turn. Both are
    // saved as 1 all the same.
    goals.CompleteGoal(chain.goalsDataHouse[1].goal);
    goals.CompleteGoal(chain.goalsDataHouse[2].goal);
    EXPECT_EQ(SavedStates(), "[0,1,1,0]");
    // The difference shows on the restart: the story goal keeps its claim, while the interactive
    // goal falls back to None and has to be done when its turn comes.
    Start(chain);
    EXPECT_EQ(controller_->States(), (std::vector<GoalState>{GoalState::None, GoalState::ReadyToClaim,
                                                             GoalState::None, GoalState::None}));
}

TEST_F(SequenceGoalsTest, AChainEndingInTheHouseUnlockStaysAtFullProgress) {
    core::GoalsDataContainer chain = Chain({"StoryGoal", "UnlockHouseGoal"});
    SequenceGoalsController& goals = Start(chain);
    goals.CompleteFirstStoryGoal();
    ClaimAndShowNext();
    // The house unlock is now the current goal. It shows as a full bar instead of a claim, and the
    // chain stays open.
    EXPECT_EQ(button_.state, "full");
    EXPECT_FALSE(goals.IsClosed());
    Start(chain);  // goals is gone from here on
    EXPECT_EQ(button_.state, "full");
}

TEST_F(SequenceGoalsTest, AChainWithoutTheHouseUnlockClosesForGoodAfterItsLastClaim) {
    core::GoalsDataContainer chain = Chain({"StoryGoal"});
    SequenceGoalsController& goals = Start(chain);
    goals.CompleteFirstStoryGoal();
    ClaimAndShowNext();
    // No goal follows the claimed one, so the end of the hide closes the button instead of
    // bringing it back.
    EXPECT_TRUE(button_.closed);
    Start(chain);
    // Start wiped the button's record, so this close comes from the new controller, which found
    // the one goal already claimed in the preferences.
    EXPECT_TRUE(button_.closed);
    EXPECT_TRUE(controller_->IsClosed());
}

struct SavedStatesCase {
    const char* saved;
    std::vector<GoalState> loaded;
};
// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class SequenceGoalsLoadTest : public SequenceGoalsTest,
                              public ::testing::WithParamInterface<SavedStatesCase> {};

TEST_P(SequenceGoalsLoadTest, SavedStatesAreFittedToTheChain) {
    // The saved text has to be there before the controller is made. Setup is not called, and empty
    // services are enough to read the states back.
    Preferences::Current().SetString("SequenceGoalStates_0", GetParam().saved);
    core::GoalsDataContainer chain = Chain({"StoryGoal", "StoryGoal", "StoryGoal"});
    controller_ = std::make_unique<SequenceGoalsController>(SequenceGoalsController::Services{}, &chain);
    EXPECT_EQ(controller_->States(), GetParam().loaded);
}

using S = GoalState;
// Five saved states for three goals: the last two are dropped. One saved state: the rest are
// filled with None. An empty list, or text that can't be parsed, gives None throughout.
INSTANTIATE_TEST_SUITE_P(Lengths, SequenceGoalsLoadTest,
                         ::testing::Values(SavedStatesCase{"[2,1,0,2,2]",
                                                           {S::AllClaimed, S::ReadyToClaim, S::None}},
                                           SavedStatesCase{"[2]", {S::AllClaimed, S::None, S::None}},
                                           SavedStatesCase{"[]", {S::None, S::None, S::None}},
                                           SavedStatesCase{"not json", {S::None, S::None, S::None}}));

struct ReachedCase {
    int house;
    int goal;
    bool reached;
};
class SequenceGoalsReachedTest : public SequenceGoalsTest,
                                 public ::testing::WithParamInterface<ReachedCase> {};

TEST_P(SequenceGoalsReachedTest, GoalsOfEarlierHousesAreReachedAndLaterOnesNot) {
    // The player is in house 1, so the states are read from the key ending in 1. Its goals are
    // claimed, ready to claim and open, in that order.
    Preferences::Current().SetInt("HouseId", 1);
    Preferences::Current().SetString("SequenceGoalStates_1", "[2,1,0]");
    core::GoalsDataContainer chain = Chain({"StoryGoal", "StoryGoal", "StoryGoal"});
    controller_ = std::make_unique<SequenceGoalsController>(SequenceGoalsController::Services{}, &chain);
    EXPECT_EQ(controller_->IsGlobalGoalReached(GetParam().house, GetParam().goal), GetParam().reached);
}

// House 0 lies behind the player, so even goal 5 counts as reached though this chain has three
// goals; house 2 lies ahead, so its first does not. In house 1 the claimed goal 0 and the ready
// goal 1 are reached, while the open goal 2, the index -1 and the index 3 past the end are not.
INSTANTIATE_TEST_SUITE_P(Houses, SequenceGoalsReachedTest,
                         ::testing::Values(ReachedCase{0, 5, true}, ReachedCase{2, 0, false},
                                           ReachedCase{1, -1, false}, ReachedCase{1, 0, true},
                                           ReachedCase{1, 1, true}, ReachedCase{1, 2, false},
                                           ReachedCase{1, 3, false}));

// ---- pointing the player to the current goal

// Where the tap leaves a pointing hand.
enum class Pointed { Nothing, GoButton, CustomizeButton, TrophyRoadButton };

// A kind of goal, the state of the house around it, and what a tap must lead to. The last three
// fields have defaults, so the plain cases give three values.
struct FocusCase {
    const char* name;
    const char* kind;
    Pointed pointed;
    // The error the tap logs, or nothing.
    const char* logLine = nullptr;
    // For interactive goals: a piece of the house offers the action; the customisation popup lists it.
    bool pieceOffers = false;
    bool popupLists = false;
};

// Shows the piece when one offers the action, and remembers what it was asked.
class RecordingInteractiveFocus final : public IInteractiveGoalFocus {
  public:
    // True means the piece has shown itself, and the controller then looks no further: in the case
    // where a piece offers the action and the popup lists it too, no hand appears.
    bool FocusOnRoomObjectAction(std::int32_t actionType) override {
        asked.push_back(actionType);
        return pieceOffers;
    }
    std::string ActionTypeName(std::int32_t actionType) const override {
        // Another type would show up as a question mark in the logged error and fail the
        // comparison.
        return actionType == kClosetChangeClothes ? "ClosetChangeClothes" : "?";
    }
    // The focus test expects this value as a plain 18, so the two have to change together.
    static constexpr std::int32_t kClosetChangeClothes = 18;
    bool pieceOffers = false;
    std::vector<std::int32_t> asked;
};

// Makes gtest print a failing case by its name instead of its bytes. It is found through the
// type's namespace, so it has to stay beside FocusCase.
void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.name;
}

// The HUD's Go button with its tooltip point, the tooltip and the tutorial hands on one canvas.
class SequenceGoalsGoButtonTest : public SequenceGoalsTest {
  protected:
    SequenceGoalsGoButtonTest()
        : canvas_(*platform::UiFactory::CreateCanvas("Screen").rectTransform()),
          hands_(ui::TutorialViewController::Create(canvas_)) {
        goButton_ = &ui::UiBuilders::Node("EventButton", canvas_, {0, -700}, {420, 200});
        tooltipPoint_ = &ui::UiBuilders::Node("TooltipPoint", *goButton_, {0, 120}, {0, 0});
        platform::RectTransform& node = ui::UiBuilders::Node("ToolTip", canvas_, {0, 0}, {460, 150});
        toolTip_ = &node.gameObject().AddComponent<ui::UIToolTipView>();
        toolTip_->RectTransform = &node;
        auto& showable = node.gameObject().AddComponent<ui::CanvasGroupShowable>();
        showable.canvasGroup = &node.gameObject().AddComponent<platform::CanvasGroup>();
        toolTip_->showable = &showable;
        toolTip_->textTooltip =
            &ui::UiBuilders::AddText(ui::UiBuilders::Node("Text", node, {0, 0}, {430, 130}), 30);
        toolTip_->arrowDirectionDownImage = &ui::UiBuilders::AddImage(
            ui::UiBuilders::Node("ArrowDown", node, {0, -90}, {40, 40}), "arrow", false);
        // The arrow and the whole tooltip start hidden, so a test that finds them active knows the
        // tap showed them.
        toolTip_->arrowDirectionDownImage->gameObject().SetActive(false);
        node.gameObject().SetActive(false);
        areas_ = &platform::GameObject::Create("House").AddComponent<house::AreasController>();
        customizeButton_ = &ui::UiBuilders::Node("CustomizeButton", canvas_, {-400, 600}, {150, 150});
        trophyRoadButton_ = &ui::UiBuilders::Node("TrophyRoadButton", canvas_, {400, 500}, {230, 190});
    }
    // TearDown has run by now, so the controller is normally gone already; the reset keeps it
    // ahead of the canvas and the house that its services reach. Input is shared between tests and
    // is cleared so that a tap does not carry over. The house is an object of its own, not under
    // the canvas, and needs its own call.
    ~SequenceGoalsGoButtonTest() override {
        controller_.reset();
        platform::Input::Reset();
        platform::GameObject::DestroyImmediate(&canvas_.gameObject());
        platform::GameObject::DestroyImmediate(&areas_->gameObject());
    }

    // Adds the screen to the basic services. The lookups are functions that capture the fixture,
    // so they give what the members hold at the time of the call.
    SequenceGoalsController::Services Services() {
        SequenceGoalsController::Services services = ButtonAndCheck();
        services.shownHouseAreas = [this] { return areas_; };
        services.goButton = [this] { return goButton_; };
        services.goButtonTooltipPoint = [this] { return tooltipPoint_; };
        services.toolTip = [this] { return toolTip_; };
        services.interactiveFocus = &interactive_;
        // Stands in for the customisation popup's list: it holds the closet action alone, and that
        // only when the case sets the flag.
        services.completesOnCustomizationOpen = [this](std::int32_t type) {
            return popupLists_ && type == RecordingInteractiveFocus::kClosetChangeClothes;
        };
        services.customizeButton = [this] { return customizeButton_; };
        services.trophyRoadButton = [this] { return trophyRoadButton_; };
        return services;
    }
    // Called once in a test, before there is a controller, so unlike Start it has none to drop
    // first.
    void StartWithGoButton(const core::GoalsDataContainer& chain) {
        button_ = RecordingButton{};
        controller_ = std::make_unique<SequenceGoalsController>(Services(), &chain);
        controller_->Setup();
    }
    // The hands are reached through static accessors, so these helpers rely on the
    // TutorialViewController that the fixture created.
    static ui::TutorialHandView& Hand() { return *ui::TutorialViewController::TutorialHandView(); }
    static ui::TutorialHandView& ReversedHand() {
        return *ui::TutorialViewController::TutorialHandReversedView();
    }
    // The hand the tap leaves on screen, and what it points at.
    Pointed PointedAt() const {
        const bool hand = Hand().gameObject().activeSelf();
        const bool reversed = ReversedHand().gameObject().activeSelf();
        // The Go and customise buttons are pointed at by the plain hand and the trophy road by the
        // reversed one. A match also needs the other hand to be hidden.
        if (hand && !reversed && Hand().Point() == goButton_) return Pointed::GoButton;
        if (hand && !reversed && Hand().Point() == customizeButton_) return Pointed::CustomizeButton;
        if (reversed && !hand && ReversedHand().Point() == trophyRoadButton_)
            return Pointed::TrophyRoadButton;
        // Two hands at once, or a hand on something else, gives a value outside the enum. It
        // equals no expected value, so the test fails instead of taking a stray hand for Nothing.
        return hand || reversed ? static_cast<Pointed>(-1) : Pointed::Nothing;
    }
    bool HandOnGoButton() const { return Hand().gameObject().activeSelf() && Hand().Point() == goButton_; }
    bool ToolTipShown() const { return toolTip_->gameObject().activeSelf(); }

    platform::FrameLoop loop_;
    // Declared before hands_, which is created on this canvas; members are initialised in the
    // order they are declared.
    platform::RectTransform& canvas_;
    ui::TutorialViewController& hands_;
    platform::RectTransform* goButton_ = nullptr;
    platform::RectTransform* tooltipPoint_ = nullptr;
    ui::UIToolTipView* toolTip_ = nullptr;
    // A house whose rooms are not built.
    house::AreasController* areas_ = nullptr;
    platform::RectTransform* customizeButton_ = nullptr;
    platform::RectTransform* trophyRoadButton_ = nullptr;
    RecordingInteractiveFocus interactive_;
    bool popupLists_ = false;
};

class SequenceGoalsFocusTest : public SequenceGoalsGoButtonTest,
                               public ::testing::WithParamInterface<FocusCase> {};

TEST_P(SequenceGoalsFocusTest, TheTapPointsWhereTheGoalIsDoneUntilTheNextTap) {
    core::GoalsDataContainer chain = Chain({GetParam().kind, "UnlockHouseGoal"});
    // Both fields are set whatever the kind. The area shows up in the area goal's logged line, and
    // the action in what the interactive goal asks its piece.
    chain.goalsDataHouse[0].goal.AreaType = core::AreaType::H01BedRoom;
    chain.goalsDataHouse[0].goal.ActionType = RecordingInteractiveFocus::kClosetChangeClothes;
    interactive_.pieceOffers = GetParam().pieceOffers;
    popupLists_ = GetParam().popupLists;
    StartWithGoButton(chain);
    int trophyRoadFocus = 0;
    controller_->OnFocusOnTrophyRoadView().Add([&] { ++trophyRoadFocus; });
    ASSERT_TRUE(button_.onFocus) << "the open goal's focus face takes taps";
    // The capture begins after Setup, so errors logged while starting don't count against the tap.
    platform::ScopedLogCapture log;
    button_.onFocus();
    loop_.RunFrames(3);
    // Errors are gathered as a whole list, so a case without a line also proves that the tap
    // logged none. Entries of other levels are left out.
    std::vector<std::string> errors;
    for (const platform::LogEntry& entry : log.Entries())
        if (entry.level == platform::LogLevel::Error) errors.push_back(entry.message);
    EXPECT_EQ(errors,
              GetParam().logLine ? std::vector<std::string>{GetParam().logLine} : std::vector<std::string>{});
    EXPECT_EQ(PointedAt(), GetParam().pointed);
    // The event fires once for the house unlock, together with the reversed hand, and not at all
    // for the other kinds.
    EXPECT_EQ(trophyRoadFocus, GetParam().pointed == Pointed::TrophyRoadButton ? 1 : 0);
    const bool interactive = std::string(GetParam().kind) == "InteractiveGoal";
    EXPECT_EQ(interactive_.asked, interactive ? std::vector<std::int32_t>{18} : std::vector<std::int32_t>{})
        << "only an interactive goal looks for its piece";
    const bool onGoButton = GetParam().pointed == Pointed::GoButton;
    EXPECT_EQ(ToolTipShown(), onGoButton);
    if (onGoButton) {
        EXPECT_EQ(toolTip_->textTooltip->text(), "goal_0") << "the goal's name (its key without a table)";
        EXPECT_FLOAT_EQ(toolTip_->transform().position().y, tooltipPoint_->position().y);
        EXPECT_TRUE(toolTip_->arrowDirectionDownImage->gameObject().activeSelf())
            << "above its point, arrow down";
    }

    // The first press anywhere takes the hand and the tooltip away at once.
    platform::Input::Tap({100, 100});
    loop_.RunFrames(1);
    // For the cases that pointed at nothing, this shows that the press brings nothing up either.
    EXPECT_EQ(PointedAt(), Pointed::Nothing);
    EXPECT_FALSE(ToolTipShown());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SequenceGoalsFocusTest,
    ::testing::Values(
        FocusCase{"RelationshipGoal", "RelationshipGoal", Pointed::GoButton},
        FocusCase{"FindWorkGoal", "FindWorkGoal", Pointed::GoButton},
        FocusCase{"ChildGoal", "ChildGoal", Pointed::GoButton},
        FocusCase{"StoryGoal", "StoryGoal", Pointed::Nothing},
        // The house shown has no buy point for the room (here: no room built at all).
        FocusCase{
            "AreaGoalWithoutBuyPoint", "AreaGoal", Pointed::Nothing,
            "[SequenceGoalsController] Can't focus on area goal H01BedRoom: area does not exist in "
            "current house index 0. This can happen when the active house differs from the owned house."},
        // The piece shows itself (its tooltip and the camera's focus); no hand.
        FocusCase{"InteractiveGoalAtAPiece", "InteractiveGoal", Pointed::Nothing, nullptr, true, true},
        FocusCase{"InteractiveGoalOfTheCustomisationPopup", "InteractiveGoal", Pointed::CustomizeButton,
                  nullptr, false, true},
        FocusCase{"InteractiveGoalWithoutPiece", "InteractiveGoal", Pointed::Nothing,
                  "no goalInteractiveObject for: ClosetChangeClothes"},
        FocusCase{"UnlockHouseGoal", "UnlockHouseGoal", Pointed::TrophyRoadButton}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(SequenceGoalsGoButtonTest, AGoalReadyToClaimTakesNoFocusTaps) {
    core::GoalsDataContainer chain = Chain({"FindWorkGoal", "UnlockHouseGoal"});
    StartWithGoButton(chain);
    // Starting gave the button a focus handler for the open goal. Completing the goal has to take
    // it away again, or a tap would still send the player off to a job already done.
    controller_->CompleteGoal(chain.goalsDataHouse[0].goal);
    EXPECT_EQ(button_.state, "claim");
    EXPECT_FALSE(button_.onFocus);
}

// ---- the partner goal's hint

struct CoverCase {
    const char* name;
    bool event;  // else a popup
};

void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

// The focus fixture with the married hint, a popup to open and an event to play.
class RelationshipsGoalHintTest : public SequenceGoalsGoButtonTest {
  protected:
    RelationshipsGoalHintTest() {
        // The stages this hint speaks for. A partner goal asking for Married or Dating gets the
        // hand, and one asking for LookingForPartner does not.
        hint_.relationshipTypes = {core::RelationshipType::Dating, core::RelationshipType::Married};
        popups_ = &platform::GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        popups_->Construct(nullptr);
        popup_ = hw::testing::AddScenePopup<ui::BasePopup>(*popups_, "SomePopup");
    }
    // Runs before the base destructor, so the controller goes first, then the popup and its
    // manager, while the canvas and the Go button still stand.
    ~RelationshipsGoalHintTest() override {
        controller_.reset();
        platform::GameObject::DestroyImmediate(&popup_->gameObject());
        platform::GameObject::DestroyImmediate(&popups_->gameObject());
    }

    // The hint is added to a local copy of the services before the controller is made from them,
    // so the other fixtures' tests run without one.
    void StartWithHint(const core::GoalsDataContainer& chain) {
        button_ = RecordingButton{};
        SequenceGoalsController::Services services = Services();
        services.marriedGoalHint = &hint_;
        controller_ = std::make_unique<SequenceGoalsController>(services, &chain);
        controller_->Setup();
    }
    // The partner goal comes first, then a job goal that the hint must leave alone, then the house
    // unlock that ends the chain.
    static core::GoalsDataContainer PartnerThenJob(std::vector<core::RelationshipType> asked) {
        core::GoalsDataContainer chain = Chain({"RelationshipGoal", "FindWorkGoal", "UnlockHouseGoal"});
        chain.goalsDataHouse[0].goal.RelationshipTypes = std::move(asked);
        return chain;
    }
    // Covers the Go button in one of two ways: an event through its activity flag, or a popup by
    // showing it. A call with covered false undoes the call with true of the same kind, so they
    // come in pairs.
    void Cover(bool event, bool covered) {
        if (event) {
            events_.IsGraphActive().SetValue(covered);
        } else if (covered) {
            popups_->ShowPopup(popup_);
        } else {
            popup_->Hide(true);
        }
    }

    test::FakeGraphActivity events_;
    ui::PopupManager* popups_ = nullptr;
    ui::BasePopup* popup_ = nullptr;
    // Destroyed after this class's destructor body but before the base destructor, so the button
    // its function returns is still there. The function reads goButton_ when it is called.
    RelationshipsGoalHint hint_{[this] { return goButton_; }};
};

class RelationshipsGoalHintCoverTest : public RelationshipsGoalHintTest,
                                       public ::testing::WithParamInterface<CoverCase> {};

TEST_P(RelationshipsGoalHintCoverTest, TheHandComesAfterItsDelayAndStandsAsideWhileCovered) {
    core::GoalsDataContainer chain = PartnerThenJob({core::RelationshipType::Married});
    StartWithHint(chain);
    loop_.RunFor(1.5);
    EXPECT_FALSE(Hand().gameObject().activeSelf()) << "not before its two seconds";
    // 1.5 seconds were short of the two-second delay; one more makes 2.5 and passes it.
    loop_.RunFor(1.0);
    EXPECT_TRUE(HandOnGoButton());

    Cover(GetParam().event, true);
    loop_.RunFor(1.0);
    EXPECT_FALSE(Hand().gameObject().activeSelf());
    Cover(GetParam().event, false);
    // Half a second is less than the first delay, so the hand comes back without waiting its two
    // seconds again.
    loop_.RunFor(0.5);
    EXPECT_TRUE(HandOnGoButton()) << "back once nothing covers the Go button";
}

INSTANTIATE_TEST_SUITE_P(Covers, RelationshipsGoalHintCoverTest,
                         ::testing::Values(CoverCase{"Event", true}, CoverCase{"Popup", false}),
                         [](const ::testing::TestParamInfo<CoverCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RelationshipsGoalHintTest, AGoalReachedTakesTheHandAwayForGoodAndItsClaimLeavesItAway) {
    core::GoalsDataContainer chain = PartnerThenJob({core::RelationshipType::Dating});
    StartWithHint(chain);
    loop_.RunFor(3.0);
    ASSERT_TRUE(HandOnGoButton());
    // Reaching the goal is enough to end the hint: nothing has been claimed yet when the hand has
    // to be gone.
    controller_->CompleteGoal(chain.goalsDataHouse[0].goal);
    loop_.RunFor(1.0);
    EXPECT_FALSE(hint_.IsActive());
    EXPECT_FALSE(Hand().gameObject().activeSelf());
    // Uncovering brought the hand back in the cover test. Here the same coming and going must not,
    // since the goal is already reached.
    Cover(false, true);
    Cover(false, false);
    loop_.RunFor(3.0);
    EXPECT_FALSE(Hand().gameObject().activeSelf()) << "a popup that comes and goes brings nothing back";

    ClaimAndShowNext();
    // Three seconds, more than the hint's delay, so a hint wrongly started for the next goal would
    // have shown its hand by now.
    loop_.RunFor(3.0);
    EXPECT_EQ(controller_->CurrentIndex(), 1);
    EXPECT_FALSE(hint_.IsActive()) << "the job goal has no hint of its own";
    EXPECT_FALSE(Hand().gameObject().activeSelf());
}

TEST_F(RelationshipsGoalHintTest, APartnerGoalOfOtherStagesGetsNoHint) {
    core::GoalsDataContainer chain = PartnerThenJob({core::RelationshipType::LookingForPartner});
    StartWithHint(chain);
    // Also past the two-second delay, so the hand is missing for good and not just late.
    loop_.RunFor(3.0);
    EXPECT_FALSE(hint_.IsActive());
    EXPECT_FALSE(Hand().gameObject().activeSelf());
}

}  // namespace
}  // namespace hw::progression
