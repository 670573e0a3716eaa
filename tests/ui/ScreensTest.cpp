/*
 * Checks how a game screen shows and hides its views, how the screen manager switches screens, and
 * how the gateway passes calls on to the game screen. The fixture fills a screen with four views,
 * one of them ignored from the start, and counts the shown and hidden events. Tests call the
 * screen, the manager or the gateway, then compare the views' active flags with those counts.
 * Views and screens are looked up by exact type, never by a base class.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/FakeGraphActivity.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GameScreenViewGateway.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/BaseView.h"

namespace hw::ui {
namespace {

using platform::GameObject;

class MoneyWidget : public BaseView {};
class EnergyWidget : public BaseView {};
// Derives from another widget so that tests can tell an exact type match from a match through the
// base class.
class SpecialMoneyWidget : public MoneyWidget {};
class ShopButton : public BaseView {};
class OtherScreen : public BaseScreen {};

class ScreensTest : public ::testing::Test {
  protected:
    ScreensTest() {
        // Filled before its first activation, as a template builds it.
        GameObject& obj = platform::UiFactory::CreateNode("GameScreen").gameObject();
        obj.SetActive(false);
        screen_ = &obj.AddComponent<GameScreen>();
        money_ = Add<MoneyWidget>("Money");
        energy_ = Add<EnergyWidget>("Energy");
        special_ = Add<SpecialMoneyWidget>("Special");
        shop_ = Add<ShopButton>("Shop");
        // The ignore list has to be filled before SetActive(true) below, since the first test
        // expects this view to start hidden.
        screen_->initiallyIgnoredViews.push_back(shop_);
        obj.SetActive(true);
        screen_->ShowViews(true, true);  // visible unless ignored
        // Subscribed after the ShowViews above, so that call is not counted and both counters
        // start at zero for the tests.
        events_.push_back(screen_->OnViewsShown().Subscribe([this](bool) { ++shown_; }));
        events_.push_back(screen_->OnViewsHidden().Subscribe([this](const GameScreenViewsHiddenEvent& e) {
            ++hidden_;
            lastHidden_ = e;
        }));
    }
    // The handlers capture this, so they are cut off before the counters they write to are gone.
    ~ScreensTest() override {
        for (auto& s : events_) s.Dispose();
    }

    template <class T>
    T* Add(const char* name) {
        // The view becomes a child node of the screen and also joins its views list, which is what
        // the screen's lookups are tested against.
        auto& view =
            platform::UiFactory::CreateNode(name, &screen_->transform()).gameObject().AddComponent<T>();
        screen_->views.push_back(&view);
        return &view;
    }
    static bool Visible(const BaseView* v) { return v->gameObject().activeSelf(); }

    platform::FrameLoop loop_;
    // The fixture never passes this to the screen, yet setting its flag is what the scripted event
    // test expects to hold back ShowViews.
    test::FakeGraphActivity graphs_;
    GameScreen* screen_ = nullptr;
    MoneyWidget* money_ = nullptr;
    EnergyWidget* energy_ = nullptr;
    SpecialMoneyWidget* special_ = nullptr;
    ShopButton* shop_ = nullptr;
    std::vector<platform::Subscription> events_;
    int shown_ = 0;
    int hidden_ = 0;
    GameScreenViewsHiddenEvent lastHidden_;
};

TEST_F(ScreensTest, InitiallyIgnoredViewsStartHiddenAndOnTheIgnoreList) {
    EXPECT_FALSE(Visible(shop_));
    EXPECT_EQ(screen_->IgnoredTypes(), (std::vector<ViewType>{ViewTypeOf<ShopButton>()}));
    EXPECT_TRUE(Visible(money_));
}

TEST_F(ScreensTest, ShowViewsWaitsForARunningScriptedEventUnlessToldToIgnoreIt) {
    screen_->HideViews(true);
    graphs_.IsGraphActive().SetValue(true);

    screen_->ShowViews(false, false);
    EXPECT_FALSE(screen_->AreViewsActive());
    EXPECT_FALSE(Visible(money_));
    // A call that is held back raises no shown event either, so listeners are not told of views
    // that stayed hidden.
    EXPECT_EQ(shown_, 0);

    screen_->ShowViews(true, true);
    EXPECT_TRUE(screen_->AreViewsActive());
    EXPECT_TRUE(Visible(money_));
    EXPECT_EQ(shown_, 1);
}

TEST_F(ScreensTest, HideAllIncludesIgnoredViewsAndShowNeverShowsThem) {
    screen_->AddIgnoreView<EnergyWidget>();
    EXPECT_TRUE(Visible(energy_));  // the ignore list alone changes nothing

    screen_->HideViews(true);
    EXPECT_FALSE(Visible(energy_));
    // Hiding without a list excludes no type, and the event reports that as an empty list.
    EXPECT_TRUE(lastHidden_.ExcludedTypes.empty());

    screen_->ShowViews(true, false);
    EXPECT_FALSE(Visible(energy_));
    EXPECT_TRUE(Visible(money_));

    // Leaving the ignore list does not show the view by itself; it takes the next ShowViews to
    // bring it back.
    screen_->RemoveIgnoreView<EnergyWidget>();
    EXPECT_FALSE(Visible(energy_));
    screen_->ShowViews(true, false);
    EXPECT_TRUE(Visible(energy_));
}

TEST_F(ScreensTest, ExclusionsAndLookupsCompareExactTypes) {
    screen_->HideViews({ViewTypeOf<MoneyWidget>()}, true);
    EXPECT_TRUE(Visible(money_));
    EXPECT_FALSE(Visible(special_));  // a subclass is not excluded with its base
    EXPECT_FALSE(Visible(energy_));
    // Several views were hidden by the one call, but the event is raised once for the call and not
    // once per view.
    EXPECT_EQ(hidden_, 1);
    EXPECT_TRUE(lastHidden_.Immediately);
    EXPECT_EQ(lastHidden_.ExcludedTypes, (std::vector<ViewType>{ViewTypeOf<MoneyWidget>()}));

    EXPECT_EQ(screen_->GetView<MoneyWidget>(), money_);
    EXPECT_EQ(screen_->GetView<SpecialMoneyWidget>(), special_);
    // The listed views all derive from BaseView, yet none is exactly that type, so the lookup
    // finds nothing.
    EXPECT_EQ(screen_->GetView<BaseView>(), nullptr);
}

TEST_F(ScreensTest, RaycastersFollowTheSwitch) {
    auto& canvas = platform::UiFactory::CreateCanvas("Hud");
    auto* raycaster = canvas.GetComponent<platform::GraphicRaycaster>();
    ASSERT_NE(raycaster, nullptr);
    screen_->graphicsRaycasters.push_back(raycaster);
    screen_->ChangeViewsGraphicsRaycast(false);
    EXPECT_FALSE(raycaster->enabled());
    screen_->ChangeViewsGraphicsRaycast(true);
    EXPECT_TRUE(raycaster->enabled());
}

TEST_F(ScreensTest, ScreenManagerSwitchesScreensAndLeavesTheCurrentOneAlone) {
    auto& manager = GameObject::Create("Screens").AddComponent<ScreenManager>();
    manager.Construct();
    auto& other = platform::UiFactory::CreateNode("Other").gameObject().AddComponent<OtherScreen>();
    manager.screens = {&other, screen_};
    EXPECT_EQ(ScreenManager::Instance(), &manager);
    EXPECT_EQ(manager.GetScreen<BaseScreen>(), nullptr);

    int calls = 0;
    // No frame runs in this test, so each callback has to fire within its call. The count goes to
    // 1 for the other screen, 2 for the game screen, 3 for asking again for the current one, and 4
    // for hiding it.
    manager.ShowScreen<OtherScreen>(false, [&] { ++calls; });
    EXPECT_EQ(manager.CurrentScreen(), &other);
    manager.ShowScreen<GameScreen>(true, [&] { ++calls; });
    EXPECT_EQ(manager.CurrentScreen(), screen_);
    EXPECT_FALSE(other.gameObject().activeSelf());

    int opened = 0;
    screen_->SubscribeOnOpen([&] { ++opened; });
    manager.ShowScreen<GameScreen>(false, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(opened, 0);  // not shown again

    manager.HideCurrentScreen(true, [&] { ++calls; });
    EXPECT_EQ(manager.CurrentScreen(), nullptr);
    EXPECT_EQ(calls, 4);
}

TEST_F(ScreensTest, GatewayForwardsAndIsNeutralWithoutAGameScreen) {
    auto& manager = GameObject::Create("Screens").AddComponent<ScreenManager>();
    // The manager has no screens yet, so this gateway finds no game screen. The pointer does not
    // own the manager, which belongs to its game object.
    GameScreenViewGateway empty(std::shared_ptr<ScreenManager>(std::shared_ptr<void>{}, &manager));
    empty.HideViews({}, true);
    EXPECT_TRUE(Visible(money_));
    EXPECT_FALSE(empty.AreViewsActive());
    EXPECT_TRUE(empty.GetAllViews().empty());
    EXPECT_EQ(empty.GetView<MoneyWidget>(), nullptr);
    bool completed = false;
    // Without a game screen the stream completes on subscription, so a subscriber is not left
    // waiting for an event that cannot come.
    auto sub = empty.OnViewsShown().Subscribe([](bool) {}, [&] { completed = true; });
    EXPECT_TRUE(completed);

    manager.screens = {screen_};
    GameScreenViewGateway gateway(std::shared_ptr<ScreenManager>(std::shared_ptr<void>{}, &manager));
    EXPECT_EQ(gateway.GetGameScreen(), screen_);
    // The empty list excludes no type. The same call through the empty gateway above left the
    // money view visible.
    gateway.HideViews({}, true);
    EXPECT_FALSE(Visible(money_));
    EXPECT_EQ(gateway.GetView<EnergyWidget>(), energy_);
}

}  // namespace
}  // namespace hw::ui
