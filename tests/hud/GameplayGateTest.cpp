/*
 * Tests two HUD rules: registered objects are shown only while neither a popup nor an event is
 * active, and a popup can borrow the currency bar and then return it to its place. The gate
 * fixture feeds the checker from two sources, a popup manager and a faked event flag, and the
 * tests read the objects' active state right after each change. The currency fixture builds a
 * screen and a popup as separate node trees and follows the bar between them. Both fixtures hold a
 * FrameLoop, ticked where a frame has to pass after objects were destroyed or the bar was given
 * back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "hud/CurrencySetupInPopup.h"
#include "hud/HardCurrencyView.h"
#include "hud/MoneyView.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/FakeGraphActivity.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GameplayStateChecker.h"
#include "ui/screens/ScreenManager.h"

namespace hw::core {
namespace {

using platform::GameObject;

// Wraps a raw pointer with the aliasing constructor and an empty owner, so the result has no
// control block and never deletes the object. The object must outlive the pointer, and a weak_ptr
// made from it would be empty.
template <class T>
std::shared_ptr<T> Borrow(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>{}, object);
}

class GameplayGateTest : public ::testing::Test {
  protected:
    // The popup's node is switched off before the component is added, and the popup is in the
    // manager's list before Construct runs. The checker comes last because it takes the finished
    // manager.
    GameplayGateTest() {
        popups_ = &GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        GameObject& obj = platform::UiFactory::CreateNode("Popup").gameObject();
        obj.SetActive(false);
        popup_ = &obj.AddComponent<ui::BasePopup>();
        popups_->popups.push_back(popup_);
        popups_->Construct(nullptr);
        checker_ = std::make_unique<ui::GameplayStateChecker>(Borrow(popups_), graphs_);
    }

    void OpenPopup() { popups_->ShowPopup(popup_); }
    void ClosePopup() { popup_->Hide(true); }
    void SetEvent(bool active) { graphs_->IsGraphActive().SetValue(active); }

    // Members are destroyed in reverse order: the checker goes first, while the fake event source
    // and the loop still exist.
    platform::FrameLoop loop_;
    std::shared_ptr<test::FakeGraphActivity> graphs_ = std::make_shared<test::FakeGraphActivity>();
    ui::PopupManager* popups_ = nullptr;
    ui::BasePopup* popup_ = nullptr;
    std::unique_ptr<ui::GameplayStateChecker> checker_;
};

TEST_F(GameplayGateTest, ObjectsAreHiddenUntilSetupDeliversTheFlags) {
    GameObject& marker = GameObject::Create("Marker");
    // Added before Setup, when the checker has no popup or event state yet, so the object is
    // hidden although nothing is open. Setup then shows it without a further change from either
    // source.
    checker_->AddObject(&marker);
    EXPECT_FALSE(marker.activeSelf());
    checker_->Setup();
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_EQ(ui::GameplayStateChecker::Instance(), checker_.get());
}

enum class Step { OpenPopup, ClosePopup, StartEvent, EndEvent };

struct GateCase {
    const char* name;
    std::vector<Step> steps;
    // Needs one entry per step, since the test reads it with the step's index.
    std::vector<bool> shownAfterEach;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class GameplayGateSequenceTest : public GameplayGateTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GameplayGateSequenceTest, ObjectsShowOnlyWhileNeitherAPopupNorAnEventIsActive) {
    const GateCase& c = GetParam();
    // Two objects are registered so that a change reaching just one of them fails the case.
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    checker_->Setup();
    checker_->AddObject(&first);
    checker_->AddObject(&second);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        switch (c.steps[i]) {
            case Step::OpenPopup:
                OpenPopup();
                break;
            case Step::ClosePopup:
                ClosePopup();
                break;
            case Step::StartEvent:
                SetEvent(true);
                break;
            case Step::EndEvent:
                SetEvent(false);
                break;
        }
        EXPECT_EQ(first.activeSelf(), c.shownAfterEach[i]) << "after step " << i;
        EXPECT_EQ(second.activeSelf(), c.shownAfterEach[i]) << "after step " << i;
    }
}

// The last two cases overlap a popup and an event in both closing orders. With StartEvent,
// OpenPopup, ClosePopup, the objects stay hidden because the event still runs; EndEvent alone
// brings them back. A checker that showed objects on whichever source ended first would fail at
// the third step. The lambda's names become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Sequences, GameplayGateSequenceTest,
    ::testing::Values(GateCase{"PopupOpensAndCloses", {Step::OpenPopup, Step::ClosePopup}, {false, true}},
                      GateCase{"EventStartsAndEnds", {Step::StartEvent, Step::EndEvent}, {false, true}},
                      GateCase{"PopupClosesBeforeTheEventEnds",
                               {Step::StartEvent, Step::OpenPopup, Step::ClosePopup, Step::EndEvent},
                               {false, false, false, true}},
                      GateCase{"EventEndsBeforeThePopupCloses",
                               {Step::OpenPopup, Step::StartEvent, Step::EndEvent, Step::ClosePopup},
                               {false, false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayGateTest, AnObjectAddedWhileAPopupIsOpenIsHiddenAtOnceAndRegisteredOnce) {
    checker_->Setup();
    OpenPopup();
    GameObject& marker = GameObject::Create("Marker");
    // Set active explicitly so that the hidden state below can come only from AddObject.
    marker.SetActive(true);
    checker_->AddObject(&marker);
    EXPECT_FALSE(marker.activeSelf());
    // If the second add made a second entry, one would survive the single removal and ClosePopup
    // would show the marker again.
    checker_->AddObject(&marker);
    checker_->RemoveObject(&marker);  // one registration, one removal
    ClosePopup();
    EXPECT_FALSE(marker.activeSelf());  // no longer driven
}

TEST_F(GameplayGateTest, ClearedAndDisposedGatesLeaveObjectsAlone) {
    checker_->Setup();
    GameObject& kept = GameObject::Create("Kept");
    checker_->AddObject(&kept);
    checker_->Clear();
    OpenPopup();
    EXPECT_TRUE(kept.activeSelf());

    // The popup has to close before the object is added again, or the add itself would hide it and
    // the check after Dispose would fail.
    ClosePopup();
    checker_->AddObject(&kept);
    checker_->Dispose();
    SetEvent(true);
    EXPECT_TRUE(kept.activeSelf());
}

TEST_F(GameplayGateTest, ADestroyedObjectIsSkipped) {
    checker_->Setup();
    GameObject& gone = GameObject::Create("Gone");
    GameObject& kept = GameObject::Create("Kept");
    checker_->AddObject(&gone);
    // Registered after the object about to be destroyed, so an update that stopped at the dead
    // entry would leave this one visible.
    checker_->AddObject(&kept);
    GameObject::Destroy(&gone);
    loop_.Tick(0.016f);
    OpenPopup();
    EXPECT_FALSE(kept.activeSelf());
}

// --- the popup currency bar -----------------------------------------------------------------------------

// A game screen whose currency bar sits at (10, 20) under it, and a popup with a slot for the bar.
class CurrencySetupInPopupTest : public ::testing::Test {
  protected:
    CurrencySetupInPopupTest() {
        auto& screens = screensRoot_->AddComponent<ui::ScreenManager>();
        screens.Construct();
        screens.screens.push_back(&gameScreen_);
        // Away from zero, so a restored position can be told from the zero position the bar has
        // inside the slot.
        bar_.SetLocalPosition({10, 20, 0});
        gameScreen_.SetCurrencyRoot(&bar_);
        setup_.setupParent = &slot_;
    }
    ~CurrencySetupInPopupTest() override {
        // Runs in the destructor body, while loop_ is still alive; the reference members dangle
        // afterwards and must not be used.
        for (GameObject* root : {&popupNode_.gameObject(), &screenNode_.gameObject(), screensRoot_})
            GameObject::DestroyImmediate(root);
    }

    platform::FrameLoop loop_;
    // These initializers build the scene in declaration order: screenNode_ must exist before
    // gameScreen_ and bar_, and popupNode_ before slot_ and setup_. Reordering them would use a
    // reference before it is bound.
    GameObject* screensRoot_ = &GameObject::Create("Screens");
    platform::RectTransform& screenNode_ = platform::UiFactory::CreateNode("GameScreen");
    ui::GameScreen& gameScreen_ = screenNode_.gameObject().AddComponent<ui::GameScreen>();
    platform::RectTransform& bar_ = platform::UiFactory::CreateNode("Currencies", &screenNode_);
    platform::RectTransform& popupNode_ = platform::UiFactory::CreateNode("Popup");
    platform::RectTransform& slot_ = platform::UiFactory::CreateNode("Slot", &popupNode_);
    hud::CurrencySetupInPopup& setup_ = popupNode_.gameObject().AddComponent<hud::CurrencySetupInPopup>();
};

TEST_F(CurrencySetupInPopupTest, BorrowsTheCurrencyBarWithBackingsAndGivesItBack) {
    auto& moneyNode = platform::UiFactory::CreateNode("Money", &bar_);
    platform::UiFactory::CreateNode("Label", &moneyNode);
    auto& money = moneyNode.gameObject().AddComponent<hud::MoneyView>();
    auto& hard =
        platform::UiFactory::CreateNode("Hard", &bar_).gameObject().AddComponent<hud::HardCurrencyView>();
    gameScreen_.views = {&money, &hard};  // no tickets widget in this scene
    // The builder names its root so the test can recognise the backing among the counter's
    // children.
    setup_.moneyAdditionalVisual = platform::Template(
        "Backing", [](GameObject& root, const nlohmann::json*) { root.SetName("Backing"); });

    setup_.ActivateSetup();
    EXPECT_EQ(bar_.parent(), &slot_);
    EXPECT_EQ(bar_.localPosition(), platform::Vector3::Zero());
    // Label plus backing makes two children; the assertion stops the test before GetChild if the
    // backing is absent. The hard-currency node started with none, so it has one.
    ASSERT_EQ(moneyNode.childCount(), 2);
    EXPECT_EQ(moneyNode.GetChild(0)->gameObject().name(), "Backing");  // drawn behind the counter
    EXPECT_EQ(hard.transform().childCount(), 1);

    setup_.ResetSetup();
    // The child counts are read after a frame, once the backings have gone: back to 1 for money
    // and 0 for hard currency.
    loop_.Tick(0.016f);
    EXPECT_EQ(bar_.parent(), &screenNode_);
    EXPECT_EQ(bar_.localPosition(), (platform::Vector3{10, 20, 0}));
    EXPECT_EQ(moneyNode.childCount(), 1);
    EXPECT_EQ(hard.transform().childCount(), 0);
}

// A popup shown again while it is open keeps the bar's real home: its close still puts the bar back.
TEST_F(CurrencySetupInPopupTest, ASecondActivationKeepsTheBarsHome) {
    setup_.ActivateSetup();
    // At this point the bar already sits in the slot at zero. Recording that as its home would
    // make the reset leave it in the popup.
    setup_.ActivateSetup();
    EXPECT_EQ(bar_.parent(), &slot_);
    setup_.ResetSetup();
    EXPECT_EQ(bar_.parent(), &screenNode_);
    EXPECT_EQ(bar_.localPosition(), (platform::Vector3{10, 20, 0}));
    setup_.ResetSetup();
    EXPECT_EQ(bar_.parent(), &screenNode_) << "a second reset leaves the bar at home";
}

}  // namespace
}  // namespace hw::core
