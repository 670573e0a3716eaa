/*
 * Tests buying a room's next stage, first through the whole chain and then on the popup alone. In
 * the chain a tap on BuyAreaController opens the popup, the popup's buy button checks the balance,
 * the controller checks it again and pays, and AreasController opens the stage, playing a
 * completion event after the last one. BuyAreaTest leaves the house uninitialized so that a test
 * can set saved values and room data before calling Initialize. The popup fixture needs no house
 * and replaces the game's links with counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/economy/MoneyController.h"
#include "core/effects/EffectsManager.h"
#include "core/events/IEventGraphPlayer.h"
#include "house/areas/Area.h"
#include "house/areas/AreaCostsSettings.h"
#include "house/areas/AreaSettings.h"
#include "house/areas/AreasContainer.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaController.h"
#include "house/buying/BuyAreaPopup.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizationSettings.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "services/analytics/AnalyticsController.h"
#include "tests/support/FakeGraphActivity.h"
#include "ui/popups/PopupManager.h"

namespace hw::house {
namespace {

using platform::GameObject;
using platform::Preferences;

class BuyAreaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Preferences and settings are installed before the money controller and the house are
        // created, since these work with the process-wide instances.
        Preferences::SetCurrent(Preferences::CreateInMemory());
        AreaSettings::SetInstanceForTests(std::make_shared<AreaSettings>());
        auto container = std::make_shared<SettingsContainer>();
        auto house = std::make_shared<HouseSettings>();
        auto costs = std::make_shared<AreaCostsSettings>();
        // The room opens at stage 0, so the two purchases it allows cost 400 and then 700.
        costs->houseAreasCostData.areasCostData = {{core::AreaType::H01BedRoom, {0, 400, 700}}};
        house->areaCostsSettings.Set(costs);
        container->houseSettings.emplace_back(house);
        SettingsContainer::SetInstanceForTests(container);

        money_ = std::make_unique<core::MoneyController>(std::make_shared<services::AnalyticsController>());
        money_->Setup();

        ui_ = &GameObject::Create("Popups");
        popupManager_ = &ui_->AddComponent<ui::PopupManager>();
        popupManager_->Construct(nullptr);
        GameObject& popupObject = GameObject::Create("BuyAreaPopup", &ui_->transform());
        popup_ = &popupObject.AddComponent<house::BuyAreaPopup>();
        // The popup starts hidden and is entered in the manager's list, where a tap on the buy
        // point can find it.
        popupObject.SetActive(false);
        popupManager_->popups.push_back(popup_);

        root_ = &GameObject::Create("House");
        areas_ = &root_->AddComponent<AreasController>();
        buy_ = &root_->AddComponent<BuyAreaController>();
        areas_->buyAreaController = buy_;
        std::string key = "BuyTestRoom_" + std::to_string(next_++);
        // Three stages with buy points but no objects: nothing has to leave or come in, so these
        // tests deal with money and progress rather than furniture waves. The key is numbered
        // because the registry outlives the test.
        platform::TemplateRegistry::Global().Register(key, [](GameObject& r, const nlohmann::json*) {
            Area& area = r.AddComponent<Area>();
            for (int s = 0; s < 3; ++s)
                area.areasStages.push_back({&GameObject::Create("Buy", &r.transform()).transform(), {}, {}});
        });
        auto catalogue = std::make_shared<AreasContainer>();
        AreaGroup group;
        group.areaType = core::AreaType::H01BedRoom;
        group.newAreaPrefab = key;
        catalogue->areaGroups.push_back(group);
        areas_->areasContainer = catalogue;
        areas_->areaLocationsData.push_back({core::AreaType::H01BedRoom,
                                             &GameObject::Create("Root", &root_->transform()).transform(),
                                             nullptr});
    }
    // The house and the popups go before the money controller, and the settings and preferences
    // last, so nothing is destroyed after what it relies on.
    void TearDown() override {
        GameObject::DestroyImmediate(root_);
        GameObject::DestroyImmediate(ui_);
        money_.reset();
        SettingsContainer::ResetForTests();
        AreaSettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // Called by each test once its saved values are in place, because the house reads them while
    // it initializes.
    void Initialize() {
        platform::Task<> init = areas_->Initialize(nullptr);
        init.Start();
        loop_.RunUntil([&] { return init.IsCompleted(); }, 1.0);
    }
    // Adds the difference to the present balance, which may be negative: going from 400 to 399
    // adds -1.
    void SetMoney(int amount) { money_->AddMoney("test", amount - money_->Money().Value(), {}, false); }
    // Runs one attempt to its end. A refused buy also comes back from here, so callers check the
    // balance and the level to see what happened.
    void TapAndBuy() {
        buy_->HandleClick();
        popup_->ClickBuy();
        loop_.RunUntil([&] { return !buy_->IsPurchaseInProgress(); }, 5.0);
    }

    static inline int next_ = 0;
    platform::FrameLoop loop_;
    std::unique_ptr<core::MoneyController> money_;
    GameObject* ui_ = nullptr;
    ui::PopupManager* popupManager_ = nullptr;
    house::BuyAreaPopup* popup_ = nullptr;
    GameObject* root_ = nullptr;
    AreasController* areas_ = nullptr;
    BuyAreaController* buy_ = nullptr;
};

TEST_F(BuyAreaTest, RoomBuyingInTheFirstHouseWaitsForTheFirstTimeSequence) {
    // With index 7 building stays locked in the first house, while the other tests start from 8
    // and can buy at once.
    Preferences::Current().SetInt("FTUETutorialIndex", 7);
    Initialize();
    // The fallback of -1 tells a saved 0 from a key that was not written at all.
    EXPECT_EQ(Preferences::Current().GetInt("RoomsBuildingUnlocked", -1), 0);
    EXPECT_FALSE(buy_->CurrentArea().has_value());
    // While building is locked there is no current area, so a tap must not start a purchase.
    buy_->HandleClick();
    EXPECT_FALSE(buy_->IsPurchaseInProgress());

    buy_->UnlockRoomsBuilding();
    EXPECT_EQ(Preferences::Current().GetInt("RoomsBuildingUnlocked", -1), 1);
    EXPECT_EQ(buy_->CurrentCost(), 400);
}

TEST_F(BuyAreaTest, APurchaseTakesExactlyThePriceAndOpensTheNextStage) {
    Preferences::Current().SetInt("FTUETutorialIndex", 8);
    Initialize();
    ASSERT_EQ(buy_->CurrentCost(), 400);
    SetMoney(1000);
    TapAndBuy();
    // 1000 less 400 leaves 600, and the next stage on sale is the one for 700.
    EXPECT_EQ(money_->Money().Value(), 600);
    EXPECT_EQ(areas_->GetAreaUnlockIndex(core::AreaType::H01BedRoom), 1);
    EXPECT_EQ(buy_->CurrentCost(), 700);

    TapAndBuy();  // 600 < 700: the popup refuses, nothing is spent
    EXPECT_EQ(money_->Money().Value(), 600);
    EXPECT_EQ(areas_->GetAreaUnlockIndex(core::AreaType::H01BedRoom), 1);
}

TEST_F(BuyAreaTest, TheControllerRefusesWhenTheBalanceFellAfterThePopupAccepted) {
    Preferences::Current().SetInt("FTUETutorialIndex", 8);
    Initialize();
    SetMoney(400);                                // exactly the price is enough
    // The popup compares 400 with 400 and accepts, then raises its buy event; this listener takes
    // one coin during that event. The controller must therefore look at the balance again instead
    // of relying on the popup's check.
    popup_->OnBuy().Add([&] { SetMoney(399); });  // spent elsewhere before the payment runs
    buy_->HandleClick();
    platform::ScopedLogCapture log;
    popup_->ClickBuy();
    loop_.RunUntil([&] { return !buy_->IsPurchaseInProgress(); }, 5.0);
    EXPECT_EQ(money_->Money().Value(), 399);
    // A refused payment leaves both the balance and the stage as they were.
    EXPECT_EQ(areas_->GetAreaUnlockIndex(core::AreaType::H01BedRoom), 0);
    EXPECT_TRUE(log.Contains("[BuyAreaController] Not enough money for H01BedRoom: 399 < 400"));
}

TEST_F(BuyAreaTest, APurchasePlaysTheBuyEffectWhereTheButtonStood) {
    Preferences::Current().SetInt("FTUETutorialIndex", 8);
    // The root is moved before Initialize, so the room is built there. The buy points have no
    // offset of their own, which puts the expected effect at the same position.
    areas_->areaLocationsData.front().areaRoot->SetPosition({4, 0, 2});
    // An empty template is enough, since only the place and the active state of the played object
    // are checked.
    platform::TemplateRegistry::Global().Register("BuyTestEffect", [](GameObject&, const nlohmann::json*) {});
    auto& effects = GameObject::Create("Effects", &root_->transform()).AddComponent<core::EffectsManager>();
    core::EffectsContainer catalogue;
    catalogue.effectsData = {{core::EffectType::UpgradeArea, "BuyTestEffect", {}}};
    effects.effectsData = &catalogue;
    buy_->showEffect = core::EffectType::UpgradeArea;
    Initialize();
    SetMoney(1000);
    TapAndBuy();
    // Played effects become children of the manager, so one child means that the purchase played
    // exactly one.
    ASSERT_EQ(effects.transform().childCount(), 1);
    GameObject& played = effects.transform().GetChild(0)->gameObject();
    EXPECT_TRUE(played.activeSelf());
    EXPECT_EQ(played.transform().position(), (platform::Vector3{4, 0, 2}));
}

// Plays no graph itself: raises the fake event flag when it is to play, and counts the releases.
class RecordingGraphPlayer final : public core::IEventGraphPlayer {
  public:
    // The player publishes its own address for the game to find and withdraws it when destroyed. A
    // copy would not be the published object, so copying is disabled.
    explicit RecordingGraphPlayer(test::FakeGraphActivity& activity) : activity_(activity) { Publish(this); }
    ~RecordingGraphPlayer() override { Withdraw(this); }
    RecordingGraphPlayer(const RecordingGraphPlayer&) = delete;
    RecordingGraphPlayer& operator=(const RecordingGraphPlayer&) = delete;

    // Every request is recorded, even one that cannot play. An empty handle means that nothing
    // started; otherwise disposing the handle counts one release. The handle keeps a pointer to
    // this player, so the player must outlive it.
    platform::Disposable PlayForLowestPersonId(const std::string& graphName) override {
        played.push_back(graphName);
        if (!plays) return {};
        if (raisesFlag) activity_.IsGraphActive().SetValue(true);
        return platform::Disposable([this] { ++released; });
    }

    bool plays = true;
    bool raisesFlag = true;
    std::vector<std::string> played;
    int released = 0;

  private:
    test::FakeGraphActivity& activity_;
};

// One way the completion event can go. When plays is false, raisesFlag has no effect, because the
// player returns before it reaches the flag.
struct CompletionCase {
    const char* name;
    bool plays;       // the event could be started
    bool raisesFlag;  // false: it ended within the start
};

class CompletionEventTest : public BuyAreaTest, public ::testing::WithParamInterface<CompletionCase> {};

// Buying a room's last stage plays its completion event after the stage has come in; the room counts as
// open, and the purchase ends, only once that event is over, and the event's graph is released once.
TEST_P(CompletionEventTest, TheLastStageWaitsForTheRoomsEventBeforeTheRoomCountsAsOpen) {
    const CompletionCase& c = GetParam();
    test::FakeGraphActivity activity;
    RecordingGraphPlayer player(activity);
    player.plays = c.plays;
    player.raisesFlag = c.raisesFlag;
    // The graph name belongs to the room's group in the shared catalogue and is set before the
    // house initializes.
    areas_->areasContainer->areaGroups.front().playGraphOnComplete = "bedroom_done";
    std::vector<core::AreaType> opened;
    const auto listener = areas_->AddOnOpenArea([&](core::AreaType type) { opened.push_back(type); });
    Preferences::Current().SetInt("FTUETutorialIndex", 8);
    Initialize();
    // 400 and 700 together, so the second purchase uses up the balance.
    SetMoney(1100);  // both stages

    TapAndBuy();  // not the last stage: no event
    EXPECT_TRUE(player.played.empty());
    ASSERT_EQ(opened.size(), 1u);

    buy_->HandleClick();
    popup_->ClickBuy();
    // The event is requested only some frames after the tap, once the stage has come in, so the
    // loop runs until the request is recorded.
    ASSERT_TRUE(loop_.RunUntil([&] { return !player.played.empty(); }, 5.0));
    EXPECT_EQ(player.played, std::vector<std::string>{"bedroom_done"});
    // The level is already 2 while the event plays; only the open notice and the end of the
    // purchase are held back.
    EXPECT_EQ(areas_->GetAreaUnlockIndex(core::AreaType::H01BedRoom), 2);
    if (c.plays && c.raisesFlag) {
        // Three seconds without any change show that the wait ends with the flag and not after a
        // fixed time.
        loop_.RunFor(3.0);  // the event takes its time: the room waits
        EXPECT_EQ(opened.size(), 1u);
        EXPECT_TRUE(buy_->IsPurchaseInProgress());
        EXPECT_EQ(player.released, 0);
        activity.IsGraphActive().SetValue(false);
    }
    // One frame is enough for the purchase to finish, whether the flag has just fallen, was never
    // raised, or nothing could be played.
    loop_.RunFrames(1);
    EXPECT_EQ(opened, (std::vector<core::AreaType>{core::AreaType::H01BedRoom, core::AreaType::H01BedRoom}));
    EXPECT_FALSE(buy_->IsPurchaseInProgress());
    EXPECT_EQ(player.released, c.plays ? 1 : 0);

    // A later event has nothing to do with this room any more.
    activity.IsGraphActive().SetValue(true);
    activity.IsGraphActive().SetValue(false);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(player.released, c.plays ? 1 : 0);
    // The listener writes to a local list, so it has to go before the test returns.
    areas_->RemoveOnOpenArea(listener);
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Events, CompletionEventTest,
                         ::testing::Values(CompletionCase{"EndsLater", true, true},
                                           CompletionCase{"EndsWithinItsStart", true, false},
                                           CompletionCase{"CannotPlay", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bubble on its own: its buy button, its shop shortcut and its texts, with the game's links counted.
class BuyAreaPopupTest : public ::testing::Test {
  protected:
    BuyAreaPopupTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        money_ = std::make_unique<core::MoneyController>(std::make_shared<services::AnalyticsController>());
        money_->Setup();
        platform::RectTransform& root = platform::UiFactory::CreateNode("BuyAreaPopup");
        // The object stays inactive while its fields and links are set and is switched on last, so
        // whatever runs on activation finds them in place.
        root.gameObject().SetActive(false);
        popup_ = &root.gameObject().AddComponent<BuyAreaPopup>();
        platform::RectTransform& buy = platform::UiFactory::CreateNode("Buy", &root);
        buyImage_ = &buy.gameObject().AddComponent<platform::Image>();
        popup_->buyButton = &buy.gameObject().AddComponent<platform::Button>();
        popup_->upgradeLabel =
            &platform::UiFactory::CreateNode("RoomName", &root).gameObject().AddComponent<platform::Text>();
        popup_->costLabel =
            &platform::UiFactory::CreateNode("Cost", &root).gameObject().AddComponent<platform::Text>();
        popup_->shopRoot = &platform::UiFactory::CreateNode("Shop", &root).gameObject();
        popup_->enoughMoneySprite = "enough";
        popup_->notEnoughMoneySprite = "short";
        popup_->buyLocalizedString = platform::LocalizedString("HouseTable", "buy_area_sentence");
        popup_->links.isShopUnlocked = [this] { return shopOpen_; };
        popup_->links.blinkNotEnoughMoney = [this] { ++blinks_; };
        popup_->OnBuy().Add([this] { ++bought_; });
        root.gameObject().SetActive(true);
    }
    // The popup is destroyed while the money controller still exists. The localization settings
    // are shared by the whole process, so the language chosen by a test is reset here.
    ~BuyAreaPopupTest() override {
        GameObject::DestroyImmediate(&popup_->gameObject());
        money_.reset();
        platform::LocalizationSettings::Instance().Reset();
        Preferences::SetCurrent(nullptr);
    }
    void SetMoney(int amount) { money_->AddMoney("test", amount - money_->Money().Value(), {}, false); }
    // Shows the popup for a stage at the given price and runs two frames, so that texts and button
    // state have settled before a test reads them.
    void Open(std::int32_t cost, bool isGoal = false) {
        popup_->Initialize(platform::LocalizedString("HouseTable", "area_h01_bedroom"), isGoal, 0, 3, cost,
                           nullptr);
        popup_->Show(true);
        loop_.RunFrames(2);
    }

    platform::FrameLoop loop_;
    std::unique_ptr<core::MoneyController> money_;
    BuyAreaPopup* popup_ = nullptr;
    platform::Image* buyImage_ = nullptr;
    bool shopOpen_ = false;
    int blinks_ = 0;
    int bought_ = 0;
};

// A buy the balance does not cover is refused where it is tapped: the money widget blinks and nothing is
// bought; the price itself is enough.
TEST_F(BuyAreaPopupTest, ABuyTheBalanceDoesNotCoverBlinksTheMoneyAndBuysNothing) {
    SetMoney(149);
    Open(150);
    popup_->ClickBuy();
    EXPECT_EQ(blinks_, 1);
    EXPECT_EQ(bought_, 0);
    // The balance changes while the popup is open and the same button now buys, so the check uses
    // the balance at the moment of the tap and not the one at opening.
    SetMoney(150);
    popup_->ClickBuy();
    EXPECT_EQ(blinks_, 1);
    EXPECT_EQ(bought_, 1);
    EXPECT_EQ(popup_->costLabel->text(), "<sprite index=0>150");
}

// A balance against the fixed price of 150, with the button sprite and the shop shortcut expected
// for it.
struct BalanceCase {
    const char* name;
    int balance;
    bool shopOpen;
    const char* sprite;
    bool shopShown;
};

class BuyAreaBalanceTest : public BuyAreaPopupTest, public ::testing::WithParamInterface<BalanceCase> {};

// The buy button's look follows the balance against the price, and the way to the shop shows only while
// the balance is short and the shop is open.
TEST_P(BuyAreaBalanceTest, TheButtonAndTheShopShortcutFollowTheBalance) {
    const BalanceCase& c = GetParam();
    // Both the shop state and the balance are set before the popup opens, so this covers the look
    // it opens with.
    shopOpen_ = c.shopOpen;
    SetMoney(c.balance);
    Open(150);
    EXPECT_EQ(buyImage_->sprite(), c.sprite);
    EXPECT_EQ(popup_->shopRoot->activeSelf(), c.shopShown);
}

// In the first case the shop is open but the price is covered, so the shortcut stays hidden; the
// other two differ only in the shop, which decides whether a short balance shows it.
INSTANTIATE_TEST_SUITE_P(Balances, BuyAreaBalanceTest,
                         ::testing::Values(BalanceCase{"ExactlyThePrice", 150, true, "enough", false},
                                           BalanceCase{"ShortWithTheShopOpen", 100, true, "short", true},
                                           BalanceCase{"ShortWithTheShopClosed", 100, false, "short", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A room's stage reads as the buy sentence around the quoted room name, a goal's stage as the goal's name;
// both follow a change of language.
TEST_F(BuyAreaPopupTest, TheTextFollowsTheLanguage) {
    platform::LocalizationSettings::Instance().SetSelectedLocale("en");
    Open(150);
    loop_.RunFrames(2);
    EXPECT_EQ(popup_->upgradeLabel->text(), "Build the \"Bedroom\"");
    // The popup is not opened again here, so the label has to refresh itself. The word order
    // changes too: the German sentence puts the quoted name first, so the name is filled into a
    // translated pattern.
    platform::LocalizationSettings::Instance().SetSelectedLocale("de");
    loop_.RunFrames(2);
    EXPECT_EQ(popup_->upgradeLabel->text(), "\"Schlafzimmer\" bauen");
    // The same room opened as a goal shows the bare name, without quotes or sentence, in the
    // language already selected.
    Open(150, true);
    loop_.RunFrames(2);
    EXPECT_EQ(popup_->upgradeLabel->text(), "Schlafzimmer");
}

}  // namespace
}  // namespace hw::house
