/*
 * Tests how the money, energy and hard-currency widgets show balances, count towards new ones, fly
 * particles and open the shop. The fixture builds the views by hand on one game screen, next to a
 * popup manager and the services that own the balances. Some tests drive a view directly; others
 * call a Bind method, after which a change in a service travels through the view controller to the
 * widget. Time moves only when a test runs the frame loop, so a value read straight after a call
 * shows what happened at once, and one read after some frames shows the animation. Preferences,
 * hard-currency settings and haptics records are process-wide, so the fixture sets them up and
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySettings.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/hud/IFarmTutorialHudCurrencyShopGate.h"
#include "hud/EnergyView.h"
#include "hud/EnergyViewController.h"
#include "hud/HardCurrencyView.h"
#include "hud/HardCurrencyViewController.h"
#include "hud/MoneyView.h"
#include "hud/MoneyViewController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/HapticsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPopup.h"
#include "services/analytics/AnalyticsController.h"
#include "shop/popup/ShopPopup.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIParticlesToTarget.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::Preferences;
using platform::Text;
using platform::Vector3;

// The expected frame counts depend on this step: a count spread over 2 s gets 120 frames.
constexpr float k60Fps = 1.0f / 60.0f;

using hw::testing::Borrow;

// Both the query and the observable read one property, so a listener and a direct check cannot
// disagree about the block.
class FakeShopGate final : public core::IFarmTutorialHudCurrencyShopGate {
  public:
    bool IsShopOpeningBlocked() const override { return blocked_.Value(); }
    platform::Observable<bool> ShopBlockedObservable() const override { return blocked_.AsReadOnly(); }
    void SetBlocked(bool blocked) { blocked_.SetValue(blocked); }

  private:
    platform::ReactiveProperty<bool> blocked_{false};
};

// The game screen with the two currency widgets, the popup manager with a shop and a trophy-road popup,
// and the services behind them.
class HudWidgetsTest : public ::testing::Test {
  protected:
    // Preferences and settings are replaced before the controllers' Setup, so the balances start
    // from an empty store and the amount of 40 given below. Energy is different: its Setup is left
    // to the tests, which can first change its configuration or switch the feature off.
    HudWidgetsTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HardCurrencySettings::SetInstanceForTests(hardCurrencySettings_);
        // The last number is the maximum the label shows: 50 here gives "50 / 50", and a test that
        // puts 3 there gets "3 / 3".
        energyController_->energyConfigs = {{60, 1, 50}};
        // The SDK object is shared by the whole process, so records from an earlier test are
        // dropped before haptics are switched on.
        platform::HapticsSdk::Instance().Reset();
        haptics_->Setup();
        haptics_->ChangeHapticEnable(true);

        screens_ = &GameObject::Create("Screens").AddComponent<ScreenManager>();
        screens_->Construct();
        auto& screenNode = platform::UiFactory::CreateNode("GameScreen");
        gameScreen_ = &screenNode.gameObject().AddComponent<GameScreen>();
        screens_->screens.push_back(gameScreen_);
        money_ = MakeMoneyView(screenNode);
        energy_ = MakeEnergyView(screenNode);
        hardCurrency_ = MakeHardCurrencyView(screenNode);
        // The screen shows and hides the widgets through this list, which is how HideViews and
        // ShowViews reach them in the tests below.
        gameScreen_->views = {money_, energy_, hardCurrency_};

        popups_ = &GameObject::Create("Popups").AddComponent<PopupManager>();
        shopPopup_ = AddPopup<shop::ShopPopup>("Shop");
        trophyPopup_ = AddPopup<progression::TrophyRoadPopup>("TrophyRoad");
        popups_->Construct(nullptr);

        moneyController_->Setup();
        hardCurrencyController_->Setup();
    }
    // The view controllers go first, while the settings and preferences they may depend on are
    // still in place. Left to the members' own destruction, they would go after this body had
    // already removed both.
    ~HudWidgetsTest() override {
        moneyViewController_.reset();
        energyViewController_.reset();
        hardCurrencyViewController_.reset();
        core::HardCurrencySettings::ResetForTests();
        platform::HapticsSdk::Instance().Reset();
        Preferences::SetCurrent(nullptr);
    }

    template <class T>
    T* AddPopup(const char* name) {
        return hw::testing::AddScenePopup<T>(*popups_, name);
    }

    static Text* AddLabel(platform::Transform& parent, const char* name) {
        return &platform::UiFactory::CreateNode(name, &parent).gameObject().AddComponent<Text>();
    }

    // Builds an emitter with a single stage that ends at the given icon. Its delay and duration
    // are short, so a flight finishes well inside the 2 to 5 s the tests allow.
    UIParticlesToTarget* MakeEmitter(platform::Transform& parent, platform::Transform* icon) {
        auto& fly =
            platform::UiFactory::CreateNode("Fly", &parent).gameObject().AddComponent<UIParticlesToTarget>();
        fly.maxParticles = 10;
        fly.particleTemplate = platform::Template(
            "Icon", [](GameObject& root, const nlohmann::json*) { root.AddComponent<platform::Image>(); });
        UIParticlesToTarget::TargetStage stage;
        stage.Target = icon;
        stage.Delay = 0.05f;
        stage.Duration = 0.25f;
        fly.stages = {stage};
        return &fly;
    }

    hud::MoneyView* MakeMoneyView(platform::Transform& screen) {
        auto& node = platform::UiFactory::CreateNode("MoneyView", &screen);
        auto* view = &node.gameObject().AddComponent<hud::MoneyView>();
        view->moneyLabel = AddLabel(node, "Label");
        view->moneyIcon = &platform::UiFactory::CreateNode("Icon", &node);
        view->addMoneyLabel = AddLabel(node, "Change");
        view->addMoneyRectTransform = view->addMoneyLabel->rectTransform();
        // Starts hidden, so the loss test can tell that the change itself brought the label up.
        view->addMoneyLabel->gameObject().SetActive(false);
        view->moneyToTarget = MakeEmitter(node, view->moneyIcon);
        // Maps the size of a gain to a number of coins, with the first number as an upper bound:
        // 50 is above 10 but within 100, so 3 coins fly.
        view->remapVisualMoney = {{10, 1}, {100, 3}, {100000, 5}};
        view->goToShopSectionButton =
            &platform::UiFactory::CreateNode("Shop", &node).gameObject().AddComponent<platform::Button>();
        view->openShopImage = &platform::UiFactory::CreateNode("Plus", &node).gameObject();
        return view;
    }

    hud::EnergyView* MakeEnergyView(platform::Transform& screen) {
        auto& node = platform::UiFactory::CreateNode("EnergyView", &screen);
        auto* view = &node.gameObject().AddComponent<hud::EnergyView>();
        view->energyLabel = AddLabel(node, "Label");
        view->energyIcon = &platform::UiFactory::CreateNode("Icon", &node);
        view->energyToTarget = MakeEmitter(node, view->energyIcon);
        // Works like the money table: 47 is above 5 and within 1000, so 4 particles fly.
        view->remapVisualEnergy = {{5, 1}, {1000, 4}};
        view->timerTransform = &platform::UiFactory::CreateNode("Timer", &node);
        // The two positions differ so that the slide can be seen in localPosition: the countdown
        // test expects exactly (0, -40, 0) after it.
        view->timerShownPosition = {0, -40, 0};
        view->hiddenTimerPosition = {0, 0, 0};
        view->goToShopSectionButton =
            &platform::UiFactory::CreateNode("Shop", &node).gameObject().AddComponent<platform::Button>();
        view->openShopImage = &platform::UiFactory::CreateNode("Plus", &node).gameObject();
        return view;
    }

    hud::HardCurrencyView* MakeHardCurrencyView(platform::Transform& screen) {
        auto& node = platform::UiFactory::CreateNode("HardCurrencyView", &screen);
        auto* view = &node.gameObject().AddComponent<hud::HardCurrencyView>();
        view->amountLabel = AddLabel(node, "Label");
        view->amountIcon = &platform::UiFactory::CreateNode("Icon", &node);
        view->particlesToTarget = MakeEmitter(node, view->amountIcon);
        view->remapVisualAmount = {{5, 3}, {100, 6}};
        view->goToShopButton =
            &platform::UiFactory::CreateNode("Shop", &node).gameObject().AddComponent<platform::Button>();
        view->openShopImage = &platform::UiFactory::CreateNode("Plus", &node).gameObject();
        return view;
    }

    // Creates and initializes the controller on demand, so a test can first set feature flags,
    // locks or balances and check that binding picks them up. The fixture keeps ownership; the
    // returned reference is valid until the next bind or the end of the test.
    hud::HardCurrencyViewController& BindHardCurrency() {
        hardCurrencyViewController_ = std::make_unique<hud::HardCurrencyViewController>(
            Borrow(screens_), hardCurrencyController_, trophyRoad_, shopGate_, Borrow(popups_), haptics_);
        hardCurrencyViewController_->Initialize();
        return *hardCurrencyViewController_;
    }

    // Binding shows the current balance at once: the label reads "$1500" with no frame run.
    hud::MoneyViewController& BindMoney() {
        moneyViewController_ = std::make_unique<hud::MoneyViewController>(
            Borrow(screens_), moneyController_, trophyRoad_, shopGate_, Borrow(popups_), haptics_);
        moneyViewController_->Initialize();
        return *moneyViewController_;
    }

    // Tests that need a real energy balance call the energy controller's Setup before this.
    hud::EnergyViewController& BindEnergy() {
        energyViewController_ = std::make_unique<hud::EnergyViewController>(
            Borrow(screens_), energyController_, Borrow(popups_), haptics_, trophyRoad_, shopGate_);
        energyViewController_->Initialize();
        return *energyViewController_;
    }

    // A running total, so tests store it before an action and compare the difference.
    std::size_t HapticCount() const { return platform::HapticsSdk::Instance().Records().size(); }

    // Every displayed money value from now on, one entry per change.
    std::vector<std::int32_t>& RecordMoney() {
        // Clearing after Subscribe drops a value delivered while subscribing. The returned
        // reference is to the member, so it keeps filling as the display changes.
        moneySub_ = money_->CurrentMoney().Subscribe([this](std::int32_t v) { shownMoney_.push_back(v); });
        shownMoney_.clear();
        return shownMoney_;
    }

    platform::FrameLoop loop_;
    std::shared_ptr<core::HapticManager> haptics_ = std::make_shared<core::HapticManager>();
    std::shared_ptr<core::MoneyController> moneyController_ =
        std::make_shared<core::MoneyController>(std::make_shared<services::AnalyticsController>());
    std::shared_ptr<progression::EnergyController> energyController_ =
        std::make_shared<progression::EnergyController>();
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
    std::shared_ptr<FakeShopGate> shopGate_ = std::make_shared<FakeShopGate>();
    // Built in place so the starting amount is set before the constructor body installs the
    // object. Tests keep this pointer and can change the installed settings through it.
    std::shared_ptr<core::HardCurrencySettings> hardCurrencySettings_ = [] {
        auto settings = std::make_shared<core::HardCurrencySettings>();
        settings->InitialAmount = 40;
        return settings;
    }();
    std::shared_ptr<core::HardCurrencyController> hardCurrencyController_ =
        std::make_shared<core::HardCurrencyController>();
    ScreenManager* screens_ = nullptr;
    GameScreen* gameScreen_ = nullptr;
    hud::MoneyView* money_ = nullptr;
    hud::EnergyView* energy_ = nullptr;
    hud::HardCurrencyView* hardCurrency_ = nullptr;
    PopupManager* popups_ = nullptr;
    shop::ShopPopup* shopPopup_ = nullptr;
    progression::TrophyRoadPopup* trophyPopup_ = nullptr;
    std::unique_ptr<hud::MoneyViewController> moneyViewController_;
    std::unique_ptr<hud::EnergyViewController> energyViewController_;
    std::unique_ptr<hud::HardCurrencyViewController> hardCurrencyViewController_;
    // Declared before moneySub_, so the subscription is destroyed before the vector its callback
    // appends to.
    std::vector<std::int32_t> shownMoney_;
    platform::Subscription moneySub_;
};

// --- money counting -------------------------------------------------------------------------------------

struct CountCase {
    const char* name;
    std::int32_t from;
    std::int32_t to;
    // May list just the start of the count, but must not be empty, or the final check could read
    // the end of an empty list.
    std::vector<std::int32_t> firstSteps;  // the first displayed deltas
    // Counted in ticks of k60Fps, including the last, shorter step onto the target.
    int frames;                            // frames until the target is shown
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class MoneyCountTest : public HudWidgetsTest, public ::testing::WithParamInterface<CountCase> {};

// Sets the counter to `c.from` at once, then counts it to `c.to` frame by frame at 60 fps and checks the
// frames and the first steps it took.
void ExpectCount(platform::FrameLoop& loop, const CountCase& c,
                 platform::ReadOnlyReactiveProperty<std::int32_t> shownValue,
                 const std::function<void(std::int32_t, bool)>& set) {
    set(c.from, true);
    std::vector<std::int32_t> shown;
    platform::Subscription sub = shownValue.Subscribe([&](std::int32_t v) { shown.push_back(v); });
    // Drops a value delivered on subscribing, so the first entry is the first counted step.
    shown.clear();
    set(c.to, false);
    int frames = 0;
    // The cap ends the loop if the count stalls; the frame check below then reports it.
    while (shownValue.Value() != c.to && frames < 1000) {
        loop.Tick(k60Fps);
        ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    // A failed assertion leaves this helper only, not the calling test, which goes on to its own
    // checks.
    ASSERT_GE(shown.size(), c.firstSteps.size());
    // The first delta is measured from the starting amount, the later ones from the value shown
    // before. Each entry is a change on screen, so a skipped or doubled step shows up as a wrong
    // delta.
    std::int32_t previous = c.from;
    for (std::size_t i = 0; i < c.firstSteps.size(); ++i) {
        EXPECT_EQ(shown[i] - previous, c.firstSteps[i]) << "step " << i;
        previous = shown[i];
    }
    EXPECT_EQ(shown.back(), c.to);
}

TEST_P(MoneyCountTest, CountsTowardsTheTargetOncePerFrameAndLandsExactly) {
    const CountCase& c = GetParam();
    ExpectCount(loop_, c, money_->CurrentMoney(),
                [this](std::int32_t v, bool now) { money_->SetMoney(v, now); });
    EXPECT_FALSE(money_->IsCounting());
    // Holds for targets of zero or more; a negative amount puts the minus before the dollar sign,
    // so such a case would need another expectation.
    EXPECT_EQ(money_->moneyLabel->text(), "$" + std::to_string(c.to));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, MoneyCountTest,
    ::testing::Values(
        CountCase{"SmallGainByOne", 0, 30, {1, 1, 1, 1}, 30},
        // 50 a frame while more than 1,500 remains, then the duration share of 17.
        CountCase{"LargeGainBigStepsThenShare",
                  0,
                  2000,
                  {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 17, 17},
                  10 + 88 + 1},
        // 2 a frame down to 40 left, then 1.
        CountCase{"LossCountsDown", 100, 0, {-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}, 30 + 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudWidgetsTest, NegativeBalanceSetImmediatelyShowsMinusInTheWarningColour) {
    money_->SetMoney(-500, true);
    EXPECT_EQ(money_->moneyLabel->text(), "-$500");
    EXPECT_EQ(money_->moneyLabel->color(), money_->notEnoughMoneyColor);
    // Going back above zero must also undo the colour, not just the sign.
    money_->SetMoney(20, true);
    EXPECT_EQ(money_->moneyLabel->text(), "$20");
    EXPECT_EQ(money_->moneyLabel->color(), money_->defaultMoneyColor);
}

TEST_F(HudWidgetsTest, ANewTargetDuringACountRestartsFromTheDisplayedAmount) {
    money_->SetMoney(0, true);
    money_->SetMoney(30, false);
    // At one a frame, ten frames bring the display to about 10, well short of 30, so the next call
    // interrupts a count that is still running.
    loop_.RunFrames(10, k60Fps);
    const std::int32_t shown = money_->CurrentMoney().Value();
    EXPECT_GT(shown, 0);
    money_->SetMoney(0, false);
    loop_.Tick(k60Fps);
    // The new count starts from the shown amount, so from 10 the next frame shows 9. Starting from
    // the old target of 30 would make the display jump up first.
    EXPECT_EQ(money_->CurrentMoney().Value(), shown - 1);
    money_->SetMoney(500, true);
    EXPECT_EQ(money_->CurrentMoney().Value(), 500);
    // Extra frames prove that the immediate set ended the running count; a leftover one would pull
    // the value away from 500.
    loop_.RunFrames(5, k60Fps);
    EXPECT_EQ(money_->CurrentMoney().Value(), 500);
}

// --- the money controller binding -----------------------------------------------------------------------

TEST_F(HudWidgetsTest, GainFliesCoinsAndCountsAfterTheFirstCoinWithAHeavyHaptic) {
    BindMoney();
    EXPECT_EQ(money_->moneyLabel->text(), "$1500");
    const std::size_t haptics = HapticCount();

    moneyController_->AddMoney("job_claim", 50, {10, 10, 0}, false);
    EXPECT_TRUE(money_->moneyToTarget->IsPlaying().Value());
    EXPECT_EQ(money_->moneyToTarget->ActiveParticles(), 3);
    EXPECT_EQ(money_->CurrentMoney().Value(), 1500);  // nothing counts before a coin lands

    // Stops at the frame in which the first haptic is recorded, which is also when counting
    // starts. If none came, the loop would give up after 2 s and the next check would fail.
    loop_.RunUntil([&] { return HapticCount() > haptics; }, 2.0, k60Fps);
    EXPECT_EQ(HapticCount(), haptics + 1);
    EXPECT_TRUE(money_->IsCounting());
    loop_.RunFor(2.0, k60Fps);
    EXPECT_EQ(money_->CurrentMoney().Value(), 1550);
}

TEST_F(HudWidgetsTest, LossShowsTheChangeLabelThenCountsDown) {
    BindMoney();
    moneyController_->AddMoney("buy_area", -150, {}, false);
    EXPECT_TRUE(money_->addMoneyLabel->gameObject().activeSelf());
    EXPECT_EQ(money_->addMoneyLabel->text(), "-150");
    EXPECT_FALSE(money_->moneyToTarget->IsPlaying().Value());
    // Stops just short of the moment the count begins, so the display must still show the old
    // balance while the service already holds 1350.
    loop_.RunFor(0.45, k60Fps);
    EXPECT_EQ(money_->CurrentMoney().Value(), 1500);  // the count waits for the label

    loop_.RunFor(3.0, k60Fps);
    EXPECT_FALSE(money_->addMoneyLabel->gameObject().activeSelf());
    EXPECT_EQ(money_->CurrentMoney().Value(), 1350);
}

// Money won inside an event: announced to the HUD (which counts to balance + pending) while the balance is
// unchanged, committed when the event ends without a second animation.
TEST_F(HudWidgetsTest, PendingEventMoneyIsShownAtTheAnnouncementAndLandsWhenTheEventEnds) {
    BindMoney();
    // The two pending amounts add up to 30. They show on screen only when announced, and reach the
    // balance only when saved.
    moneyController_->AddGraphMoney(50);
    moneyController_->AddGraphMoney(-20);
    loop_.RunFor(0.5, k60Fps);
    EXPECT_EQ(money_->CurrentMoney().Value(), 1500);  // nothing announced yet
    EXPECT_FALSE(money_->moneyToTarget->IsPlaying().Value());

    // The announcement flies coins and counts to 1500 + 30 = 1530, while the service keeps
    // reporting 1500. From here the widget is ahead of the balance on purpose.
    moneyController_->VisualizeGraphMoney({5, 5, 0});
    EXPECT_TRUE(money_->moneyToTarget->IsPlaying().Value());
    loop_.RunFor(3.0, k60Fps);
    EXPECT_EQ(money_->CurrentMoney().Value(), 1530);
    EXPECT_EQ(moneyController_->Money().Value(), 1500);  // still pending

    // Recording starts after the count has settled, so an entry could come only from the commit.
    // Checking the list as well as the final value also catches a display that drops to 1500 and
    // returns.
    auto& shown = RecordMoney();
    moneyController_->SaveGraphMoney();
    EXPECT_EQ(moneyController_->Money().Value(), 1530);
    EXPECT_EQ(money_->CurrentMoney().Value(), 1530);
    EXPECT_FALSE(money_->IsCounting());
    EXPECT_FALSE(money_->moneyToTarget->IsPlaying().Value());
    EXPECT_TRUE(shown.empty());  // already shown: the commit changes nothing on screen
}

TEST_F(HudWidgetsTest, CommittedEventMoneyAndTheLoseResetJumpAtOnce) {
    BindMoney();
    moneyController_->AddGraphMoney(400);
    // No tick runs in this test, so reading 1900 right after the call proves a jump: 1500 + 400
    // with no announcement before it.
    moneyController_->SaveGraphMoney();  // the event ended without its result popup announcing it
    EXPECT_EQ(money_->CurrentMoney().Value(), 1900);
    EXPECT_EQ(money_->moneyLabel->text(), "$1900");

    moneyController_->SetupLose();  // immediate reset
    EXPECT_EQ(money_->CurrentMoney().Value(), 500);
}

TEST_F(HudWidgetsTest, FlyInOverAHiddenHudHidesTheMoneyViewAgainOnceItSettles) {
    BindMoney();
    trophyPopup_->gameObject().SetActive(true);
    gameScreen_->HideViews(true);
    // Shown after HideViews, which hides it with the rest of the HUD.
    money_->Show(true);  // the trophy-road popup shows the money widget alone

    moneyController_->AddMoney("trophy_reward", 20, {}, false);
    // Waits for both the flight and the count, because the widget must stay visible until the last
    // of them has ended.
    loop_.RunUntil([&] { return !money_->moneyToTarget->IsPlaying().Value() && !money_->IsCounting(); }, 5.0,
                   k60Fps);
    EXPECT_EQ(money_->CurrentMoney().Value(), 1520);
    // The hiding may follow the end of the count by a frame or so, hence the few extra ticks.
    loop_.RunFrames(3, k60Fps);
    EXPECT_FALSE(money_->gameObject().activeSelf());
}

TEST_F(HudWidgetsTest, FlyInOverAVisibleHudKeepsTheMoneyView) {
    BindMoney();
    trophyPopup_->gameObject().SetActive(true);
    // Same popup and gain as in the test before, but the HUD was never hidden, so the widget must
    // stay. The pair shows that the hidden HUD, not the popup, decides.
    moneyController_->AddMoney("trophy_reward", 20, {}, false);
    loop_.RunFor(3.0, k60Fps);
    EXPECT_EQ(money_->CurrentMoney().Value(), 1520);
    EXPECT_TRUE(money_->gameObject().activeSelf());
}

// --- shop buttons ---------------------------------------------------------------------------------------

struct ShopCase {
    // Used as the test name suffix, so it must be unique and alphanumeric.
    const char* name;
    bool unlocked;
    bool blocked;
    bool opens;
};

void PrintTo(const ShopCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopButtonTest : public HudWidgetsTest, public ::testing::WithParamInterface<ShopCase> {};

// The money and hard-currency buttons open the shop once it is unlocked and while the farm tutorial does
// not block it; the energy button only asks the farm tutorial.
TEST_P(ShopButtonTest, TheCurrencyButtonsOpenTheShopOnlyWhenUnlockedAndNotBlocked) {
    const ShopCase& c = GetParam();
    // The block is set before binding and the unlock comes after it, so the plus signs must follow
    // both a state found at binding and a later change.
    shopGate_->SetBlocked(c.blocked);
    BindMoney();
    BindEnergy();
    BindHardCurrency();
    if (c.unlocked) trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    EXPECT_EQ(money_->openShopImage->activeSelf(), c.opens);
    EXPECT_EQ(energy_->openShopImage->activeSelf(), c.opens);
    EXPECT_EQ(hardCurrency_->openShopImage->activeSelf(), c.opens);

    money_->goToShopSectionButton->onClick().Invoke();
    EXPECT_EQ(shopPopup_->gameObject().activeSelf(), c.opens);
    if (c.opens) {
        EXPECT_TRUE(shopPopup_->IsInitialized());
        EXPECT_EQ(shopPopup_->ScrolledTo(), core::ShopSectionType::Money);
        EXPECT_TRUE(popups_->HasActivePopup().Value());
    }
    // In the unlocked case the shop is already open from the money button, so this click must move
    // it to another section instead of being ignored.
    hardCurrency_->GoToShopButton()->onClick().Invoke();
    if (c.opens) {
        EXPECT_EQ(shopPopup_->ScrolledTo(), core::ShopSectionType::HardCurrency);
    }
    EXPECT_EQ(shopPopup_->gameObject().activeSelf(), c.opens);

    energy_->goToShopSectionButton->onClick().Invoke();
    // The energy button does not look at the unlock: in the locked case the shop was closed until
    // now and opens here, although the energy plus sign is hidden.
    EXPECT_EQ(shopPopup_->gameObject().activeSelf(), !c.blocked);
    if (!c.blocked) {
        EXPECT_EQ(shopPopup_->ScrolledTo(), core::ShopSectionType::Energy);
    }
}

INSTANTIATE_TEST_SUITE_P(Gates, ShopButtonTest,
                         ::testing::Values(ShopCase{"Unlocked", true, false, true},
                                           ShopCase{"Locked", false, false, false},
                                           ShopCase{"BlockedByFarmTutorial", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudWidgetsTest, PlusSignFollowsTheFarmTutorialBlock) {
    // Unlocked before binding, the reverse of the button test, so the controller has to read the
    // current unlock instead of waiting for a change.
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    BindMoney();
    EXPECT_TRUE(money_->openShopImage->activeSelf());
    // The block overrides an unlock already given, and lifting it restores the sign without a new
    // unlock.
    shopGate_->SetBlocked(true);
    EXPECT_FALSE(money_->openShopImage->activeSelf());
    shopGate_->SetBlocked(false);
    EXPECT_TRUE(money_->openShopImage->activeSelf());
}

// --- hard currency --------------------------------------------------------------------------------------

class HardCurrencyCountTest : public HudWidgetsTest, public ::testing::WithParamInterface<CountCase> {};

// Uses the same helper as the money count, so the two views are held to the same rule: one change
// a frame and an exact landing. The label here has no currency sign.
TEST_P(HardCurrencyCountTest, CountsInTheBandsOfWhatIsLeftAndLandsExactly) {
    const CountCase& c = GetParam();
    ExpectCount(loop_, c, hardCurrency_->CurrentAmount(),
                [this](std::int32_t v, bool now) { hardCurrency_->SetAmount(v, now); });
    EXPECT_FALSE(hardCurrency_->IsCounting());
    EXPECT_EQ(hardCurrency_->amountLabel->text(), std::to_string(c.to));
}

std::vector<std::int32_t> Repeat(std::int32_t step, int times) {
    return std::vector<std::int32_t>(static_cast<std::size_t>(times), step);
}

// Joins the bands in order, so a long expected count can be written as one run for each step size.
std::vector<std::int32_t> Concat(std::initializer_list<std::vector<std::int32_t>> parts) {
    std::vector<std::int32_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// In the large case, 10 steps of 50 leave 500, 15 of 20 leave 200, 10 of 10 leave 100, 11 of 9
// leave 1, and the last step is cut to 1. That is 47 frames, and the expected steps describe the
// whole count. The small spend has a share below 1, so it takes 30 steps of 1.
INSTANTIATE_TEST_SUITE_P(
    Counts, HardCurrencyCountTest,
    ::testing::Values(
        // 50 until 500 remain, then 20 to 200 and 10 to 100; below 100 the frame's share of the whole
        // distance (1000 / 2 s / 60 fps, rounded up: 9) is larger than the least steps of 5 and 1.
        CountCase{"ThousandInBands", 0, 1000,
                  Concat({Repeat(50, 10), Repeat(20, 15), Repeat(10, 10), Repeat(9, 11), {1}}),
                  10 + 15 + 10 + 12},
        CountCase{"SmallSpendByOne", 30, 0, Repeat(-1, 30), 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudWidgetsTest, HardCurrencyShowsTheBalanceAndASpendCountsDownWithAHeavyHaptic) {
    BindHardCurrency();
    EXPECT_EQ(hardCurrency_->amountLabel->text(), "40");
    const std::size_t haptics = HapticCount();
    ASSERT_TRUE(hardCurrencyController_->Spend(15, core::HardCurrencySource::Furniture, {}, false));
    // The haptic is recorded during the call itself, with no frame run; a spend has no flight to
    // wait for.
    EXPECT_EQ(HapticCount(), haptics + 1);
    EXPECT_FALSE(hardCurrency_->particlesToTarget->IsPlaying().Value());
    loop_.RunFor(1.0, k60Fps);
    EXPECT_EQ(hardCurrency_->amountLabel->text(), "25");
}

TEST_F(HudWidgetsTest, AHardCurrencyGrantFliesGemsAndCountsToTheBalanceAtArrival) {
    BindHardCurrency();
    hardCurrencyController_->Add(3, {10, 10, 0}, false);
    EXPECT_TRUE(hardCurrency_->particlesToTarget->IsPlaying().Value());
    EXPECT_EQ(hardCurrency_->CurrentAmount().Value(), 40) << "nothing counts before the gems land";
    // A second grant while the first flies: the arrival shows the balance as it is then.
    hardCurrencyController_->Add(100, {10, 10, 0}, false);
    // Long enough for both flights and the count: 40 + 3 + 100 = 143. Counting to the balance, not
    // adding each grant on arrival, keeps overlapping grants from being lost or shown twice.
    loop_.RunFor(3.0, k60Fps);
    EXPECT_EQ(hardCurrency_->amountLabel->text(), "143");
}

TEST_F(HudWidgetsTest, HardCurrencyFeatureOffKeepsTheWidgetOutOfTheHudAndItsButtonUnbound) {
    // Must come before binding, which is when the widget is taken out of the HUD.
    hardCurrencySettings_->IsFeatureEnabled = false;
    // Unlocked so that the shop staying closed at the end is due to the feature switch and not to
    // the shop lock.
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    BindHardCurrency();
    EXPECT_FALSE(hardCurrency_->gameObject().activeSelf());
    gameScreen_->ShowViews(true);
    EXPECT_FALSE(hardCurrency_->gameObject().activeSelf());
    // Even a direct Show on the view, as a popup might do, must not bring the widget back.
    hardCurrency_->Show(true);
    EXPECT_FALSE(hardCurrency_->gameObject().activeSelf());
    EXPECT_EQ(hardCurrency_->GoToShopButton()->onClick().ListenerCount(), 0u);
    hardCurrency_->GoToShopButton()->onClick().Invoke();
    EXPECT_FALSE(shopPopup_->gameObject().activeSelf());
}

// --- energy ---------------------------------------------------------------------------------------------

TEST_F(HudWidgetsTest, PayingForAnEventOnlyCountsDown) {
    energyController_->Setup();
    BindEnergy();
    EXPECT_EQ(energy_->energyLabel->text(), "50 / 50");
    const std::size_t haptics = HapticCount();

    ASSERT_TRUE(energyController_->TryContinueStory({}, false));
    EXPECT_FALSE(energy_->energyToTarget->IsPlaying().Value());
    // The first frame takes one unit, 50 to 49; the ten frames after it are more than the four
    // units left need.
    loop_.Tick(k60Fps);
    EXPECT_EQ(energy_->CurrentEnergy(), 49);
    loop_.RunFrames(10, k60Fps);
    EXPECT_EQ(energy_->energyLabel->text(), "45 / 50");
    // Paying is silent here, unlike a hard-currency spend, which records a haptic at once.
    EXPECT_EQ(HapticCount(), haptics);
}

TEST_F(HudWidgetsTest, GainFliesAndCountsInBandsAfterTheLastParticle) {
    // A small maximum makes the balance start at 3, so the gain goes far past it. The label keeps
    // the real amount, "50 / 3", instead of stopping at the maximum.
    energyController_->energyConfigs = {{60, 1, 3}};
    energyController_->Setup();
    BindEnergy();
    EXPECT_EQ(energy_->energyLabel->text(), "3 / 3");
    const std::size_t haptics = HapticCount();
    std::vector<std::string> texts;
    // Collects the label text and not the number, so the test also sees each step in the form the
    // player reads.
    energy_->energyLabel->onTextChanged().AddListener([&] { texts.push_back(energy_->energyLabel->text()); });

    energyController_->AddEnergy(47, {}, false);  // a rewarded video
    EXPECT_TRUE(energy_->energyToTarget->IsPlaying().Value());
    EXPECT_EQ(energy_->energyToTarget->ActiveParticles(), 4);
    loop_.RunUntil([&] { return HapticCount() > haptics; }, 2.0, k60Fps);
    EXPECT_FALSE(energy_->energyToTarget->IsPlaying().Value());  // the haptic waits for the last particle
    EXPECT_EQ(energy_->TargetEnergy(), 50);
    // With 47 and then 42 left the step is 5, and from 37 left it is 1. Even at one a frame, those
    // 37 fit in the 60 frames of this second.
    loop_.RunFor(1.0, k60Fps);
    // Checked first because the range below would run past the end of a shorter list.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              (std::vector<std::string>{"8 / 3", "13 / 3", "14 / 3", "15 / 3"}));
    EXPECT_EQ(texts.back(), "50 / 3");
    EXPECT_EQ(HapticCount(), haptics + 1);
}

TEST_F(HudWidgetsTest, CountdownHidesWhenFullAndSlidesBackInWhenEnergyDrops) {
    energyController_->energyConfigs = {{60, 1, 50}};
    energyController_->Setup();
    BindEnergy();
    EXPECT_FALSE(energy_->IsTimerShown());

    ASSERT_TRUE(energyController_->TryContinueStory({}, false));
    // The flag changes with the spend, while the position reaches its goal only after the slide,
    // hence the half second before it is compared.
    EXPECT_TRUE(energy_->IsTimerShown());
    EXPECT_TRUE(energy_->timerTransform->gameObject().activeSelf());
    loop_.RunFor(0.5, k60Fps);
    EXPECT_EQ(energy_->timerTransform->localPosition(), energy_->timerShownPosition);

    // The spend left 45, so 10 more passes the maximum of 50 and the countdown is no longer
    // needed. The object itself is checked only after the slide out.
    energyController_->AddEnergy(10, {}, false);
    EXPECT_FALSE(energy_->IsTimerShown());
    loop_.RunFor(0.5, k60Fps);
    EXPECT_FALSE(energy_->timerTransform->gameObject().activeSelf());
}

TEST_F(HudWidgetsTest, EnergyFeatureOffHidesTheWidgetForGood) {
    // Set before binding. ShowViews then brings the other widgets back, as the money check shows,
    // but not this one.
    energyController_->featureToggle = false;
    BindEnergy();
    EXPECT_FALSE(energy_->gameObject().activeSelf());
    gameScreen_->ShowViews(true);
    EXPECT_FALSE(energy_->gameObject().activeSelf());
    EXPECT_TRUE(money_->gameObject().activeSelf());
}

TEST_F(HudWidgetsTest, DisposedControllersNoLongerFollowTheServices) {
    energyController_->Setup();
    // Binding first puts 1500 and 50 on screen. After Dispose the controllers still exist, owned
    // by the fixture, but they no longer listen, so the display keeps those values while both
    // balances fall.
    BindMoney().Dispose();
    BindEnergy().Dispose();
    moneyController_->AddMoney("job_claim", -100, {}, false);
    ASSERT_TRUE(energyController_->TryContinueStory({}, false));
    loop_.RunFor(2.0, k60Fps);
    EXPECT_EQ(money_->CurrentMoney().Value(), 1500);
    EXPECT_EQ(energy_->CurrentEnergy(), 50);
    // With the shop unlocked and not blocked, a button that was still bound would open it, so the
    // closed popup shows that the click handler is gone too.
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    money_->goToShopSectionButton->onClick().Invoke();
    EXPECT_FALSE(shopPopup_->gameObject().activeSelf());
}

}  // namespace
}  // namespace hw::ui
