/*
 * Checks the actions between two people in two ways: through the menu, from a tap to the reward,
 * and through ActionStatsHandler alone. In the first group a tap on the other person opens the
 * menu, a click on an entry starts the action, and a reward ends up in CountingHandler, which only
 * records it. The second group sets saved values, initialises a handler and asks it repeatedly as
 * the clock moves. The uses left and the cooldown's end live in the preferences under the action's
 * id, so a newly built controller carries on from what an earlier one saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/economy/IStatItemHandler.h"
#include "core/economy/StatItemsApplier.h"
#include "core/time/CheatTimeProvider.h"
#include "core/time/PackedUtcTicks.h"
#include "life/actions/ActionStatsHandler.h"
#include "life/actions/BaseCustomP2PActionController.h"
#include "life/actions/P2PActionsSettings.h"
#include "tests/life/HouseMenuFixture.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"

namespace hw::life {
namespace {

using namespace hw::life::test_support;

// Counts the rewards of one kind.
class CountingHandler : public core::IStatItemHandler {
  public:
    explicit CountingHandler(core::StatItemType type) : type_(type) {}
    core::StatItemType Type() const override { return type_; }
    void Apply(const core::StatHandlerParameters& p) override {
        amounts.push_back(p.Amount);
        placements.push_back(p.Placement);
    }
    std::vector<int> amounts;
    std::vector<std::string> placements;

  private:
    core::StatItemType type_;
};

// A talk that rewards 10 happiness, twice, then again an hour after the first rewarded talk.
P2PActionSettings Talk() {
    P2PActionSettings talk;
    // The id is the prefix of the saved keys, here "small talk_usages" and "small talk_timer".
    talk.actionAnalyticsId = "small talk";
    talk.actionName = "Talk";
    talk.totalDuration = 2;
    // The upper end of a range is not drawn: {10, 11} gives 10 each time, and {2, 3} below gives 2
    // uses, so tests can expect exact numbers.
    talk.statsHandler.statsToApply = {{core::StatItemType::HappinessStat, {10, 11}}};
    talk.statsHandler.hasUsagesRestrictions = true;
    talk.statsHandler.maxUsages = {2, 3};
    talk.statsHandler.hasStatsCooldown = true;
    talk.statsHandler.cooldown = core::BetterTimeSpan(1, core::TimeUnit::Hours);
    return talk;
}

class P2PActionTest : public HouseMenuFixture {
  protected:
    // The house's actions, read again from the store as a new house scene would.
    P2PActionsController& UseActions(std::vector<P2PActionSettings> actions) {
        P2PActionsSettings settings;
        // This becomes entry 0 of the menu and the given actions follow, so Choose(ben, 1) picks
        // the first of them.
        settings.selectPersonController.actionName = "Select";
        settings.controllers = std::move(actions);
        p2p_.reset();
        p2p_ = std::make_shared<P2PActionsController>(
            nullptr,
            std::make_shared<core::StatItemsApplier>(
                std::vector<std::shared_ptr<core::IStatItemHandler>>{handler_}),
            settings);
        selection_->SetP2PActionsController(p2p_);
        return *p2p_;
    }
    // A tap on the other person, then the menu's entry.
    void Choose(Person& other, std::size_t entry) {
        Tap(other.transform().position());
        // A failed ASSERT leaves only this helper, not the test that called it; here they keep a
        // null button from being clicked.
        ASSERT_TRUE(p2p_->IsMenuOpen());
        ASSERT_NE(p2p_->MenuButton(entry), nullptr);
        ASSERT_TRUE(p2p_->MenuButton(entry)->Click());
    }
    std::string Stored(const std::string& key) const {
        auto& prefs = platform::Preferences::Current();
        if (!prefs.HasKey(key)) return "(none)";
        return key.ends_with("_usages") ? std::to_string(prefs.GetInt(key)) : prefs.GetString(key);
    }
    platform::DateTime Now() const { return core::CheatTimeProvider::Instance()->UtcNow(); }

    std::shared_ptr<CountingHandler> handler_ =
        std::make_shared<CountingHandler>(core::StatItemType::HappinessStat);
    std::shared_ptr<P2PActionsController> p2p_;
};

TEST_F(P2PActionTest, ALimitedActionRewardsItsUsesThenHoldsItsCooldownAcrossARestart) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {4, 0, 0});
    UseActions({Talk()});
    EXPECT_EQ(Stored("small talk_usages"), "2");  // a first start ever draws the uses at once
    selection_->SetPersonActive(&ann);
    const platform::DateTime firstTalk = Now();

    // Two uses for three talks: the first two bring 10 each and leave 1 and then 0 uses, and the
    // third runs but brings nothing. Run(8) is long enough for the walk to Ben and the talk
    // itself.
    for (int talk = 0; talk < 3; ++talk) {
        Choose(ben, 1);
        EXPECT_TRUE(p2p_->IsPersonInPlayerP2PAction(&ann));
        EXPECT_TRUE(p2p_->IsPersonInPlayerP2PAction(&ben));
        EXPECT_TRUE(selection_->IsPersonBusy(&ann));
        Run(8);
        EXPECT_FALSE(p2p_->IsPersonInPlayerP2PAction(&ann));
        EXPECT_FALSE(p2p_->IsPersonInPlayerP2PAction(&ben));
    }
    EXPECT_EQ(handler_->amounts, (std::vector<int>{10, 10}));
    EXPECT_EQ(handler_->placements.front(), "p2p_action");
    EXPECT_EQ(Stored("small talk_usages"), "0");
    const std::string timer = Stored("small talk_timer");
    // The saved text is a number that carries a UTC flag beside the ticks, so it is unpacked
    // before the difference is turned into seconds. The tolerance of 30 seconds allows for the
    // walk and the talk before the first reward starts the hour.
    const auto expiry = core::PackedUtcTicks::Unpack(timer);
    ASSERT_TRUE(expiry) << timer;
    EXPECT_NEAR(static_cast<double>(*expiry - firstTalk.Ticks()) / platform::TimeSpan::kTicksPerSecond, 3600,
                30);
    EXPECT_NE(std::stoll(timer) & core::PackedUtcTicks::kUtcFlag, 0);

    // A new house scene reads the same keys: still spent until the hour is over.
    UseActions({Talk()});
    Choose(ben, 1);
    Run(8);
    EXPECT_EQ(handler_->amounts.size(), 2u);
    // Past the hour the uses are drawn afresh: 2 again, of which the next talk takes one, so 1 is
    // saved.
    device_->Advance(platform::TimeSpan::FromHours(1));
    Choose(ben, 1);
    Run(8);
    EXPECT_EQ(handler_->amounts.size(), 3u);
    EXPECT_EQ(Stored("small talk_usages"), "1");
}

TEST_F(P2PActionTest, TheFirstEntryMakesTheTappedPersonControlledAndABusyTapOffersOnlyIt) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {4, 0, 0});
    UseActions({Talk()});
    selection_->SetPersonActive(&ann);
    Choose(ben, 0);
    EXPECT_EQ(selection_->ActivePerson(), &ben);
    EXPECT_FALSE(p2p_->IsPersonInPlayerP2PAction(&ann));
    EXPECT_FALSE(p2p_->IsMenuOpen());

    // Ben is the controlled person now; while he is busy the menu for Ann offers only the change
    // of person, and MenuButton gives null for the talk.
    menu_.DoActionAndHandleProgress(actions_[0], &ben, true);  // ben is busy
    Tap(ann.transform().position());
    ASSERT_TRUE(p2p_->IsMenuOpen());
    EXPECT_NE(p2p_->MenuButton(0), nullptr);
    EXPECT_EQ(p2p_->MenuButton(1), nullptr);
}

TEST_F(P2PActionTest, AnInactiveEntryShowsItsTooltipAndAPopupCancelsTheMenu) {
    Person& ann = AddPerson(1, {0, 0, 0});
    Person& ben = AddPerson(2, {4, 0, 0});
    P2PActionSettings never = Talk();
    never.tooltipOnInactive = "Not now";
    // A condition of an unknown kind does not hold, so the action is inactive; its entry can still
    // be clicked and then shows the tooltip.
    P2PActionCondition unknownKind;
    unknownKind.type = "NoSuchKind";
    never.activeOrConditionsContainer = {ConditionsContainer{{unknownKind}}};
    UseActions({never});
    auto& popups = GameObject::Create("Popups").AddComponent<ui::PopupManager>();
    popups.Construct(nullptr);
    selection_->SetPersonActive(&ann);
    Choose(ben, 1);
    EXPECT_TRUE(p2p_->IsMenuOpen());
    EXPECT_EQ(p2p_->Tooltip().Text(), "Not now");
    EXPECT_FALSE(p2p_->IsPersonInPlayerP2PAction(&ann));

    GameObject& obj = platform::UiFactory::CreateNode("Popup").gameObject();
    obj.SetActive(false);
    auto& popup = obj.AddComponent<ui::BasePopup>();
    popups.popups.push_back(&popup);
    popups.ShowPopup(&popup);
    EXPECT_FALSE(p2p_->IsMenuOpen());
}

// One row of settings, saved state and expected outcome. The saved values are texts so that
// nullptr can mean that the key is absent, which differs from a saved "0".
struct StatsCase {
    const char* name;
    bool restricted;
    bool cooldown;
    const char* savedUsages;  // nullptr: none saved
    const char* savedTimer;
    std::vector<bool> rewards;  // per completion, an hour's cooldown apart from nothing
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of StatsCase;
// failures then print the name of the case and not its bytes.
void PrintTo(const StatsCase& c, std::ostream* os) {
    *os << c.name;
}

class ActionStatsHandlerTest : public ::testing::TestWithParam<StatsCase> {
  protected:
    ActionStatsHandlerTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        device_->SetElapsedSource(nullptr);
        platform::DeviceClock::SetCurrent(device_);
    }
    ~ActionStatsHandlerTest() override {
        platform::DeviceClock::SetCurrent(nullptr);
        platform::Preferences::SetCurrent(nullptr);
    }
    platform::ScopedLogCapture log_;
    std::shared_ptr<platform::VirtualDeviceClock> device_ =
        std::make_shared<platform::VirtualDeviceClock>(platform::DateTime::FromParts(2026, 3, 1, 12, 0, 0));
};

TEST_P(ActionStatsHandlerTest, RewardsFollowTheUsesAndTheCooldown) {
    const StatsCase& c = GetParam();
    auto& prefs = platform::Preferences::Current();
    // The saved values must be in place before Initialize reads them.
    if (c.savedUsages) prefs.SetInt("chat_usages", std::stoi(c.savedUsages));
    if (c.savedTimer) prefs.SetString("chat_timer", c.savedTimer);
    auto handler = std::make_shared<CountingHandler>(core::StatItemType::Money);
    ActionStatsHandler stats;
    stats.statsToApply = {{core::StatItemType::Money, {10, 20}}};
    stats.hasUsagesRestrictions = c.restricted;
    stats.maxUsages = {2, 3};
    stats.hasStatsCooldown = c.cooldown;
    stats.cooldown = core::BetterTimeSpan(1, core::TimeUnit::Hours);
    stats.Initialize("chat", std::make_shared<core::StatItemsApplier>(
                                 std::vector<std::shared_ptr<core::IStatItemHandler>>{handler}));
    const platform::Vector3 at;
    std::vector<bool> rewarded;
    // Tries fall at 0, 25, 50, 75, 100 and 125 minutes. In the first case the hour starts with the
    // first reward, not with the last use: rewards at 0 and 25, none at 50, a refill at 75 because
    // 60 has passed, rewards at 75 and 100, and none at 125, since the new hour lasts until 135.
    for (std::size_t i = 0; i < c.rewards.size(); ++i) {
        const std::size_t before = handler->amounts.size();
        if (stats.CanApplyStats()) stats.ApplyStatsAndStartCooldown(&at, true);
        rewarded.push_back(handler->amounts.size() > before);
        device_->Advance(platform::TimeSpan::FromMinutes(25));
    }
    EXPECT_EQ(rewarded, c.rewards);
    for (int amount : handler->amounts) {
        EXPECT_GE(amount, 10);
        EXPECT_LT(amount, 20);
    }
    // Derived from the case itself, so the warning must appear for "soon" and must be absent where
    // no timer was saved.
    const bool badTimer = c.savedTimer && !core::PackedUtcTicks::Unpack(c.savedTimer);
    EXPECT_EQ(log_.Contains("Failed to load and parse timer data for key 'chat_timer'"), badTimer);
}

// Completions 25 minutes apart; the cooldown is an hour.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionStatsHandlerTest,
    ::testing::Values(
        StatsCase{"UsesThenCooldownThenRefill",
                  true,
                  true,
                  nullptr,
                  nullptr,
                  {true, true, false, true, true, false}},
        StatsCase{"SpentForLifeStaysSpent", true, false, "0", nullptr, {false, false, false}},
        StatsCase{"UnrestrictedAlwaysRewards", false, true, nullptr, nullptr, {true, true, true}},
        StatsCase{"AnUnreadableTimerCountsAsRunOut", true, true, "0", "soon", {true, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::life
