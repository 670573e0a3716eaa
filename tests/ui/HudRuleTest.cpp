/*
 * Checks when HUD views are hidden: while a graph is active, while a popup is open, or while
 * hiding is forced. The fixture joins a real popup manager and the service under test with a fake
 * graph activity and a switchable policy. Tests add views to the service, flip one of the three
 * causes and read the view's active flag, mostly without running a frame, so the service has to
 * react inside the call. The policy can exempt a view from graph and popup hiding, but not from
 * forced hiding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/FakeGraphActivity.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/IFarmTutorialHudVisibilityPolicy.h"
#include "ui/screens/ViewsHudActivityService.h"
#include "ui/views/BaseView.h"

namespace hw::ui {
namespace {

using platform::GameObject;

class OrderCardView : public BaseView {};
class BarnView : public BaseView {};

// Keeps the order cards visible while the tutorial runs.
class TutorialPolicy final : public ui::IFarmTutorialHudVisibilityPolicy {
  public:
    // With running left false no view is exempt, so tests that do not set it see order cards
    // hidden like other views.
    bool ShouldKeepHudViewVisibleWhenGloballyHidden(const BaseView& view) const override {
        return running && TypeOfView(view) == ViewTypeOf<OrderCardView>();
    }
    bool running = false;
};

// Counts the shows and hides a view receives.
class CountedView : public BaseView {
  public:
    // Counting before the base call records the request itself, even one that would leave the view
    // as it already was.
    void Show(bool immediately, Callback callback) override {
        ++shows;
        BaseView::Show(immediately, std::move(callback));
    }
    void Hide(bool immediately, Callback callback) override {
        ++hides;
        BaseView::Hide(immediately, std::move(callback));
    }
    int shows = 0;
    int hides = 0;
};

class HudRuleTest : public ::testing::Test {
  protected:
    HudRuleTest() {
        manager_ = &GameObject::Create("PopupManager").AddComponent<PopupManager>();
        popup_ = &platform::UiFactory::CreateNode("Popup").gameObject().AddComponent<BasePopup>();
        // The popup starts closed, so that a later ShowPopup is a real change for the service to
        // notice.
        popup_->Hide(true);
        manager_->popups = {popup_};
        // The shared_ptr is built on an empty owner: it points at the manager but never deletes
        // it, since the component belongs to its game object.
        service_ = std::make_unique<ViewsHudActivityService>(
            std::shared_ptr<PopupManager>(std::shared_ptr<void>{}, manager_), graphs_, policy_);
    }
    template <class T>
    T* MakeView(const char* name) {
        return &platform::UiFactory::CreateNode(name).gameObject().AddComponent<T>();
    }
    static bool Visible(const BaseView* v) { return v->gameObject().activeSelf(); }

    platform::FrameLoop loop_;
    std::shared_ptr<test::FakeGraphActivity> graphs_ = std::make_shared<test::FakeGraphActivity>();
    std::shared_ptr<TutorialPolicy> policy_ = std::make_shared<TutorialPolicy>();
    PopupManager* manager_ = nullptr;
    BasePopup* popup_ = nullptr;
    // Declared last and so destroyed first, while the policy, the graph activity and the frame
    // loop still exist.
    std::unique_ptr<ViewsHudActivityService> service_;
};

TEST_F(HudRuleTest, ViewsFollowGraphPopupAndForcedHidingEachOnItsOwn) {
    BarnView* barn = MakeView<BarnView>("Barn");
    service_->AddView(barn);
    EXPECT_TRUE(Visible(barn));

    graphs_->IsGraphActive().SetValue(true);
    EXPECT_FALSE(Visible(barn));
    graphs_->IsGraphActive().SetValue(false);
    EXPECT_TRUE(Visible(barn));

    manager_->ShowPopup(popup_);
    EXPECT_FALSE(Visible(barn));
    EXPECT_FALSE(service_->IsHudVisible());
    popup_->Hide(true);
    EXPECT_TRUE(Visible(barn));

    service_->SetForceHudHidden(true);
    EXPECT_FALSE(Visible(barn));
    service_->SetForceHudHidden(false);
    EXPECT_TRUE(Visible(barn));
}

TEST_F(HudRuleTest, AddViewAppliesTheCurrentStateAtOnceWithThePolicy) {
    policy_->running = true;
    manager_->ShowPopup(popup_);
    BarnView* barn = MakeView<BarnView>("Barn");
    OrderCardView* order = MakeView<OrderCardView>("Order");
    // Hidden beforehand, so the card can only be visible below if AddView itself shows it.
    order->Hide(true);
    service_->AddView(barn);
    service_->AddView(order);
    EXPECT_FALSE(Visible(barn));
    EXPECT_TRUE(Visible(order));

    popup_->Hide(true);
    EXPECT_TRUE(Visible(barn));
    service_->SetForceHudHidden(true);  // forced: the policy does not hold
    EXPECT_FALSE(Visible(order));
    EXPECT_FALSE(Visible(barn));
    service_->SetForceHudHidden(false);
    EXPECT_TRUE(Visible(order));
    EXPECT_TRUE(Visible(barn));
}

TEST_F(HudRuleTest, AnUnchangedResultIsNotAppliedAgainAndKeptViewsAreLeftAlone) {
    policy_->running = true;
    // The policy is running but does not name this type, so the view still follows the graph and
    // the popup.
    auto* counted = MakeView<CountedView>("Counted");
    service_->AddView(counted);
    service_->AddView(counted);  // listed once
    ASSERT_EQ(counted->shows, 1);

    // The two causes overlap: the graph hides the view (hides 1), the popup adds nothing, and
    // ending the graph leaves it hidden by the popup. Only closing the popup changes the result,
    // which brings shows from 1 to 2.
    graphs_->IsGraphActive().SetValue(true);
    manager_->ShowPopup(popup_);  // still hidden: nothing re-applied
    EXPECT_EQ(counted->hides, 1);
    graphs_->IsGraphActive().SetValue(false);
    EXPECT_EQ(counted->hides, 1);
    popup_->Hide(true);
    EXPECT_EQ(counted->shows, 2);

    OrderCardView* order = MakeView<OrderCardView>("Order");
    service_->AddView(order);
    int orderCloses = 0;
    // A hide followed by a show would leave the card visible, so closings are counted instead of
    // reading the active flag.
    order->SubscribeOnClose([&] { ++orderCloses; });
    graphs_->IsGraphActive().SetValue(true);
    EXPECT_EQ(orderCloses, 0);
}

TEST_F(HudRuleTest, DestroyedAndRemovedViewsAreNoLongerTouched) {
    BarnView* barn = MakeView<BarnView>("Barn");
    BarnView* gone = MakeView<BarnView>("Gone");
    service_->AddView(barn);
    service_->AddView(gone);
    // Destroyed while still on the service's list and never removed from it, so the graph change
    // below has to pass over it.
    GameObject::DestroyImmediate(&gone->gameObject());
    service_->RemoveView(barn);

    graphs_->IsGraphActive().SetValue(true);
    EXPECT_TRUE(Visible(barn));
    EXPECT_EQ(ViewsHudActivityService::Instance(), service_.get());
}

// A scene's own rule (the house's) is the one named while it lives; when its scene goes, the global one is
// named again, and its views were never touched by the scene's.
TEST_F(HudRuleTest, ASceneRuleShadowsTheGlobalOneWhileItLives) {
    BarnView* barn = MakeView<BarnView>("Barn");
    service_->AddView(barn);
    {
        auto sceneGraphs = std::make_shared<test::FakeGraphActivity>();
        // This service shares the popup manager and the policy with the global one but has its own
        // graph activity, so the signal below reaches only the scene's views.
        ViewsHudActivityService scene(std::shared_ptr<PopupManager>(std::shared_ptr<void>{}, manager_),
                                      sceneGraphs, policy_);
        EXPECT_EQ(ViewsHudActivityService::Instance(), &scene);
        OrderCardView* order = MakeView<OrderCardView>("Order");
        scene.AddView(order);
        sceneGraphs->IsGraphActive().SetValue(true);
        EXPECT_FALSE(Visible(order));
        EXPECT_TRUE(Visible(barn));
    }
    EXPECT_EQ(ViewsHudActivityService::Instance(), service_.get());
}

}  // namespace
}  // namespace hw::ui
