/*
 * Builds the game screen, the screen manager and the popups without starting the whole game, then
 * taps through them by UI path and checks what is visible and what can be tapped. The fixture
 * makes the controllers, registers them in a container that feeds the HUD components, and shows
 * the screen once the currency controllers are initialized. Tests drive everything through Tap,
 * which clicks and then runs the frame loop so popups can finish opening or closing. The energy
 * cost is set above the balance, so pressing the event button leads to the energy popup.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/audio/SoundsManager.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/hud/IFarmTutorialHudCurrencyShopGate.h"
#include "events/GraphRewardsController.h"
#include "events/GraphsActionSystemController.h"
#include "game/FeatureViews.h"
#include "hud/EnergyView.h"
#include "hud/EnergyViewController.h"
#include "hud/GameScreenBuilder.h"
#include "hud/MoneyView.h"
#include "hud/MoneyViewController.h"
#include "hud/StartEventButtonView.h"
#include "life/DaySystemController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Container.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizationSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "services/analytics/AnalyticsController.h"
#include "shop/popup/EnergyPopup.h"
#include "shop/popup/ShopPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::Preferences;

// Sixty steps a second, so running the loop for 1.0 takes about 60 frames and for 0.5 about 30.
constexpr float kFrame = 1.0f / 60.0f;

// Uses the aliasing constructor with an empty owner: the result points at the object but has no
// control block and never deletes it. The object must outlive every copy, as the sound manager
// does by belonging to its game object.
template <class T>
std::shared_ptr<T> Borrow(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>{}, object);
}

// Stands in for the tutorial's gate with one that never closes: both the direct question and the
// observable answer false.
class OpenShopGate final : public core::IFarmTutorialHudCurrencyShopGate {
  public:
    bool IsShopOpeningBlocked() const override { return false; }
    platform::Observable<bool> ShopBlockedObservable() const override { return blocked_.AsReadOnly(); }

  private:
    // Nothing writes to it; it exists so that subscribers have a live property to watch.
    platform::ReactiveProperty<bool> blocked_{false};
};

// Throws instead of returning null, so a mistyped path fails the test with the path in the message
// and callers can use the reference unchecked.
platform::Button& ButtonAt(std::string_view path) {
    GameObject* node = platform::UiQuery::Find(path);
    auto* button = node ? node->GetComponent<platform::Button>() : nullptr;
    if (button == nullptr) throw std::runtime_error("no button at " + std::string(path));
    return *button;
}

// Reads the label even when the node is hidden, unlike ShownAt. A missing node or text gives a
// marker holding the path, which then appears in the failed comparison.
std::string TextAt(std::string_view path) {
    GameObject* node = platform::UiQuery::Find(path);
    auto* text = node ? node->GetComponent<platform::Text>() : nullptr;
    return text ? text->text() : "<none at " + std::string(path) + ">";
}

// What the player sees at the path: the node's label when it is listed as visible, else nothing.
std::string ShownAt(std::string_view path) {
    for (const auto& node : platform::UiQuery::VisibleNodes())
        if (node.path == path) return node.text;
    return {};
}

// False means the button exists but a tap would not get to it; a path without a button throws in
// ButtonAt.
bool Reachable(std::string_view path) {
    return bool(ButtonAt(path).CanClick());
}

// Both trees built as the persistent hierarchy holds them, the Go button's components injected by a small
// container, the currency controllers made by it and initialized as the HUD entry point does, and the
// game screen shown as the house flow does.
class GameScreenBuilderTest : public ::testing::Test {
  protected:
    // The member initializers have already run by now, so the controllers exist before the
    // in-memory store does. Their Setup calls therefore wait in this body until the store is
    // installed.
    GameScreenBuilderTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::LocalizationSettings::Instance().Reset();
        // A fixed seed gives each test the same random draws, whichever tests ran before it.
        platform::Random::InitState(3);
        sounds_ = &GameObject::Create("Sounds").AddComponent<core::SoundsManager>();
        sounds_->Setup();
        haptics_->Setup();
        buttons_ = std::make_shared<core::UIButtonManager>(Borrow(sounds_), haptics_);
        money_->Setup();
        energy_->Setup();
        // More than the player has: a press opens the energy popup.
        energy_->energyPerStory = energy_->Energy().Value() + 10;
        trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);

        GameObject& tree = GameObject::Create("[Global]");
        // The game screen comes first because the screen manager is built around it.
        gameScreen_ = &hud::BuildGameScreen(tree.transform());
        screens_ = &hud::BuildScreenManager(tree.transform(), *gameScreen_);
        popups_ = &game::BuildScenePopups(tree.transform());
        popups_->Construct(nullptr);

        platform::ContainerBuilder builder;
        builder.RegisterComponent(screens_);
        builder.RegisterInstance(popups_);
        builder.RegisterInstance(sounds_);
        builder.RegisterInstance(haptics_);
        builder.RegisterInstance(buttons_);
        builder.RegisterInstance(money_);
        builder.RegisterInstance(energy_);
        builder.RegisterInstance(trophyRoad_);
        builder.RegisterInstance(graphs_);
        builder.RegisterInstance(rewards_);
        builder.RegisterInstance(days_);
        // Registered under the interface, so that whoever asks for the gate by that type receives
        // this one.
        builder.RegisterInstance<core::IFarmTutorialHudCurrencyShopGate>(std::make_shared<OpenShopGate>());
        hud::RegisterGameScreenComponents(builder, *gameScreen_);
        // Singletons, so the instances resolved and initialized below are the ones the scope keeps
        // for the rest of the test.
        builder.Register<hud::MoneyViewController>(platform::Lifetime::Singleton);
        builder.Register<hud::EnergyViewController>(platform::Lifetime::Singleton);
        scope_ = builder.Build();
        // Both controllers are initialized before the screen is shown, so the balances are in
        // place when the first checks read the labels.
        scope_->Resolve<hud::EnergyViewController>()->Initialize();
        scope_->Resolve<hud::MoneyViewController>()->Initialize();

        screens_->ShowScreen<GameScreen>();
        loop_.RunFor(0.5, kFrame);
    }
    ~GameScreenBuilderTest() override {
        // The scope goes first, while the store is still installed for anything that reads it
        // during disposal.
        scope_->Dispose();
        Preferences::SetCurrent(nullptr);
    }

    // Clicks by path as a finger would, then lets the feedback and the animations end.
    void Tap(std::string_view path) {
        // A button that refuses the tap fails the test with the reason it gave. ASSERT_TRUE
        // returns from this helper only, so the test body itself carries on.
        platform::TapResult result = ButtonAt(path).Click();
        ASSERT_TRUE(result.reached) << path << ": " << result.reason;
        loop_.RunFor(1.0, kFrame);
    }

    // Builds the expected label from the controller's own numbers, for example "20 / 30", so the
    // tests don't depend on the starting balance.
    std::string EnergyText() const {
        return std::to_string(energy_->Energy().Value()) + " / " + std::to_string(energy_->MaxEnergy());
    }
    // The type must be one of the game screen's views, as the lookup result is dereferenced
    // unchecked.
    BaseView& View(ViewType type) const { return *gameScreen_->FindView(type); }
    // Also false when only a parent is hidden, so it holds whether the widget or something above
    // it was switched off.
    bool HudShown(ViewType type) const { return View(type).gameObject().activeInHierarchy(); }

    platform::FrameLoop loop_;
    core::SoundsManager* sounds_ = nullptr;
    std::shared_ptr<core::HapticManager> haptics_ = std::make_shared<core::HapticManager>();
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<core::MoneyController> money_ =
        std::make_shared<core::MoneyController>(std::make_shared<services::AnalyticsController>());
    std::shared_ptr<progression::EnergyController> energy_ =
        std::make_shared<progression::EnergyController>();
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
    std::shared_ptr<events::GraphsActionSystemController> graphs_ =
        std::make_shared<events::GraphsActionSystemController>(nullptr);
    std::shared_ptr<events::GraphRewardsController> rewards_ =
        std::make_shared<events::GraphRewardsController>();
    std::shared_ptr<life::DaySystemController> days_ = std::make_shared<life::DaySystemController>();
    // Plain pointers into the object tree; the fixture doesn't own these objects and doesn't
    // delete them.
    GameScreen* gameScreen_ = nullptr;
    ScreenManager* screens_ = nullptr;
    PopupManager* popups_ = nullptr;
    // Declared last and so destroyed first, before the controllers that were registered in it.
    std::shared_ptr<platform::LifetimeScope> scope_;
};

// Tests go through this list to check that the HUD as a whole takes taps, or takes none.
const char* const kHudButtons[] = {"GameScreen/Money/Shop", "GameScreen/Energy/Shop",
                                   "GameScreen/EventButton"};

TEST_F(GameScreenBuilderTest, ShownHudListsTheBalancesAndTheGoButtonAndEveryButtonTakesTaps) {
    EXPECT_EQ(screens_->CurrentScreen(), gameScreen_);
    EXPECT_EQ(ShownAt("GameScreen/Money/Label"), "$1500");
    EXPECT_EQ(ShownAt("GameScreen/Energy/Label"), EnergyText());
    EXPECT_EQ(ShownAt("GameScreen/EventButton"), "GO!");
    EXPECT_EQ(ShownAt("GameScreen/EventButton/Day"), "Day 1");
    // The cost look: more than the energy at hand.
    EXPECT_EQ(TextAt("GameScreen/EventButton/Cost/Unavailable/Amount"),
              std::to_string(energy_->EnergyPerStory()));
    // The two cost looks exclude each other; the unavailable one shows because the fixture set the
    // price 10 above the balance.
    EXPECT_TRUE(platform::UiQuery::Find("GameScreen/EventButton/Cost/Unavailable")->activeInHierarchy());
    EXPECT_FALSE(platform::UiQuery::Find("GameScreen/EventButton/Cost/Available")->activeInHierarchy());
    EXPECT_TRUE(platform::UiQuery::Find("GameScreen/Money/Shop/Plus")->activeInHierarchy());
    for (const char* path : kHudButtons) EXPECT_TRUE(Reachable(path)) << path;
    // Nothing of the popups is up.
    EXPECT_FALSE(popups_->HasActivePopup().Value());
    // An empty string here means that the title isn't among the visible nodes.
    EXPECT_EQ(ShownAt("Popups/EnergyPopup/Body/Title"), "");
}

TEST_F(GameScreenBuilderTest, WidgetsSitInTheirCornersOfThePortraitScreen) {
    // The cast to a reference throws when a node has no RectTransform, so a wrong kind of node
    // can't pass as an empty rectangle.
    auto rectOf = [](std::string_view path) {
        return dynamic_cast<platform::RectTransform&>(platform::UiQuery::Find(path)->transform())
            .ScreenRect();
    };
    const platform::Rect money = rectOf("GameScreen/Money");
    const platform::Rect energy = rectOf("GameScreen/Energy");
    const platform::Rect go = rectOf("GameScreen/EventButton");
    // The bounds assume a screen 1080 wide with its middle at 540: money stays in the left half,
    // energy in the right half, and the event button is centred exactly.
    EXPECT_LT(money.xMax(), 540);
    EXPECT_GT(money.yMin(), 1700);
    EXPECT_GT(energy.xMin(), 540);
    EXPECT_GT(energy.yMin(), 1700);
    EXPECT_FLOAT_EQ(go.center().x, 540);
    EXPECT_LT(go.yMax(), 500);
    EXPECT_LE(energy.xMax(), 1080);
    EXPECT_GE(money.xMin(), 0);
}

TEST_F(GameScreenBuilderTest, ShortEnergyPressOpensTheEnergyPopupOverAHiddenHudUntilItsCloseButton) {
    // The price exceeds the balance, so this press opens the popup instead of starting an event.
    Tap("GameScreen/EventButton");
    auto* popup = popups_->GetPopup<shop::EnergyPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_TRUE(popups_->HasActivePopup().Value());
    EXPECT_EQ(ShownAt("Popups/EnergyPopup/Body/Title"), "Out of energy");
    // Taken while the popup is up and compared after it closes, to show that closing neither
    // spends nor grants energy.
    const std::int32_t energy = energy_->Energy().Value();
    EXPECT_LT(energy, energy_->EnergyPerStory());

    // The HUD rule: the widgets hide, and nothing of the HUD takes a tap.
    for (ViewType type : {ViewTypeOf<hud::MoneyView>(), ViewTypeOf<hud::EnergyView>(),
                          ViewTypeOf<hud::StartEventButtonView>()})
        EXPECT_FALSE(HudShown(type)) << type.name();
    EXPECT_FALSE(gameScreen_->AreViewsActive());
    for (const char* path : kHudButtons) EXPECT_FALSE(Reachable(path)) << path;
    // The label's object still exists, but ShownAt lists visible nodes only and so returns
    // nothing.
    EXPECT_EQ(ShownAt("GameScreen/Money/Label"), "");

    Tap("Popups/EnergyPopup/Close");
    EXPECT_FALSE(popup->gameObject().activeInHierarchy());
    EXPECT_FALSE(popup->Rewarded());
    EXPECT_FALSE(popups_->HasActivePopup().Value());
    EXPECT_TRUE(gameScreen_->AreViewsActive());
    for (const char* path : kHudButtons) EXPECT_TRUE(Reachable(path)) << path;
    EXPECT_EQ(ShownAt("GameScreen/Money/Label"), "$1500");
    EXPECT_EQ(ShownAt("GameScreen/Energy/Label"), EnergyText());
    EXPECT_EQ(energy_->Energy().Value(), energy);  // nothing paid
}

// Both currency shop buttons and the energy popup's own shop button lead to the same shop popup.
struct ShopRoute {
    const char* name;
    const char* first;   // tapped on the HUD
    // Null when the first tap already opens the shop.
    const char* second;  // then tapped in what opened, if anything
    core::ShopSectionType section;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ShopRoute. Without
// it a failing case would print the struct's raw bytes.
void PrintTo(const ShopRoute& route, std::ostream* os) {
    *os << route.name;
}

// Adds only the parameter interface, because the fixture already derives from Test; TestWithParam
// would bring in a second Test base.
class ShopRouteTest : public GameScreenBuilderTest, public ::testing::WithParamInterface<ShopRoute> {};

TEST_P(ShopRouteTest, OpensTheShopAtTheSectionWithTheHudCoveredAndItsCloseBringsTheHudBack) {
    const ShopRoute& route = GetParam();
    Tap(route.first);
    // The third route needs both taps: the event button opens the energy popup, whose own shop
    // button then leads on.
    if (route.second) Tap(route.second);
    auto* shop = popups_->GetPopup<shop::ShopPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->gameObject().activeInHierarchy());
    EXPECT_EQ(shop->ScrolledTo(), route.section);
    EXPECT_EQ(ShownAt("Popups/ShopPopup/Body/Title"), "Shop");
    // Holds for each route: the two direct ones never opened the energy popup, and the third must
    // have closed it on the way to the shop.
    EXPECT_FALSE(popups_->GetPopup<shop::EnergyPopup>()->gameObject().activeInHierarchy());
    // The money widget comes into the shop; the rest of the HUD lies covered under it.
    EXPECT_EQ(ShownAt("Popups/ShopPopup/CurrencyBar/Money/Label"), "$1500");
    // The money button is left out, since its widget is now found under the popup's currency bar
    // and Reachable throws where there is no button.
    EXPECT_FALSE(Reachable("GameScreen/Energy/Shop"));
    EXPECT_FALSE(Reachable("GameScreen/EventButton"));

    Tap("Popups/ShopPopup/Close");
    EXPECT_FALSE(shop->gameObject().activeInHierarchy());
    EXPECT_FALSE(popups_->HasActivePopup().Value());
    // Includes the money button, so this also proves that the widget is back at its path on the
    // game screen.
    for (const char* path : kHudButtons) EXPECT_TRUE(Reachable(path)) << path;
}

// Each row becomes a test of its own, and the last argument turns its name into the test's suffix,
// as in "/EnergyPopup". Names must therefore be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Routes, ShopRouteTest,
    ::testing::Values(ShopRoute{"Money", "GameScreen/Money/Shop", nullptr, core::ShopSectionType::Money},
                      ShopRoute{"Energy", "GameScreen/Energy/Shop", nullptr, core::ShopSectionType::Energy},
                      ShopRoute{"EnergyPopup", "GameScreen/EventButton", "Popups/EnergyPopup/Body/Shop",
                                core::ShopSectionType::Energy}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::ui
