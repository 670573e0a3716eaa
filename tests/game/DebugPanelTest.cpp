/*
 * Plays the booted game through its developer panel and checks what the controls do to the
 * preference store, the snapshots on disk, the game clock, energy, notifications and the event
 * graphs. SetUp puts the data folder, the clock and the panel switch in place before a test boots;
 * OpenPanel then boots and taps the opener. The helpers type, slide and click by UI path, and the
 * tests read the outcome from the store, the controllers or the captured log. The device clock
 * takes its time from the loop, so moments read without running frames can be compared exactly.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/economy/MoneyController.h"
#include "core/time/TimeProviderRegistry.h"
#include "debug/DebugPanelGate.h"
#include "events/graph/BaseGraph.h"
#include "game/GameScenes.h"
#include "game/GlobalLifetimeScope.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DataFolder.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/NotificationsSdk.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiQuery.h"
#include "progression/EnergyController.h"
#include "tests/game/GameFixture.h"

using namespace hw;
using platform::Preferences;
using platform::UiQuery::Click;
using platform::UiQuery::Find;

namespace {

constexpr const char* kPanel = "Cheats/CheatsMenu/Panel/";

// Path("AddMoney") gives "Cheats/CheatsMenu/Panel/AddMoney". The opener and the snapshot prompt
// lie outside the panel's node, so they are clicked by their full paths.
std::string Path(const std::string& name) {
    return kPanel + name;
}

// The whole game with the developer panel, on a virtual clock that follows the frame loop and a data
// folder of its own (the snapshots are written there).
class DebugPanelTest : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // mkdtemp writes the generated name over the six X characters, so it needs a writable
        // string rather than a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "hw_debug_XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        // Read before Set replaces it, so that TearDown can put the earlier folder back.
        savedFolder_ = platform::DataFolder::Path();
        platform::DataFolder::Set(folder_.string());
        clock_ = std::make_shared<platform::VirtualDeviceClock>(
            *platform::DateTime::ParseIso("2026-01-05T09:00:00Z"));
        clock_->SetElapsedSource([this] { return loop.UnscaledTime(); });
        platform::DeviceClock::SetCurrent(clock_);
        platform::NotificationsSdk::Instance().Reset();
        game::AllowDebugPanel(true);
    }
    void TearDown() override {
        // The game goes down first, while the clock and the data folder it was running on are
        // still in place.
        GameFixture::TearDown();
        game::AllowDebugPanel(false);
        // The source reads this fixture's loop. Clearing it keeps the clock from calling into a
        // destroyed fixture if something else still shares it.
        clock_->SetElapsedSource(nullptr);
        platform::DeviceClock::SetCurrent(nullptr);
        platform::DataFolder::Set(savedFolder_);
        std::error_code ec;
        // With an error code the removal reports a failure instead of throwing, so a leftover
        // folder does not fail the test.
        std::filesystem::remove_all(folder_, ec);
    }

    // Boots into the house and opens the panel with the opener's sequence.
    void OpenPanel() {
        // A failed ASSERT here returns from this helper only; the calling test carries on with its
        // next line.
        ASSERT_NE(BootToHud(), nullptr);
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(Click("Cheats/FirstTap"));
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click("Cheats/SecondTap"));
        ASSERT_TRUE(Click("Cheats/CheatsMenu/OpenCheats"));
    }

    static void Enter(const std::string& field, const std::string& text) {
        Find(Path(field))->GetComponent<platform::InputField>()->SetText(text);
    }
    // A node that does not exist counts as not shown, and so does one that is active itself under
    // an inactive parent.
    static bool Shown(const char* path) {
        platform::GameObject* node = Find(path);
        return node && node->activeInHierarchy();
    }
    static void Press(const std::string& button) { ASSERT_TRUE(Click(Path(button))) << button; }
    static void Slide(const std::string& slider, float value) {
        Find(Path(slider))->GetComponent<platform::Slider>()->SetValue(value);
    }

    // Exports the store under a name through the prompt.
    void Export(const std::string& name) {
        Press("ExportSnapshot");
        Find("Cheats/CheatsMenu/Prompt/Name")->GetComponent<platform::InputField>()->SetText(name);
        ASSERT_TRUE(Click("Cheats/CheatsMenu/Prompt/Confirm"));
    }

    // The import's restart has run and the new house takes taps.
    bool RestartedToHud() {
        // Right after the import the old house may still have its button, which would satisfy the
        // wait at once. Two frames let the restart begin first.
        loop.RunFrames(2);
        return loop.RunUntil([] { return GoButton() != nullptr; }, 40.0);
    }

    std::filesystem::path folder_;
    std::string savedFolder_;
    std::shared_ptr<platform::VirtualDeviceClock> clock_;
    // A member, so it captures from the fixture's construction on, the boot included.
    platform::ScopedLogCapture log;
};

}  // namespace

TEST_F(DebugPanelTest, APlayersBuildHasNoPanelWithoutTheOption) {
    // Takes back what SetUp allowed, before the boot.
    game::AllowDebugPanel(false);
    ASSERT_NE(BootToHud(), nullptr);
    // A debug build always carries it; any other only when asked.
    EXPECT_EQ(Find("Cheats") != nullptr, debug::DebugPanelGate::IsOpen());
}

TEST_F(DebugPanelTest, TheOpenerNeedsMoreTapsThanEachThreshold) {
    ASSERT_NE(BootToHud(), nullptr);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Click("Cheats/FirstTap"));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Click("Cheats/SecondTap"));
    EXPECT_FALSE(Shown("Cheats/CheatsMenu/OpenCheats")) << "shown after only two taps on the second";
    ASSERT_TRUE(Click("Cheats/FirstTap"));  // the second count starts again
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Click("Cheats/SecondTap"));
    EXPECT_FALSE(Shown("Cheats/CheatsMenu/OpenCheats"));
    ASSERT_TRUE(Click("Cheats/SecondTap"));
    EXPECT_TRUE(log.ContainsExactly("Cheats toggled!"));
    EXPECT_TRUE(Shown("Cheats/CheatsMenu/OpenCheats"));
}

TEST_F(DebugPanelTest, EachEditChangesTheStoredValueItNames) {
    OpenPanel();
    // The edits are checked in the store, not in the panel's labels, so a change that is not saved
    // fails.
    Preferences& store = Preferences::Current();
    const int money = core::MoneyController::Instance()->Money().Value();
    Enter("MoneyInput", "-500");
    Press("AddMoney");
    EXPECT_EQ(store.GetInt("MoneyCount"), money - 500);
    Enter("MoneyInput", "5x");  // not a number: nothing happens
    Press("AddMoney");
    EXPECT_EQ(store.GetInt("MoneyCount"), money - 500);

    Enter("TicketsInput", "3");
    Press("AddTickets");
    // Equal to the amount entered, so this also relies on the game starting without tickets.
    EXPECT_EQ(store.GetInt("AdsSkipTickets"), 3);
    Enter("HardCurrencyInput", "7");
    Press("AddHardCurrency");
    EXPECT_EQ(store.GetInt("HardCurrencyAmount"), 7);
    // A negative amount spends its opposite; more than the balance is refused as the controller refuses it.
    Enter("HardCurrencyInput", "-3");
    Press("AddHardCurrency");
    EXPECT_EQ(store.GetInt("HardCurrencyAmount"), 4);
    // The lowest int has no positive opposite. The log below shows 2147483647 as the amount
    // needed, so the opposite is capped at the highest int; against a balance of 4 the spending is
    // refused and the 4 stays.
    Enter("HardCurrencyInput", "-2147483648");
    Press("AddHardCurrency");
    EXPECT_EQ(store.GetInt("HardCurrencyAmount"), 4);
    EXPECT_TRUE(log.ContainsExactly(
        "[HardCurrencyController] Not enough currency to spend. Current: 4, Needed: 2147483647"));

    Enter("DayInput", "4");
    Press("SetDay");
    // Matches the saved JSON as text, so the order of the three fields counts as well as their
    // values. Setting the day also puts its time type and step back to 0.
    EXPECT_NE(store.GetString("DayTimeData").find(R"("DayNumber":4,"DayTimeType":0,"StepIndex":0)"),
              std::string::npos)
        << store.GetString("DayTimeData");

    // Without a saved tier the start is -1, so the first press has to store some other value.
    const int start = store.HasKey("cheats_device_tier") ? store.GetInt("cheats_device_tier") : -1;
    Press("DeviceTier");
    const int first = store.GetInt("cheats_device_tier");
    EXPECT_NE(first, start);
    for (int i = 0; i < 4; ++i) Press("DeviceTier");
    EXPECT_EQ(store.GetInt("cheats_device_tier"), first);  // four presses come back to the tier
}

TEST_F(DebugPanelTest, AnExportImportedAfterEditsGivesTheSameStoreInANewRun) {
    OpenPanel();
    Export("before edits");
    ASSERT_TRUE(std::filesystem::exists(folder_ / "configs" / "before edits.json"));
    // A copy of its own, which the edits below cannot change.
    const std::vector<platform::PreferenceEntry> exported = Preferences::Current().Entries();
    const int money = core::MoneyController::Instance()->Money().Value();

    Enter("MoneyInput", "777");
    Press("AddMoney");
    Enter("DayInput", "9");
    Press("SetDay");
    // Without a real difference here, the equality after the import would prove nothing.
    ASSERT_NE(Preferences::Current().Entries(), exported);
    // A weak pointer does not keep the controller alive, so it expires once the old run has
    // dropped its last owner.
    std::weak_ptr<core::MoneyController> oldMoney =
        game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>();

    // No name is given: the export above is the one snapshot in this test's fresh folder.
    Press("ImportSnapshot");
    ASSERT_TRUE(RestartedToHud());
    EXPECT_EQ(Preferences::Current().Entries(), exported);
    // The old run's services are gone, not running beside the new ones.
    EXPECT_TRUE(oldMoney.expired());
    // Asked for again through Instance(), because the controller that gave the first value is
    // gone.
    EXPECT_EQ(core::MoneyController::Instance()->Money().Value(), money);
}

TEST_F(DebugPanelTest, ABadSnapshotChangesNothingAndNamesTheEntry) {
    // No export has run in this test, so the folder for snapshots is made by hand.
    std::filesystem::create_directories(folder_ / "configs");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // import reads it. The first entry is valid and the second is not: if entries were applied one
    // by one, MoneyCount would already be 99 when the second failed.
    std::ofstream(folder_ / "configs" / "comma.json") << R"({"entries":[
        {"key":"MoneyCount","value":"99","type":"int"},
        {"key":"TotalPlayTime","value":"12,5","type":"float"}]})";
    OpenPanel();
    const std::vector<platform::PreferenceEntry> before = Preferences::Current().Entries();
    std::weak_ptr<core::MoneyController> money =
        game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>();
    Press("ImportSnapshot");
    // Time enough for a restart to show, one frame more than RestartedToHud allows for it to
    // begin.
    loop.RunFrames(3);
    EXPECT_EQ(Preferences::Current().Entries(), before);
    // Entries are counted from 0, so entry 1 is the second one in the file.
    EXPECT_TRUE(log.Contains("entry 1 ('TotalPlayTime'): '12,5' is not a number")) << "no entry named";
    EXPECT_FALSE(money.expired());  // no restart: the run goes on
}

TEST_F(DebugPanelTest, TheFakeClockRunsEnergySixtyTimesFasterAndPauseHoldsIt) {
    OpenPanel();
    auto energy = game::GlobalLifetimeScope::Root()->Resolve<progression::EnergyController>();
    ASSERT_TRUE(energy->TrySpendEnergy(10, {}, false, {}, true));
    const int low = energy->Energy().Value();
    Slide("SpeedSlider", 60);
    const platform::DateTime before = core::TimeProviderRegistry::Provider()->UtcNow();
    loop.RunFor(5.0);
    // 5 s at sixty times is 300 s. The 2 s allowed are a thirtieth of a real second at this speed.
    EXPECT_NEAR((core::TimeProviderRegistry::Provider()->UtcNow() - before).TotalSeconds(), 300.0, 2.0);
    // One point a minute of game clock: five real seconds at sixty times give five.
    EXPECT_GE(energy->Energy().Value(), low + 4);
    // A minute already partly gone at the start, or cut off at the end, can move the count by one
    // either way.
    EXPECT_LE(energy->Energy().Value(), low + 6);

    ASSERT_TRUE(Click(Path("PauseClock")));
    const platform::DateTime held = core::TimeProviderRegistry::Provider()->UtcNow();
    const int heldEnergy = energy->Energy().Value();
    loop.RunFor(5.0);
    EXPECT_EQ(core::TimeProviderRegistry::Provider()->UtcNow(), held);
    EXPECT_EQ(energy->Energy().Value(), heldEnergy);

    Press("ResetClock");
    // Both clocks are read with no frame run in between, so they must agree exactly.
    EXPECT_EQ(core::TimeProviderRegistry::Provider()->UtcNow(), platform::DeviceClock::Current().UtcNow());
}

TEST_F(DebugPanelTest, TheTestNotificationIsScheduledAndReplaced) {
    OpenPanel();
    Enter("NotificationTitle", "Hello");
    Slide("NotificationMinutes", 5);
    Press("SendNotification");
    const platform::ScheduledNotification* sent = platform::NotificationsSdk::Instance().Find(100);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->title, "Hello");
    // No frames run between the press and this line, so the fire time is five minutes from now to
    // the tick.
    EXPECT_EQ(sent->fireTimeUtc,
              platform::DeviceClock::Current().UtcNow() + platform::TimeSpan::FromMinutes(5));
    Slide("NotificationMinutes", 0);
    Press("SendNotification");
    // Both sends use the id 100, so the second takes the first one's place and one entry is left,
    // not two.
    EXPECT_EQ(platform::NotificationsSdk::Instance().Scheduled().size(), 1u);
}

TEST_F(DebugPanelTest, WipingTheStoreBootsANewGame) {
    OpenPanel();
    Enter("MoneyInput", "-300");
    Press("AddMoney");
    Press("DeviceTier");
    Press("ResetPrefs");
    // Checked before any frame runs: the wipe acts on the press itself. The same check after the
    // boot shows that the old run did not write its values back on the way out.
    EXPECT_FALSE(Preferences::Current().HasKey("cheats_device_tier"));
    // A new game: its first-time sequence begins, the focus window asking for a tap to go in.
    loop.RunFrames(2);
    ASSERT_TRUE(loop.RunUntil([] { return GuideTarget() == "TutorialFocusWindow/Tap"; }, 40.0));
    EXPECT_EQ(Preferences::Current().GetInt(kFtueStepKey, 0), 1);
    EXPECT_FALSE(Preferences::Current().HasKey("cheats_device_tier"));
    EXPECT_EQ(core::MoneyController::Instance()->Money().Value(), 1500);  // a new game's money
}

TEST_F(DebugPanelTest, TheGraphPlayerPlaysTheFilteredGraphAndRefusesASecond) {
    OpenPanel();
    loop.RunFrames(2);  // the list is collected a frame after the panel shows
    Enter("GraphFilter", "n3_");
    Press("PlayGraph");
    auto* graphs = events::GraphsActionSystemController::Instance();
    ASSERT_TRUE(graphs->IsGraphActive().Value());
    // Kept as a string, so the comparison at the end does not depend on the graph object.
    const std::string playing = graphs->ActiveGraph()->name();
    Enter("GraphFilter", "");
    Press("PlayGraph");
    EXPECT_TRUE(log.ContainsExactly("GRAPH ALREADY ACTIVE"));
    EXPECT_EQ(graphs->ActiveGraph()->name(), playing);  // the running event is left alone
}
