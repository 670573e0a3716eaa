/*
 * Exercises the button that starts the next event: paying energy for a press, the cost display,
 * the reward badge and the date panel. The fixture builds the shared controllers and the energy
 * popup, and BuildButton adds the button itself, so a test can change settings before the button
 * starts. A press runs from the click through a short punch animation to the energy check, then
 * either straight to ProcessStory or by way of the popup. ProcessStory is replaced by a counter,
 * so the tests see how many events would have played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "events/GraphRewardsController.h"
#include "events/GraphsActionSystemController.h"
#include "hud/EventButtonDateController.h"
#include "hud/StartEventButtonEnergyView.h"
#include "hud/StartEventButtonView.h"
#include "hud/StartEventButtonViewController.h"
#include "life/DaySystemController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/EnergyController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "shop/popup/EnergyPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/RollingCounter.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::Preferences;

constexpr float kFrame = 1.0f / 60.0f;
// The cases are written relative to this cost, so that they stay on the boundary if it changes.
constexpr int kCost = 5;

// Wraps an object that the scene owns for interfaces that want a shared_ptr. The aliasing
// constructor with an empty owner stores the pointer without a reference count, so nothing is
// deleted when the last copy goes. The object must therefore outlive every copy.
template <class T>
std::shared_ptr<T> Borrow(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>{}, object);
}

// Counts the events the press asks for instead of playing them.
class RecordingEventButtonController : public hud::StartEventButtonViewController {
  public:
    int stories = 0;
    // Only this last step is replaced; the energy check, the payment and the wait for the popup
    // remain those of the base class.
    void ProcessStory() override { ++stories; }
};

class EventButtonTest : public ::testing::Test {
  protected:
    EventButtonTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        // A fixed seed makes random draws the same on each run.
        platform::Random::InitState(11);
        sounds_ = &GameObject::Create("Sounds").AddComponent<core::SoundsManager>();
        sounds_->Setup();
        haptics_->Setup();
        // Made in the body and not at its declaration, because it needs the sounds component,
        // which exists only from here on.
        buttons_ = std::make_shared<core::UIButtonManager>(Borrow(sounds_), haptics_);

        popups_ = &GameObject::Create("Popups").AddComponent<PopupManager>();
        GameObject& popupObj = platform::UiFactory::CreateNode("EnergyPopup").gameObject();
        popupObj.SetActive(false);
        energyPopup_ = &popupObj.AddComponent<shop::EnergyPopup>();
        energyPopup_->ticketButton = &platform::UiFactory::CreateNode("Ticket", &popupObj.transform())
                                          .gameObject()
                                          .AddComponent<platform::Button>();
        energyPopup_->Construct(energy_, nullptr, tickets_, nullptr);
        popups_->popups.push_back(energyPopup_);
        popups_->Construct(nullptr);

        // The controller, the cost display and the popup all share this energy object, so one cost
        // decides what a press takes, what the label shows and what a ticket grants.
        energy_->energyPerStory = kCost;
    }
    // The clock and the preferences are process-wide, so a stopped clock left behind would reach
    // the next test.
    ~EventButtonTest() override {
        platform::DeviceClock::SetCurrent(nullptr);
        Preferences::SetCurrent(nullptr);
    }

    // The button with its controller and cost display, started on the first frame.
    void BuildButton(std::int32_t energy) {
        // With empty preferences the third value becomes the starting balance, which is how a test
        // chooses its energy. It has to be in place before Setup.
        energy_->energyConfigs = {{60, 1, energy}};
        energy_->Setup();
        GameObject& obj = platform::UiFactory::CreateNode("EventButton").gameObject();
        // The object stays inactive until the view, the controller and the cost display are wired
        // and constructed, so none of them starts half filled in.
        obj.SetActive(false);
        view_ = &obj.AddComponent<hud::StartEventButtonView>();
        view_->Button = &platform::UiFactory::CreateNode("Button", &obj.transform())
                             .gameObject()
                             .AddComponent<platform::Button>();
        view_->bounceAnimation = &platform::UiFactory::CreateNode("Bounce", &obj.transform())
                                      .gameObject()
                                      .AddComponent<platform::ClipPlayer>();
        view_->Construct(rewards_, days_);

        controller_ = &obj.AddComponent<RecordingEventButtonController>();
        controller_->startEventButtonView = view_;
        controller_->activeRewardNotificationRoot =
            &platform::UiFactory::CreateNode("Active", &obj.transform()).gameObject();
        controller_->activeRewardsLabel =
            &controller_->activeRewardNotificationRoot->AddComponent<platform::Text>();
        controller_->waitingForRewardNotificationRoot =
            &platform::UiFactory::CreateNode("Waiting", &obj.transform()).gameObject();
        controller_->waitingForRewardsLabel =
            &controller_->waitingForRewardNotificationRoot->AddComponent<platform::Text>();
        controller_->Construct(buttons_, energy_, Borrow(popups_), graphs_, rewards_);

        cost_ = &obj.AddComponent<hud::StartEventButtonEnergyView>();
        auto node = [&](const char* name) {
            return &platform::UiFactory::CreateNode(name, &obj.transform()).gameObject();
        };
        cost_->legacyVisuals = {node("Legacy")};
        cost_->defaultVisuals = {node("Default")};
        cost_->energyVisuals = node("Cost");
        cost_->availableGo = node("Available");
        cost_->unavailableGo = node("Unavailable");
        cost_->energyCounterLabel1 = &cost_->energyVisuals->AddComponent<platform::Text>();
        cost_->Construct(energy_);

        obj.SetActive(true);
        loop_.Tick(kFrame);
    }

    // A device clock that moves only when told to.
    static std::shared_ptr<platform::VirtualDeviceClock> StoppedClock(platform::DateTime now) {
        auto clock = std::make_shared<platform::VirtualDeviceClock>(now);
        // The elapsed time is fixed at 0, so running frames does not move the date; a test must
        // call Advance.
        clock->SetElapsedSource([] { return 0.0; });
        platform::DeviceClock::SetCurrent(clock);
        return clock;
    }

    // The popup pays one event's worth for a ticket, then hides itself.
    void PayWithATicket() {
        tickets_->AddTickets(1, {}, false);
        energyPopup_->ticketButton->onClick().Invoke();
    }

    // A press, through the click feedback.
    void Press() {
        view_->Button->onClick().Invoke();
        // Half a second is 30 frames, enough for the punch to end and the press to reach its
        // outcome.
        loop_.RunFor(0.5, kFrame);
    }

    platform::FrameLoop loop_;
    core::SoundsManager* sounds_ = nullptr;
    std::shared_ptr<core::HapticManager> haptics_ = std::make_shared<core::HapticManager>();
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<progression::EnergyController> energy_ =
        std::make_shared<progression::EnergyController>();
    std::shared_ptr<services::AdsSkipTicketsController> tickets_ =
        std::make_shared<services::AdsSkipTicketsController>();
    std::shared_ptr<events::GraphsActionSystemController> graphs_ =
        std::make_shared<events::GraphsActionSystemController>(nullptr);
    std::shared_ptr<events::GraphRewardsController> rewards_ =
        std::make_shared<events::GraphRewardsController>();
    std::shared_ptr<life::DaySystemController> days_ = std::make_shared<life::DaySystemController>();
    PopupManager* popups_ = nullptr;
    shop::EnergyPopup* energyPopup_ = nullptr;
    hud::StartEventButtonView* view_ = nullptr;
    RecordingEventButtonController* controller_ = nullptr;
    hud::StartEventButtonEnergyView* cost_ = nullptr;
};

// --- the press ------------------------------------------------------------------------------------------

enum class PopupOutcome { NotShown, ClosedWithoutGrant, GrantedEnergy };

struct PressCase {
    const char* name;
    bool featureEnabled;
    std::int32_t energy;
    bool free;
    PopupOutcome popup;
    int stories;
    std::int32_t energyAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PressCase. Failures then print the case name instead of the raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class EventButtonPressTest : public EventButtonTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(EventButtonPressTest, PaysOrAsksForEnergyThenPlaysOneEvent) {
    const PressCase& c = GetParam();
    energy_->featureToggle = c.featureEnabled;
    BuildButton(c.energy);
    energy_->ToggleFreeStory(c.free);

    view_->Button->onClick().Invoke();
    EXPECT_EQ(controller_->stories, 0);  // the action waits for the click punch
    // By the end of this run the press has either played its event or opened the popup, where it
    // waits for the popup to close.
    loop_.RunFor(0.5, kFrame);

    const bool popupShown = c.popup != PopupOutcome::NotShown;
    EXPECT_EQ(energyPopup_->gameObject().activeSelf(), popupShown);
    if (c.popup == PopupOutcome::GrantedEnergy) {
        PayWithATicket();
    } else if (c.popup == PopupOutcome::ClosedWithoutGrant) {
        energyPopup_->Hide(true);
    }
    // Lets a press that waited on the popup see how it closed, and then play or give up.
    loop_.RunFor(0.5, kFrame);

    EXPECT_EQ(controller_->stories, c.stories);
    EXPECT_EQ(energy_->Energy().Value(), c.energyAfter);
}

// At exactly the cost the press pays, 5 - 5 = 0, and plays. At 4 the popup opens: closing it
// leaves 4 and plays nothing, while a ticket gives 4 + 5 - 5 = 4 and one event. In free mode, or
// with the feature off, nothing is checked or taken, so 0 stays 0 and the event still plays.
INSTANTIATE_TEST_SUITE_P(
    Presses, EventButtonPressTest,
    ::testing::Values(PressCase{"EnergyEqualToTheCost", true, kCost, false, PopupOutcome::NotShown, 1, 0},
                      PressCase{"OneBelowTheCostPopupClosed", true, kCost - 1, false,
                                PopupOutcome::ClosedWithoutGrant, 0, kCost - 1},
                      PressCase{"OneBelowTheCostPopupGrants", true, kCost - 1, false,
                                PopupOutcome::GrantedEnergy, 1, kCost - 1},
                      PressCase{"FreeStoryWithNoEnergy", true, 0, true, PopupOutcome::NotShown, 1, 0},
                      PressCase{"FeatureOffNeverChecks", false, 0, false, PopupOutcome::NotShown, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventButtonTest, ASecondPressDuringTheClickPunchIsSwallowed) {
    // The balance would cover four presses, so it is the running punch and not a lack of energy
    // that stops the second click. One payment leaves 20 - 5 = 15.
    BuildButton(4 * kCost);
    view_->Button->onClick().Invoke();
    loop_.Tick(kFrame);
    view_->Button->onClick().Invoke();
    loop_.RunFor(1.0, kFrame);
    EXPECT_EQ(controller_->stories, 1);
    EXPECT_EQ(energy_->Energy().Value(), 3 * kCost);

    Press();  // once the punch is over, the next press counts
    EXPECT_EQ(controller_->stories, 2);
}

TEST_F(EventButtonTest, ALaterCloseOfTheEnergyPopupDoesNotReplayAnOldPress) {
    BuildButton(0);
    Press();
    energyPopup_->Hide(true);  // closed without a grant: the press is over
    popups_->ShowPopup(energyPopup_);
    // The energy now suffices for an event, yet no press is waiting any more. The balance staying
    // at 5 shows that nothing was spent behind the player's back.
    PayWithATicket();
    loop_.RunFor(0.5, kFrame);
    EXPECT_EQ(controller_->stories, 0);
    EXPECT_EQ(energy_->Energy().Value(), kCost);
}

TEST_F(EventButtonTest, ButtonTakesPressesOnlyFromTheEndOfAShowUntilTheNextHide) {
    BuildButton(kCost);
    view_->Hide(true);
    EXPECT_FALSE(view_->Button->interactable());
    // Both calls take effect without a frame, so the checks see the state at the end of the show
    // and not a moment in its animation.
    view_->Show(true);
    EXPECT_TRUE(view_->Button->interactable());
}

// --- the cost display -----------------------------------------------------------------------------------

TEST_F(EventButtonTest, CostLooksFollowTheEnergyAndTheFreeMode) {
    BuildButton(kCost);
    EXPECT_EQ(cost_->energyCounterLabel1->text(), std::to_string(kCost));
    EXPECT_TRUE(cost_->availableGo->activeSelf());
    EXPECT_FALSE(cost_->unavailableGo->activeSelf());
    EXPECT_TRUE(cost_->defaultVisuals[0]->activeSelf());
    EXPECT_FALSE(cost_->legacyVisuals[0]->activeSelf());

    // Spends the whole balance, 5 - 5 = 0. The display follows the energy value directly, so its
    // look changes without a frame.
    ASSERT_TRUE(energy_->TryContinueStory({}, false));
    EXPECT_FALSE(cost_->availableGo->activeSelf());
    EXPECT_TRUE(cost_->unavailableGo->activeSelf());

    energy_->ToggleFreeStory(true);
    // Free mode hides the whole cost node, whichever of the available and unavailable looks is
    // set.
    EXPECT_FALSE(cost_->energyVisuals->activeSelf());
    energy_->ToggleFreeStory(false);
    EXPECT_TRUE(cost_->energyVisuals->activeSelf());
}

// A new game's first event is free from before the button is built: the cost is hidden from the start.
TEST_F(EventButtonTest, AFreeModeOnBeforeTheButtonStartsHidesTheCost) {
    // Set before BuildButton, so the display has to read the present mode when it starts and
    // cannot rely on hearing of a change. The energy Setup inside BuildButton leaves the mode on.
    energy_->ToggleFreeStory(true);
    BuildButton(kCost);
    EXPECT_FALSE(cost_->energyVisuals->activeSelf());
    energy_->ToggleFreeStory(false);
    EXPECT_TRUE(cost_->energyVisuals->activeSelf());
}

TEST_F(EventButtonTest, FeatureOffShowsTheLegacyLook) {
    energy_->featureToggle = false;
    BuildButton(0);
    EXPECT_TRUE(cost_->legacyVisuals[0]->activeSelf());
    EXPECT_FALSE(cost_->defaultVisuals[0]->activeSelf());
}

// --- the reward badge -----------------------------------------------------------------------------------

TEST_F(EventButtonTest, RewardBadgeCountsDownAndSwitchesBackWhenTheGroupOpens) {
    const platform::DateTime now = platform::DateTime::FromParts(2026, 3, 1, 12, 0, 0);
    auto clock = StoppedClock(now);
    rewards_->SetProgress(2, std::vector<events::GraphRewardsGroup::RewardData>(5));
    // 3909 seconds are 1 hour, 5 minutes and 9 seconds, so the label starts at 01:05:09.
    rewards_->SetNextGroupUnlockUtc(now.AddSeconds(3909));
    BuildButton(kCost);

    EXPECT_TRUE(controller_->waitingForRewardNotificationRoot->activeSelf());
    EXPECT_FALSE(controller_->activeRewardNotificationRoot->activeSelf());
    EXPECT_EQ(controller_->waitingForRewardsLabel->text(), "01:05:09");

    clock->Advance(platform::TimeSpan::FromSeconds(3900));
    // The stopped clock ignores these frames, so exactly 9 seconds remain; the frames only give
    // the label time to refresh.
    loop_.RunFor(1.1, kFrame);
    EXPECT_EQ(controller_->waitingForRewardsLabel->text(), "00:00:09");

    // Now 3910 seconds have passed, one more than the wait, so the group is open and the badge
    // changes sides.
    clock->Advance(platform::TimeSpan::FromSeconds(10));
    loop_.RunFor(1.1, kFrame);
    EXPECT_TRUE(controller_->activeRewardNotificationRoot->activeSelf());
    EXPECT_FALSE(controller_->waitingForRewardNotificationRoot->activeSelf());
    EXPECT_EQ(controller_->activeRewardsLabel->text(), "Gift 2/5");
}

// With energy in use the track's index grows past its list (there is no cool-down to wrap it): the badge
// counts within the round the player is on, as the result card's track does.
TEST_F(EventButtonTest, RewardBadgeCountsWithinTheCurrentRoundOfTheTrack) {
    StoppedClock(platform::DateTime::FromParts(2026, 3, 1, 12, 0, 0));
    // 1782 is 356 full rounds of 5 with 2 left over, hence 2/5. No unlock time is set, so the
    // active badge shows at once.
    rewards_->SetProgress(1782, std::vector<events::GraphRewardsGroup::RewardData>(5));
    BuildButton(kCost);
    EXPECT_EQ(controller_->activeRewardsLabel->text(), "Gift 2/5");
}

TEST_F(EventButtonTest, CountdownShowsNoDays) {
    const platform::DateTime now = platform::DateTime::FromParts(2026, 3, 1, 12, 0, 0);
    StoppedClock(now);
    // 25 hours are one day and one hour, and the label prints only the hours within the day.
    rewards_->SetNextGroupUnlockUtc(now.AddSeconds(25 * 3600));
    BuildButton(kCost);
    EXPECT_EQ(controller_->waitingForRewardsLabel->text(), "01:00:00");
}

// --- the date panel -------------------------------------------------------------------------------------

class EventDateTest : public EventButtonTest {
  protected:
    // Needs no button: the panel has its own counters and loads its date on activation, so a
    // stored EventDate must be written before this call. It is not handed days_ either, yet
    // days_->Setup() still moves it on.
    hud::EventButtonDateController& BuildPanel() {
        GameObject& obj = platform::UiFactory::CreateNode("DatePanel").gameObject();
        obj.SetActive(false);
        auto& panel = obj.AddComponent<hud::EventButtonDateController>();
        // The upper end is left out of the draw, so 2 is the only possible result and the tests
        // can name exact dates.
        panel.monthRandomRange = {2, 3};  // always two months
        panel.monthCounter = MakeCounter(obj, "Month");
        panel.yearCounter = MakeCounter(obj, "Year");
        obj.SetActive(true);
        return panel;
    }
    RollingCounter* MakeCounter(GameObject& parent, const char* name) {
        auto& node = platform::UiFactory::CreateNode(name, &parent.transform());
        auto* counter = &node.gameObject().AddComponent<RollingCounter>();
        counter->container = &platform::UiFactory::CreateNode("Container", &node);
        counter->top = &platform::UiFactory::CreateNode("Top", counter->container)
                            .gameObject()
                            .AddComponent<platform::Text>();
        counter->bottom = &platform::UiFactory::CreateNode("Bottom", counter->container)
                               .gameObject()
                               .AddComponent<platform::Text>();
        return counter;
    }
};

TEST_F(EventDateTest, AbsentDateStartsInJanuary2026) {
    auto& panel = BuildPanel();
    // Months count from 0, so 0 is January and 11 is December.
    EXPECT_EQ(panel.CurrentMonth(), 0);
    EXPECT_EQ(panel.CurrentYear(), 2026);
}

TEST_F(EventDateTest, AdvancingPastDecemberRollsTheYearAndStoresAfterTheHideSlide) {
    // The date is stored as year * 100 + month from 0, so 202611 is December 2026. Two months on,
    // 11 + 2 = 13 wraps to month 1 of the next year, February 2027, stored as 202701.
    Preferences::Current().SetInt("EventDate", 202611);
    auto& panel = BuildPanel();
    days_->Setup();  // a clock step
    loop_.RunFor(0.6, kFrame);
    EXPECT_EQ(panel.CurrentMonth(), 1);
    EXPECT_EQ(panel.CurrentYear(), 2027);
    EXPECT_EQ(Preferences::Current().GetInt("EventDate"), 202611);  // not yet stored

    loop_.RunFor(2.5, kFrame);
    EXPECT_EQ(Preferences::Current().GetInt("EventDate"), 202701);
    EXPECT_EQ(panel.monthCounter->CurrentIndex(), 1);
    EXPECT_EQ(panel.yearCounter->CurrentIndex(), 1);  // rolled forward to the next year
}

TEST_F(EventDateTest, DisabledDuringTheSequenceKeepsTheAdvanceInMemoryOnly) {
    Preferences::Current().SetInt("EventDate", 202603);
    auto& panel = BuildPanel();
    days_->Setup();
    loop_.RunFor(0.6, kFrame);
    // Stops the sequence after the date has advanced in memory, 3 + 2 = 5, but before it is
    // stored. The stored value therefore still names April 2026, and a panel built later would
    // start from there.
    panel.gameObject().SetActive(false);
    loop_.RunFor(3.0, kFrame);
    EXPECT_EQ(panel.CurrentMonth(), 5);
    EXPECT_EQ(Preferences::Current().GetInt("EventDate"), 202603);
}

TEST_F(EventDateTest, StoredValueThatNamesNoMonthKeepsTheStartDate) {
    // 202612 is the first value past December, since months end at 11; 99 is far outside, and -5
    // is no date at all. Each value gets a fresh panel because the date is read when the panel
    // starts.
    for (int stored : {202612, 202699, -5}) {
        Preferences::Current().SetInt("EventDate", stored);
        auto& panel = BuildPanel();
        EXPECT_EQ(panel.CurrentMonth(), 0) << stored;
        EXPECT_EQ(panel.CurrentYear(), 2026) << stored;
    }
}

}  // namespace
}  // namespace hw::ui
