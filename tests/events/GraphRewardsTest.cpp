/*
 * Tests the reward track and the result card that displays and pays it. The first group works on
 * the controller alone: claims move its position, a completed list may start a cool-down, and both
 * survive a save. The later groups open the real card over a canvas, where each showing with an
 * active track claims the current reward, then animates the line, the cards and the stat bars
 * while frames run. Position and energy switch must be set before the card is opened, since the
 * row is laid out at that moment. Preferences, clock, screen, touch input and the track's counters
 * are process-wide and are reset around the tests that use them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/DynamicGraphMultiplier.h"
#include "core/economy/MoneyController.h"
#include "core/hud/IPersonStatsVisual.h"
#include "events/EventNodeRegistry.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/GraphRewardsController.h"
#include "events/graph/BaseGraph.h"
#include "events/popups/EventPopupsBuilder.h"
#include "events/popups/GraphResultPopup.h"
#include "events/popups/GraphRewardPointView.h"
#include "events/popups/GraphRewardView.h"
#include "events/popups/GraphRewardsViewController.h"
#include "events/popups/PersonStatView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/graph/GraphLoader.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/EnergyController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/ElasticScrollRect.h"

namespace hw::events {
namespace {

using Reward = GraphRewardsGroup::RewardData;

// Entries 0 and 2 are money (50 and 100); the others give 5 of something. Many expectations rest
// on the length of five: position 7, for example, means entry 7 mod 5 = 2, the 100.
GraphRewardsGroup FiveRewards() {
    GraphRewardsGroup group;
    group.RewardsData = {{core::StatType::None, 50, 0},
                         {core::StatType::Happiness, 0, 5},
                         {core::StatType::None, 100, 0},
                         {core::StatType::Intellect, 0, 5},
                         {core::StatType::HardCurrency, 0, 5}};
    return group;
}

// --- the reward track --------------------------------------------------------------------------------------

class GraphRewardsControllerTest : public ::testing::Test {
  protected:
    GraphRewardsControllerTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        clock_->SetElapsedSource(nullptr);
        platform::DeviceClock::SetCurrent(clock_);
        rewards_->groupsIntervalInSeconds = 600;
        // Setup comes last because it reads the saved record and compares times with the current
        // clock. The controller gets a pointer to the group, which is declared before it and so
        // outlives it.
        rewards_->Setup(&group_);
    }
    ~GraphRewardsControllerTest() override {
        platform::DeviceClock::SetCurrent(nullptr);
        platform::Preferences::SetCurrent(nullptr);
    }

    std::shared_ptr<platform::VirtualDeviceClock> clock_ =
        std::make_shared<platform::VirtualDeviceClock>(platform::DateTime::FromParts(2026, 1, 5, 9, 0, 0));
    GraphRewardsGroup group_ = FiveRewards();
    std::unique_ptr<GraphRewardsController> rewards_ = std::make_unique<GraphRewardsController>();
};

TEST_F(GraphRewardsControllerTest, EnergyOffACompletedListCoolsDownIgnoresClaimsAndThenStartsOver) {
    int refreshes = 0;
    rewards_->OnRefreshProgress().Add([&refreshes] { ++refreshes; });
    // The argument says whether completing the list starts a cool-down, as it does with energy
    // off. Five claims on five rewards bring the position back to 0 and start the 600 seconds.
    for (int i = 0; i < 5; ++i) rewards_->SetRewardClaimed(true);
    EXPECT_EQ(rewards_->GetCurrentRewardIndex(), 0);
    float left = 0;
    ASSERT_TRUE(rewards_->TryGetRemainingTime(left));
    EXPECT_FLOAT_EQ(left, 600);

    rewards_->SetRewardClaimed(true);
    EXPECT_EQ(rewards_->GetCurrentRewardIndex(), 0) << "a claim during the cool-down changes nothing";
    // The ignored claim also sends no refresh, so the count stays at the five real ones.
    EXPECT_EQ(refreshes, 5);

    // Exactly 600 seconds is already enough for the cool-down to be over, and the next claim
    // counts again.
    clock_->Advance(platform::TimeSpan::FromSeconds(600));
    EXPECT_FALSE(rewards_->IsTimerActive());
    rewards_->SetRewardClaimed(true);
    EXPECT_EQ(rewards_->GetCurrentRewardIndex(), 1);
}

TEST_F(GraphRewardsControllerTest, EnergyOnThePositionGrowsPastTheEndWithoutACoolDown) {
    // With energy on, the position is a running count and does not wrap: seven claims on a list of
    // five give 7. Where a reward is needed, it is found by the remainder.
    for (int i = 0; i < 7; ++i) rewards_->SetRewardClaimed(false);
    EXPECT_EQ(rewards_->GetCurrentRewardIndex(), 7);
    EXPECT_FALSE(rewards_->IsTimerActive());
}

TEST_F(GraphRewardsControllerTest, TheSavedPositionAndCoolDownComeBackAtTheNextStart) {
    rewards_->Save();
    EXPECT_FALSE(platform::Preferences::Current().HasKey("GraphRewardsData"))
        << "nothing claimed, nothing written";
    rewards_->SetRewardClaimed(true);
    rewards_->Save();
    // Pins the exact text of the record, which later starts have to read back. With no cool-down
    // running, the unlock time is the earliest possible date.
    EXPECT_EQ(platform::Preferences::Current().GetString("GraphRewardsData"),
              R"({"groupIndex":0,"rewardIndex":1,"unlockDateTime":"0001-01-01T00:00:00.0000000Z"})");
    // Four more claims make five, which completes the list and starts the cool-down that the
    // second save stores.
    for (int i = 0; i < 4; ++i) rewards_->SetRewardClaimed(true);
    rewards_->Save();

    // The interval is not set on this new controller, so the 600 seconds left can only come from
    // the saved unlock time. The clock has not moved in between.
    rewards_ = std::make_unique<GraphRewardsController>();
    rewards_->Setup(&group_);
    EXPECT_EQ(rewards_->GetCurrentRewardIndex(), 0);
    float left = 0;
    EXPECT_TRUE(rewards_->TryGetRemainingTime(left));
    EXPECT_FLOAT_EQ(left, 600);
}

TEST_F(GraphRewardsControllerTest, AnUnreadableRecordStartsTheTrackOverWithAWarning) {
    // Well-formed JSON, but with a position below zero and no unlock time. Such a record is
    // dropped as a whole, and the track starts from 0.
    platform::Preferences::Current().SetString("GraphRewardsData", R"({"groupIndex":0,"rewardIndex":-3})");
    // The record is read in Setup, so capturing must begin before it.
    platform::ScopedLogCapture log;
    rewards_ = std::make_unique<GraphRewardsController>();
    rewards_->Setup(&group_);
    EXPECT_EQ(rewards_->GetCurrentRewardIndex(), 0);
    EXPECT_TRUE(log.Contains("[GraphRewards] unreadable"));
}

// --- the result card ---------------------------------------------------------------------------------------

// The result card over its popups, with the track, money and energy as the game has them.
class GraphResultPopupTest : public ::testing::Test {
  protected:
    GraphResultPopupTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        core::DynamicGraphMultiplier::SetInstanceForTests(std::make_shared<core::DynamicGraphMultiplier>());
        // These counters outlive a single card, so without the reset a test would depend on the
        // showings of the tests before it.
        GraphRewardsViewController::ResetCountersForTests();
        // The size is fixed because several tests compare screen positions and drag by a number of
        // pixels.
        platform::Screen::SetSize(1080, 1920);
        platform::Input::Reset();
        // The drag tests send touches, and these reach the scroll view through an event system.
        platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        auto& root = *platform::UiFactory::CreateCanvas("Popups").rectTransform();
        manager_ = &root.gameObject().AddComponent<ui::PopupManager>();
        manager_->Construct(nullptr);
        BuildEventPopups(*manager_);
        root_ = &root;
        money_->Setup();
        popup_ = manager_->GetPopup<GraphResultPopup>();
        popup_->Construct(money_, nullptr, nullptr);
        // The popup is never handed this controller, yet opening the card reads and advances its
        // position.
        rewards_.Setup(&group_);
    }
    ~GraphResultPopupTest() override {
        // The popups are destroyed and given two frames to go while the screen, the input and the
        // multiplier are still set up; the resets follow.
        platform::GameObject::Destroy(&root_->gameObject());
        loop_.RunFrames(2);
        platform::Input::Reset();
        platform::Screen::Reset();
        core::DynamicGraphMultiplier::ResetForTests();
        platform::Preferences::SetCurrent(nullptr);
    }

    void Open(const std::string& text = "Done.", const std::string& message = "") {
        // The card is shown first and filled second. The two triples are health, happiness and
        // intellect before and after the event. With the track active, this call also claims one
        // reward, so a second Open starts one position further on.
        manager_->ShowPopup(popup_);
        popup_->Initialize(1, text, {50, 50, 50}, {53, 50, 40}, message);
    }
    float PanelY() const { return popup_->viewPopup->anchoredPosition().y; }
    GraphRewardsViewController& Track() const { return *popup_->graphRewardsViewController; }
    platform::ScrollRect& Scroll() const {
        return *Track().rewardsRoot->GetComponent<platform::ScrollRect>();
    }
    // A finger drawn sideways over the row and held there.
    void Press(float dx) {
        const platform::Vector2 from = Track().rewardsRoot->ScreenCenter();
        platform::Input::BeginTouch(0, from);
        // The touch needs a frame of its own to register as a press before it starts to move.
        loop_.RunFrames(1);
        // The travel is spread over ten frames, so 600 pixels arrive as steps of 60, like a real
        // drag and not a jump. The finger stays down until Lift is called.
        for (int i = 1; i <= 10; ++i) {
            platform::Input::MoveTouch(0, {from.x + dx * static_cast<float>(i) / 10, from.y});
            loop_.RunFrames(1);
        }
    }
    void Lift() {
        platform::Input::EndTouch(0);
        loop_.RunFrames(2);
    }

    platform::FrameLoop loop_;
    platform::Transform* root_ = nullptr;
    ui::PopupManager* manager_ = nullptr;
    GraphResultPopup* popup_ = nullptr;
    std::shared_ptr<services::AnalyticsController> analytics_ =
        std::make_shared<services::AnalyticsController>();
    std::shared_ptr<core::MoneyController> money_ = std::make_shared<core::MoneyController>(analytics_);
    // Not passed to the popup either, but switching its featureToggle changes how the track is
    // shown and paid.
    progression::EnergyController energy_;
    GraphRewardsGroup group_ = FiveRewards();
    GraphRewardsController rewards_;
};

struct LayoutCase {
    const char* name;
    int money;
    bool track;
    float y;
};

class ResultLayoutTest : public GraphResultPopupTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ResultLayoutTest, ThePanelMakesRoomForTheTrackAndTheChangeBlock) {
    // Both values must be set before Open, as the panel's height is worked out when the card is
    // filled.
    money_->SetGraphMoney(GetParam().money);
    popup_->SetClaimRewardActivity(GetParam().track);
    Open();
    EXPECT_FLOAT_EQ(PanelY(), GetParam().y);
    // A loss counts as a change too: the block appears for any amount other than 0. The track's
    // first reward is money as well, yet "TrackOnly" expects no block, so only the event's own
    // money matters here.
    EXPECT_EQ(popup_->changeRoot->gameObject().activeSelf(), GetParam().money != 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ResultLayoutTest,
                         ::testing::Values(LayoutCase{"TrackAndMoney", 30, true, 526},
                                           LayoutCase{"TrackOnly", 0, true, 426},
                                           LayoutCase{"MoneyWithoutTrack", -30, false, 376},
                                           LayoutCase{"Nothing", 0, false, 276}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphResultPopupTest, ALongResultTextGetsTheTallBox) {
    // Seventy characters is the last length for the short box, and seventy-one the first for the
    // tall one.
    Open(std::string(70, 'a'));
    EXPECT_FLOAT_EQ(popup_->messageRoot->sizeDelta().y, 164);
    Open(std::string(71, 'a'));
    EXPECT_FLOAT_EQ(popup_->messageRoot->sizeDelta().y, 220);
    // Characters count, not bytes: seventy umlauts (140 bytes) still fit the short box.
    std::string umlauts;
    for (int i = 0; i < 70; ++i) umlauts += "\xC3\xBC";
    // The box is still tall from the call before, so this also checks that it shrinks back.
    Open(umlauts);
    EXPECT_FLOAT_EQ(popup_->messageRoot->sizeDelta().y, 164);
}

TEST_F(GraphResultPopupTest, TheStatBarsShowTheChangeSinceTheEventStarted) {
    money_->SetGraphMoney(-90);
    Open();  // health 50 -> 53, happiness 50 -> 50, intellect 50 -> 40
    // A gain of 3 is drawn from 44 (a lead-in of 6); the loss of 10 from 50 to 40 has none.
    EXPECT_FLOAT_EQ(popup_->healthStatView->frontProgressFill->fillAmount(), 0.44f);
    // The two fills swap roles. For a gain the front bar starts low and the back bar ends at the
    // new value, 0.53; for a loss the back bar starts at the old value, 0.5, and the front bar
    // ends at the new one, 0.40.
    EXPECT_FLOAT_EQ(popup_->intellectStatView->backProgressFill->fillAmount(), 0.5f);
    EXPECT_EQ(popup_->healthStatView->progressPercentLabel->text(), "50%");
    // Long enough for the bars to finish. The percentage has then moved from the old value to the
    // new one, and a stat that did not change shows no number at all.
    loop_.RunFor(1.2);
    EXPECT_EQ(popup_->healthStatView->statLabel->text(), "Health:<color=#40AD59> +3");
    EXPECT_EQ(popup_->intellectStatView->statLabel->text(), "Intellect:<color=#BF382B> -10");
    EXPECT_EQ(popup_->happinessStatView->statLabel->text(), "Happiness:");
    EXPECT_FLOAT_EQ(popup_->healthStatView->backProgressFill->fillAmount(), 0.53f);
    EXPECT_FLOAT_EQ(popup_->intellectStatView->frontProgressFill->fillAmount(), 0.40f);
    EXPECT_EQ(popup_->healthStatView->progressPercentLabel->text(), "53%");
    // The event's own money only; the 50 from the track's first reward is not part of it.
    EXPECT_EQ(popup_->moneyLabel->text(), "-90$");
}

TEST_F(GraphResultPopupTest, EnergyOnTheTrackShowsAWindowAroundThePositionAndPaysItsReward) {
    rewards_.SetProgress(7, FiveRewards().RewardsData);
    Open();
    GraphRewardsViewController& track = *popup_->graphRewardsViewController;
    std::vector<int> positions;
    for (const auto& [k, card] : track.CardsByPosition()) positions.push_back(k);
    // The row shows two positions on either side of the current one, 7 - 2 = 5 to 7 + 2 = 9, and
    // runs on past the end of the five-entry list.
    EXPECT_EQ(positions, (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_TRUE(track.CardsByPosition().at(5)->IsReceived());
    EXPECT_TRUE(track.CardsByPosition().at(6)->IsReceived());
    EXPECT_FALSE(track.CardsByPosition().at(7)->IsReceived());
    EXPECT_EQ(track.CardsByPosition().at(7)->countLabel->text(), "100") << "reward 7 mod 5";
    // Reward 2 is money: it waits with the event's money until the event ends.
    EXPECT_EQ(money_->GraphMoney(), 100);
    // Payment and position change as soon as the card opens. The look of the paid card follows
    // later, when the animated line arrives.
    EXPECT_EQ(rewards_.GetCurrentRewardIndex(), 8);
    loop_.RunFor(1.5);
    EXPECT_TRUE(track.CardsByPosition().at(7)->IsReceived()) << "once the line has reached its point";
}

// --- the track's window and drags --------------------------------------------------------------------------

struct WindowCase {
    const char* name;
    int position;
    // The window never starts below 0. A fresh track shows the four cards 0 to 3, while the other
    // positions tested show five.
    int first;
    int last;
    float scrollMinimum;
    float rest;  // where the row settles: the card paid (or the next one on a fresh track) centred
};

class RewardWindowTest : public GraphResultPopupTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(RewardWindowTest, TheRowShowsTheWindowAroundThePositionAndHoldsItsScrollInside) {
    const WindowCase& c = GetParam();
    rewards_.SetProgress(c.position, FiveRewards().RewardsData);
    // Must come before Open, which builds the row around this position.
    Open();
    GraphRewardsViewController& track = Track();
    std::vector<int> positions;
    std::vector<std::string> numbers;
    std::vector<float> xs;
    for (const auto& [k, point] : track.PointsByPosition()) {
        positions.push_back(k);
        numbers.push_back(point->numberLabel->text());
        xs.push_back(point->GetComponent<platform::RectTransform>()->anchoredPosition().x);
    }
    std::vector<int> expected;
    std::vector<std::string> expectedNumbers;
    std::vector<float> expectedXs;
    for (int k = c.first; k <= c.last; ++k) {
        // Three values for each position: its key, the number shown to the player, which is one
        // higher, and its place counted from the window's first card. In a window from 3 to 7, key
        // 7 shows "8" and stands at 220 * 4 = 880.
        expected.push_back(k);
        expectedNumbers.push_back(std::to_string(k + 1));
        expectedXs.push_back(220.0f * static_cast<float>(k - c.first));  // card width 200 + spacing 20
    }
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(numbers, expectedNumbers);
    EXPECT_EQ(xs, expectedXs);
    EXPECT_EQ(track.CardsByPosition().size(), expected.size());
    EXPECT_FLOAT_EQ(track.pointViewsRoot->anchoredPosition().x, 110) << "half a card and the row's inset";
    // The cards stand in the row at the same pitch as their points.
    const float firstCard =
        track.CardsByPosition().at(c.first)->GetComponent<platform::RectTransform>()->ScreenRect().x;
    const float lastCard =
        track.CardsByPosition().at(c.last)->GetComponent<platform::RectTransform>()->ScreenRect().x;
    // Screen distances can be compared with row units because one unit is one pixel at the
    // fixture's screen size.
    EXPECT_FLOAT_EQ(lastCard - firstCard, expectedXs.back());

    const ui::ElasticScrollRect& elastic = *track.elasticScrollRect;
    EXPECT_TRUE(elastic.IsElasticEnabled());
    EXPECT_FLOAT_EQ(elastic.minNormalizedPosition, c.scrollMinimum);
    EXPECT_FLOAT_EQ(elastic.maxNormalizedPosition, 0.75f);
    // Gives the row time to glide to its resting place, so that both the target and the actual
    // scroll position can be compared.
    loop_.RunFor(0.6);
    EXPECT_FLOAT_EQ(elastic.targetNormalizedPosition, c.rest);
    EXPECT_NEAR(Scroll().horizontalNormalizedPosition(), c.rest, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Positions, RewardWindowTest,
                         ::testing::Values(WindowCase{"First", 0, 0, 3, 0, 0},
                                           WindowCase{"Second", 1, 0, 4, 0, 0},
                                           WindowCase{"Third", 2, 0, 4, 0, 0.5f},
                                           WindowCase{"Sixth", 5, 3, 7, 0.25f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    bool energy;
    int position;
    float dx;     // the finger's travel, in screen pixels
    float held;   // the scroll position while the finger is still down (NaN: not held to a window)
    float after;  // and once it has let go and the row has settled
};

class RewardDragTest : public GraphResultPopupTest, public ::testing::WithParamInterface<DragCase> {};

// A drag past either end of the row: with energy it is held inside the window and springs back to the
// card paid; the whole list (energy off) does not spring back, it only comes back inside its ends.
TEST_P(RewardDragTest, ADragPastAnEndStopsAtTheRowsBound) {
    const DragCase& c = GetParam();
    energy_.featureToggle = c.energy;
    rewards_.SetProgress(c.position, FiveRewards().RewardsData);
    Open();
    // Lets the opening animation end, so the drag starts from a settled row and is not mixed with
    // its movement.
    loop_.RunFor(1.2);
    EXPECT_EQ(Track().elasticScrollRect->IsElasticEnabled(), c.energy);
    Press(c.dx);
    // NaN compares unequal to everything, so it needs this test to mark the cases where the held
    // position is not checked.
    if (!std::isnan(c.held)) {
        EXPECT_NEAR(Scroll().horizontalNormalizedPosition(), c.held, 1e-4);
    }
    Lift();
    loop_.RunFor(0.6);
    EXPECT_NEAR(Scroll().horizontalNormalizedPosition(), c.after, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Ends, RewardDragTest,
                         ::testing::Values(DragCase{"WindowPastItsEnd", true, 5, -600, 0.75f, 0.5f},
                                           DragCase{"WindowPastItsStart", true, 5, 600, 0.25f, 0.5f},
                                           DragCase{"WholeListPastItsEnd", false, 1, -600, std::nanf(""), 1},
                                           DragCase{"WholeListPastItsStart", false, 1, 600, std::nanf(""),
                                                    0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Four cards fit the view: there is nothing to scroll, and a drag must not leave the row off its place
// (a row narrower than its view reads as scrolled to its start wherever it is pushed to the right).
TEST_F(GraphResultPopupTest, ARowThatFitsItsViewDoesNotMoveUnderADrag) {
    Open();
    loop_.RunFor(1.2);
    // Measured on screen once the row is at rest, because the scroll position alone would not show
    // a shift.
    const float x = Track().rewardViewsRoot->ScreenRect().x;
    Press(300);
    EXPECT_FLOAT_EQ(Track().rewardViewsRoot->ScreenRect().x, x);
    Lift();
    loop_.RunFor(0.6);
    EXPECT_FLOAT_EQ(Track().rewardViewsRoot->ScreenRect().x, x);
}

// --- cards, stats and the close ----------------------------------------------------------------------------

TEST_F(GraphResultPopupTest, TheWholeListWithoutEnergyNumbersItsCardsFromOne) {
    // With energy off, the row is the complete list whatever the position, so position 3 still
    // shows the numbers 1 to 5.
    energy_.featureToggle = false;
    rewards_.SetProgress(3, FiveRewards().RewardsData);
    Open();
    std::vector<std::string> numbers;
    for (const auto& [k, point] : Track().PointsByPosition()) numbers.push_back(point->numberLabel->text());
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Scroll().movementType(), platform::ScrollRect::MovementType::Elastic) << "the view's own ends";
}

TEST_F(GraphResultPopupTest, TheCardsAndPointsOfOneShowingServeTheNext) {
    Open();  // four cards
    GraphRewardsViewController& track = Track();
    // The cards are compared by address: equal pointers mean that the same objects were used again
    // and not merely similar ones.
    std::vector<GraphRewardView*> before;
    for (const auto& [k, card] : track.CardsByPosition()) before.push_back(card);
    const int children = track.rewardViewsRoot->transform().childCount();
    const int points = track.pointViewsRoot->transform().childCount();

    Open();  // position 1: five cards, one of them new
    std::vector<GraphRewardView*> after;
    for (const auto& [k, card] : track.CardsByPosition()) after.push_back(card);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(std::vector<GraphRewardView*>(after.begin(), after.begin() + 4), before);
    // Five cards are needed where four exist, so one child is added to each row. More than that
    // would mean that cards or points pile up with every showing.
    EXPECT_EQ(track.rewardViewsRoot->transform().childCount(), children + 1);
    EXPECT_EQ(track.pointViewsRoot->transform().childCount(), points + 1);

    Open();  // position 2: the same five
    std::vector<GraphRewardView*> again;
    for (const auto& [k, card] : track.CardsByPosition()) again.push_back(card);
    EXPECT_EQ(again, after);
    EXPECT_EQ(track.rewardViewsRoot->transform().childCount(), children + 1);
}

// The HUD's person button as the track's stat cards see it.
class FakePersonButton final : public core::IPersonStatsVisual {
  public:
    // Findable only while this object lives, so a test creates it before it opens the card.
    FakePersonButton() { Publish(this); }
    ~FakePersonButton() override { Withdraw(this); }
    void AddStatVisual(core::StatType statType, int addStats, platform::Vector3) override {
        flights.emplace_back(statType, addStats);
    }
    std::vector<std::pair<core::StatType, int>> flights;
};

TEST_F(GraphResultPopupTest, AStatCardFliesItsIconsIntoThePersonButtonOnceTheLineHasReachedIt) {
    FakePersonButton button;
    // Position 1 is the first reward on the list that gives a stat, 5 happiness; position 0 would
    // pay money and send no icons.
    rewards_.SetProgress(1, FiveRewards().RewardsData);
    Open();
    EXPECT_TRUE(button.flights.empty());
    loop_.RunFor(1.5);
    // One call carrying the whole amount is expected, not five calls of 1.
    EXPECT_EQ(button.flights, (std::vector<std::pair<core::StatType, int>>{{core::StatType::Happiness, 5}}));
}

TEST_F(GraphResultPopupTest, AFreshProcessStartsAtTheFirstFourCards) {
    // Neither a position nor a counter is set here, so the row is what a player sees on the very
    // first event: positions 0 to 3.
    Open();
    const auto& cards = popup_->graphRewardsViewController->CardsByPosition();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards.begin()->first, 0);
    EXPECT_EQ(cards.rbegin()->first, 3);
}

TEST_F(GraphResultPopupTest, EnergyOffACoolDownShowsTheTimeLeftAndPaysWhenItRunsOut) {
    energy_.featureToggle = false;
    // Sets the end of the cool-down directly, so the test need not claim a whole list to get
    // there.
    rewards_.SetNextGroupUnlockUtc(platform::DeviceClock::Current().UtcNow().AddSeconds(3));
    Open();
    GraphRewardsViewController& track = *popup_->graphRewardsViewController;
    EXPECT_TRUE(track.timerRoot->gameObject().activeSelf());
    EXPECT_EQ(track.rewardTimerLabel->text(), "00:00:02");
    EXPECT_FALSE(track.HasClaimed());
    // Runs past the 3 seconds and leaves time for the claim that follows. The card stays open
    // throughout and pays without being reopened.
    loop_.RunFor(5.5);
    EXPECT_TRUE(track.HasClaimed());
    EXPECT_FALSE(track.timerRoot->gameObject().activeSelf());
}

TEST_F(GraphResultPopupTest, TheEventGoesOnOnlyWhenTheCardIsClosedAfterItsDelay) {
    platform::NodeRegistry registry;
    RegisterEventNodes(registry);
    std::string error;
    auto asset = platform::GraphLoader(registry).FromText(R"({"name":"Result","nodes":[
        {"id":"start","type":"InitializeNode"},
        {"id":"result","type":"GraphResultPopupNode","fields":{"personType":0,"configType":0,
          "textAreaInfo":{"text":"All done."}}},
        {"id":"end","type":"CompleteNode"}],
      "connections":[{"from":"start","port":"output","to":"result"},{"from":"result","port":"output","to":"end"}]})",
                                                          "test", error);
    ASSERT_NE(asset, nullptr) << error;
    BaseGraph graph(std::move(asset));
    bool ended = false;
    graph.Activate(0, [&ended](std::shared_ptr<GraphActivePeopleContainer>, bool) { ended = true; });
    loop_.RunFor(0.3);
    ASSERT_TRUE(popup_->gameObject().activeSelf());
    EXPECT_EQ(popup_->messageLabel->text(), "All done.");
    // Only 0.3 s have passed since the card appeared, which is still inside the delay. The same
    // tap after another 1.3 s closes the card and lets the graph reach its end node.
    popup_->closeButton->onClick().Invoke();
    loop_.RunFor(0.3);
    EXPECT_FALSE(ended) << "a tap during the close delay is ignored";
    loop_.RunFor(1.0);
    popup_->closeButton->onClick().Invoke();
    loop_.RunFor(1.0);
    EXPECT_TRUE(ended);
    // The node opened the card once, and the ignored tap did not lead to a second claim.
    EXPECT_EQ(rewards_.GetCurrentRewardIndex(), 1) << "the event's reward was claimed";
}

}  // namespace
}  // namespace hw::events
