/*
 * Tests how PopupManager merges two sources: scene popups kept on its own stack and numbered
 * popups opened by a popup service, which a hand-driven fake replaces here. The base fixture
 * registers three scene popups, maps one class to a numbered id and records each value the active
 * flag sends out. FullScreenTest adds a game screen with three views to see what a full-screen
 * popup hides and restores. Numbered popups open a frame after the request, so those tests must
 * run the loop before they look for the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "hud/HardCurrencyView.h"
#include "hud/HudVisibility.h"
#include "hud/MoneyView.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "progression/TrophyRoadPopup.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/FullScreenPopupBehavior.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/OpenPopupButton.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::Task;
using ui::IPopupService;
using ui::PopupHandle;
using ui::PopupId;

// A frame of 1/64 second is exact in binary floating point, so adding up frames brings no rounding
// error.
constexpr float kFrame = 1.0f / 64;

// The numbered popups, by hand: a test opens and closes them directly.
class FakePopupService final : public IPopupService {
  public:
    platform::ReadOnlyReactiveProperty<bool> HasActivePopup() const override { return active_.AsReadOnly(); }
    // The view opened last counts as current, as on a stack.
    BasePopup* CurrentPopup() const override { return open_.empty() ? nullptr : open_.back().Get(); }
    int ActivePopupCount() const override { return static_cast<int>(open_.size()); }
    Task<HandlePtr> ShowAsync(PopupId id, Configure configure) override {
        return ShowAsync(id, nullptr, configure);
    }
    Task<HandlePtr> ShowAsync(PopupId id, platform::IObjectResolver*, Configure) override {
        // These are recorded before the first wait, so a test can see that the request arrived
        // while nothing is open yet.
        ++shows;
        lastShown = id;
        co_await platform::NextFrame();
        // Without a prepared view the request ends in a null handle and opens nothing.
        if (viewForShow == nullptr) co_return nullptr;
        Open(viewForShow);
        co_return std::make_shared<PopupHandle>(id, viewForShow, nullptr);
    }
    // Both Hide overloads do nothing. Tests close numbered popups with CloseAll or through
    // HideAllImmediately.
    void Hide(const HandlePtr&, bool) override {}
    void Hide(PopupId, bool) override {}
    void HideAllImmediately() override {
        // The count shows that the manager passed its own hide-all call on to the service.
        ++hideAlls;
        open_.clear();
        active_.SetValue(false);
    }
    Task<> PreloadAsync(PopupId, platform::IObjectResolver*) override { co_return; }
    // Answers for the id last requested through ShowAsync. A view put in with Open alone is not
    // found here, because Open leaves lastShown untouched.
    BasePopup* GetOpenView(PopupId id) const override { return id == lastShown ? CurrentPopup() : nullptr; }
    BasePopup* GetCachedPopupView(PopupId) const override { return nullptr; }
    std::shared_ptr<ui::IPopupController> GetActiveController(PopupId) const override { return nullptr; }

    void Open(BasePopup* view) {
        // The view is stored before the flag rises, so whoever reacts to the flag already finds it
        // in CurrentPopup.
        open_.emplace_back(view);
        active_.SetValue(true);
    }
    // Closes from the service's side, without counting as a hide-all request.
    void CloseAll() {
        open_.clear();
        active_.SetValue(false);
    }

    BasePopup* viewForShow = nullptr;
    std::optional<PopupId> lastShown;
    int shows = 0;
    int hideAlls = 0;

  private:
    std::vector<platform::WeakRef<BasePopup>> open_;
    platform::ReactiveProperty<bool> active_{false};
};

// FancyShopPopup derives from ShopPopup so that a search by base class and a search by exact class
// can give different answers.
class ShopPopup : public BasePopup {};
class FancyShopPopup : public ShopPopup {};
class SettingsPopup : public BasePopup {};

class PopupManagerTest : public ::testing::Test {
  protected:
    PopupManagerTest() {
        manager_ = &GameObject::Create("PopupManager").AddComponent<PopupManager>();
        // The order matters: Fancy is listed before Shop, so a search for the first ShopPopup of
        // any kind meets the subclass first.
        fancy_ = Add<FancyShopPopup>("Fancy");
        shop_ = Add<ShopPopup>("Shop");
        settings_ = Add<SettingsPopup>("Settings");
        manager_->Construct(service_);
        // From here on, requests for this class go to the service under its id instead of the
        // scene list.
        manager_->RegisterTypeMapping<progression::TrophyRoadPopup>(PopupId::TrophyRoad);
        // Subscribing delivers the current value straight away, so flags_ begins with one false
        // before a test does anything.
        flagSub_ = manager_->HasActivePopup().Subscribe([this](bool v) { flags_.push_back(v); });
    }
    // The callback writes to flags_ through this, so it is detached before the members are
    // destroyed.
    ~PopupManagerTest() override { flagSub_.Dispose(); }

    template <class T>
    T* Add(const char* name) {
        GameObject& obj = platform::UiFactory::CreateNode(name).gameObject();
        // Switched off before the component is added, so the popup starts out closed.
        obj.SetActive(false);
        auto& popup = obj.AddComponent<T>();
        manager_->popups.push_back(&popup);
        return &popup;
    }
    // This popup is not added to the manager's list, so the manager can learn of it through the
    // service alone.
    BasePopup* ServicePopup() {
        auto& popup = platform::UiFactory::CreateNode("Numbered")
                          .gameObject()
                          .AddComponent<progression::TrophyRoadPopup>();
        return &popup;
    }

    platform::FrameLoop loop_;
    std::shared_ptr<FakePopupService> service_ = std::make_shared<FakePopupService>();
    PopupManager* manager_ = nullptr;
    FancyShopPopup* fancy_ = nullptr;
    ShopPopup* shop_ = nullptr;
    SettingsPopup* settings_ = nullptr;
    std::vector<bool> flags_;
    platform::Subscription flagSub_;
};

TEST_F(PopupManagerTest, HasActivePopupMergesNumberedAndScenePopups) {
    BasePopup* numbered = ServicePopup();
    service_->Open(numbered);
    EXPECT_TRUE(manager_->HasActivePopup().Value());
    EXPECT_EQ(manager_->CurrentPopup(), numbered);

    manager_->ShowPopup(settings_);
    // An open scene popup takes precedence over a numbered one. Closing it uncovers the numbered
    // popup again.
    EXPECT_EQ(manager_->CurrentPopup(), settings_);
    EXPECT_EQ(manager_->TopPopup().Value(), settings_);
    settings_->Hide(true);
    EXPECT_EQ(manager_->CurrentPopup(), numbered);
    EXPECT_TRUE(manager_->HasActivePopup().Value());

    service_->CloseAll();
    EXPECT_FALSE(manager_->HasActivePopup().Value());
    EXPECT_EQ(manager_->CurrentPopup(), nullptr);
    // The first false comes from subscribing, true from the numbered popup, and the last false
    // from CloseAll. Opening and closing the scene popup in between adds nothing, since the merged
    // value stayed true.
    EXPECT_EQ(flags_, (std::vector<bool>{false, true, false}));
}

TEST_F(PopupManagerTest, TheStackKeepsItsTopAndOneCloseRemovesEveryEntryOfAPopup) {
    manager_->ShowPopup(shop_);
    manager_->ShowPopup(settings_);
    shop_->Hide(true);  // below the top
    EXPECT_EQ(manager_->CurrentPopup(), settings_);
    EXPECT_TRUE(manager_->HasActivePopup().Value());

    manager_->ShowPopup(settings_);  // already open: a second entry
    // The stack held settings twice, so one Hide has to remove both entries. If one were left
    // behind, the manager would go on reporting an active popup that is closed.
    settings_->Hide(true);
    EXPECT_FALSE(manager_->HasActivePopup().Value());
    EXPECT_EQ(manager_->CurrentPopup(), nullptr);
}

TEST_F(PopupManagerTest, ShowFindsSubclassesWhileGetComparesExactClasses) {
    // GetPopup skips Fancy although it is listed first, and finds nothing for BasePopup although
    // the listed popups derive from it.
    EXPECT_EQ(manager_->GetPopup<ShopPopup>(), shop_);
    EXPECT_EQ(manager_->GetPopup<BasePopup>(), nullptr);
    EXPECT_EQ(manager_->ShowPopup<ShopPopup>(), fancy_);  // first listed that is a ShopPopup
    EXPECT_TRUE(fancy_->gameObject().activeSelf());
    EXPECT_EQ(manager_->CurrentPopup(), fancy_);

    platform::ScopedLogCapture log;
    EXPECT_EQ(manager_->ShowPopup("SettingsPopup", nullptr), settings_);
    // The lookup by text is case-sensitive and uses the bare class name. A miss returns null and
    // logs the name as it was given.
    EXPECT_EQ(manager_->ShowPopup("settingspopup", nullptr), nullptr);
    EXPECT_TRUE(log.ContainsExactly("[DeepLink] Popup not found by type name: settingspopup"));
}

TEST_F(PopupManagerTest, MappedClassesGoThroughTheServiceAndReturnNothingAtOnce) {
    BasePopup* trophy = ServicePopup();
    service_->viewForShow = trophy;
    int called = 0;
    // The result is null because the view does not exist for the caller yet. The callback is what
    // reports the opening.
    EXPECT_EQ(manager_->ShowPopup<progression::TrophyRoadPopup>([&] { ++called; }), nullptr);
    EXPECT_EQ(service_->lastShown, PopupId::TrophyRoad);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(manager_->GetPopup<progression::TrophyRoadPopup>(), nullptr);

    // The fake opens the view one frame after the request; the second frame leaves room for the
    // manager to resume and run the callback.
    loop_.RunFrames(2, kFrame);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(manager_->CurrentPopup(), trophy);
    EXPECT_TRUE(manager_->HasActivePopup().Value());
    EXPECT_EQ(manager_->GetPopup<progression::TrophyRoadPopup>(), trophy);
}

TEST_F(PopupManagerTest, HideAllClosesEveryPopupOnceAndNotifiesFalse) {
    int closes = 0;
    for (BasePopup* popup : {static_cast<BasePopup*>(shop_), static_cast<BasePopup*>(settings_),
                             static_cast<BasePopup*>(fancy_)}) {
        manager_->ShowPopup(popup);
        popup->SubscribeOnClose([&] { ++closes; });
    }
    // Shop now has two entries, making four on the stack for three popups. The expected count of 3
    // shows that a popup closes once, however many entries it has.
    manager_->ShowPopup(shop_);
    // Drops the values recorded while opening, so the later checks see what hiding sends.
    flags_.clear();

    manager_->HideAllPopupsImmediately();
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(service_->hideAlls, 1);
    EXPECT_FALSE(manager_->HasActivePopup().Value());
    EXPECT_EQ(manager_->CurrentPopup(), nullptr);
    ASSERT_FALSE(flags_.empty());
    EXPECT_FALSE(flags_.back());

    // The flag is already false, yet a listener must hear false again. A plain property that skips
    // equal values would leave this list empty.
    flags_.clear();
    manager_->HideAllPopupsImmediately();  // already false: still heard
    EXPECT_EQ(flags_, (std::vector<bool>{false}));
}

TEST_F(PopupManagerTest, SelfShownPopupsNeverCount) {
    // Calling Show on the popup itself bypasses the manager, so no stack entry is made and the
    // flag stays down.
    settings_->Show(true);
    EXPECT_FALSE(manager_->HasActivePopup().Value());
}

// An offer that can be taken once.
class OneTimeOfferButton : public OpenPopupButton<SettingsPopup> {
  public:
    bool IsPurchased() const override { return purchased; }
    // Lets a test bring the visuals up to date after it has changed purchased.
    void Refresh() { UpdateButtonState(true); }
    bool purchased = false;
};

TEST_F(PopupManagerTest, OpenButtonOpensItsPopupUntilItsOneTimeOfferIsTaken) {
    auto& node =
        platform::UiFactory::CreateNode("Offer", &platform::UiFactory::CreateCanvas("Buttons").transform());
    node.gameObject().AddComponent<platform::Image>();
    auto& button = node.gameObject().AddComponent<OneTimeOfferButton>();
    button.purchaseButton = &node.gameObject().AddComponent<platform::Button>();
    button.availableState = &platform::UiFactory::CreateNode("On", &node).gameObject();
    button.unavailableState = &platform::UiFactory::CreateNode("Off", &node).gameObject();
    // With repeat purchases off, IsPurchased decides whether the offer is still open.
    button.canPurchaseMultiple = false;
    loop_.Tick(kFrame);  // Start
    ASSERT_TRUE(button.AvailableForPurchase());
    EXPECT_TRUE(button.availableState->activeSelf());
    EXPECT_FALSE(button.unavailableState->activeSelf());

    ASSERT_TRUE(button.purchaseButton->Click());
    // The button was not handed a manager, yet its popup lands on this one's stack.
    EXPECT_EQ(manager_->CurrentPopup(), settings_);
    // Closed again so that the null check at the end can show that nothing new was opened.
    settings_->Hide(true);

    button.purchased = true;
    button.Refresh();  // no done state of its own: the unavailable one
    EXPECT_FALSE(button.AvailableForPurchase());
    EXPECT_TRUE(button.unavailableState->activeSelf());
    EXPECT_FALSE(button.availableState->activeSelf());
    // Calls the handler directly rather than clicking, so the refusal must come from the handler
    // and not merely from a disabled button.
    button.HandleButtonClicked();
    EXPECT_EQ(manager_->CurrentPopup(), nullptr);
}

// --- full-screen popups -----------------------------------------------------------------------------

class FullScreenTest : public PopupManagerTest {
  protected:
    // Builds a screen with two currency views and one ordinary view, so that a test can tell them
    // apart when the HUD hides. The popup is not in the manager's list; the tests show it
    // directly.
    FullScreenTest() {
        auto& screens = GameObject::Create("Screens").AddComponent<ScreenManager>();
        screens.Construct();
        GameObject& hud = platform::UiFactory::CreateNode("GameScreen").gameObject();
        screen_ = &hud.AddComponent<GameScreen>();
        hud.AddComponent<hud::HudVisibility>();
        money_ = &platform::UiFactory::CreateNode("Money", &hud.transform())
                      .gameObject()
                      .AddComponent<hud::MoneyView>();
        gems_ = &platform::UiFactory::CreateNode("Gems", &hud.transform())
                     .gameObject()
                     .AddComponent<hud::HardCurrencyView>();
        other_ =
            &platform::UiFactory::CreateNode("Other", &hud.transform()).gameObject().AddComponent<BaseView>();
        // The screen hides and shows the views in this list, so a view left out would not follow
        // it.
        screen_->views = {money_, gems_, other_};
        screens.screens = {screen_};

        GameObject& obj = platform::UiFactory::CreateNode("FullScreen").gameObject();
        obj.SetActive(false);
        popup_ = &obj.AddComponent<BasePopup>();
        behavior_ = &obj.AddComponent<FullScreenPopupBehavior>();
    }
    static bool Visible(const BaseView* v) { return v->gameObject().activeSelf(); }

    GameScreen* screen_ = nullptr;
    hud::MoneyView* money_ = nullptr;
    hud::HardCurrencyView* gems_ = nullptr;
    BaseView* other_ = nullptr;
    BasePopup* popup_ = nullptr;
    FullScreenPopupBehavior* behavior_ = nullptr;
};

TEST_F(FullScreenTest, HidesTheHudWhileShownKeepingCurrenciesWhenAsked) {
    behavior_->showCurrencyViews = true;
    popup_->Show(true);
    // The screen counts its views as inactive even though the two currency views stay visible.
    EXPECT_FALSE(screen_->AreViewsActive());
    EXPECT_TRUE(Visible(money_));
    EXPECT_TRUE(Visible(gems_));
    EXPECT_FALSE(Visible(other_));

    popup_->Hide(true);
    EXPECT_TRUE(screen_->AreViewsActive());
    EXPECT_TRUE(Visible(other_));
}

TEST_F(FullScreenTest, LeavesTheHudHiddenWhenItWasHiddenBeforeOrTheTrophyRoadIsOpen) {
    // First case: the HUD was already hidden, so closing the popup must not bring it back.
    screen_->HideViews(true);
    popup_->Show(true);
    popup_->Hide(true);
    EXPECT_FALSE(Visible(other_));

    // Restores the HUD so that the second case does not pass merely because of the first.
    screen_->ShowViews(true, true);
    BasePopup* trophy = ServicePopup();
    service_->Open(trophy);
    service_->viewForShow = trophy;
    // Open alone does not record an id. This request does, so after the frames below the service
    // can answer for the trophy road popup.
    manager_->ShowPopup<progression::TrophyRoadPopup>();
    loop_.RunFrames(2, kFrame);
    popup_->Show(true);
    popup_->Hide(true);
    EXPECT_FALSE(Visible(other_));
}

}  // namespace
}  // namespace hw::ui
