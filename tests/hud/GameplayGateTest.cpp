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

template <class T>
std::shared_ptr<T> Borrow(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>{}, object);
}

class GameplayGateTest : public ::testing::Test {
  protected:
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

    platform::FrameLoop loop_;
    std::shared_ptr<test::FakeGraphActivity> graphs_ = std::make_shared<test::FakeGraphActivity>();
    ui::PopupManager* popups_ = nullptr;
    ui::BasePopup* popup_ = nullptr;
    std::unique_ptr<ui::GameplayStateChecker> checker_;
};

TEST_F(GameplayGateTest, ObjectsAreHiddenUntilSetupDeliversTheFlags) {
    GameObject& marker = GameObject::Create("Marker");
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
    std::vector<bool> shownAfterEach;
};

void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class GameplayGateSequenceTest : public GameplayGateTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GameplayGateSequenceTest, ObjectsShowOnlyWhileNeitherAPopupNorAnEventIsActive) {
    const GateCase& c = GetParam();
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
    marker.SetActive(true);
    checker_->AddObject(&marker);
    EXPECT_FALSE(marker.activeSelf());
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
    checker_->AddObject(&kept);
    GameObject::Destroy(&gone);
    loop_.Tick(0.016f);
    OpenPopup();
    EXPECT_FALSE(kept.activeSelf());
}

// --- the popup currency bar -----------------------------------------------------------------------------

TEST(CurrencySetupInPopupTest, BorrowsTheCurrencyBarWithBackingsAndGivesItBack) {
    platform::FrameLoop loop;
    auto& screens = GameObject::Create("Screens").AddComponent<ui::ScreenManager>();
    screens.Construct();
    auto& screenNode = platform::UiFactory::CreateNode("GameScreen");
    auto& gameScreen = screenNode.gameObject().AddComponent<ui::GameScreen>();
    screens.screens.push_back(&gameScreen);
    auto& bar = platform::UiFactory::CreateNode("Currencies", &screenNode);
    bar.SetLocalPosition({10, 20, 0});
    gameScreen.SetCurrencyRoot(&bar);
    auto& moneyNode = platform::UiFactory::CreateNode("Money", &bar);
    platform::UiFactory::CreateNode("Label", &moneyNode);
    auto& money = moneyNode.gameObject().AddComponent<hud::MoneyView>();
    auto& hard =
        platform::UiFactory::CreateNode("Hard", &bar).gameObject().AddComponent<hud::HardCurrencyView>();
    gameScreen.views = {&money, &hard};  // no tickets widget in this scene

    auto& popupNode = platform::UiFactory::CreateNode("Shop");
    auto& slot = platform::UiFactory::CreateNode("Slot", &popupNode);
    auto& setup = popupNode.gameObject().AddComponent<hud::CurrencySetupInPopup>();
    setup.setupParent = &slot;
    setup.moneyAdditionalVisual = platform::Template(
        "Backing", [](GameObject& root, const nlohmann::json*) { root.SetName("Backing"); });

    setup.ActivateSetup();
    EXPECT_EQ(bar.parent(), &slot);
    EXPECT_EQ(bar.localPosition(), platform::Vector3::Zero());
    ASSERT_EQ(moneyNode.childCount(), 2);
    EXPECT_EQ(moneyNode.GetChild(0)->gameObject().name(), "Backing");  // drawn behind the counter
    EXPECT_EQ(hard.transform().childCount(), 1);

    setup.ResetSetup();
    loop.Tick(0.016f);
    EXPECT_EQ(bar.parent(), &screenNode);
    EXPECT_EQ(bar.localPosition(), (platform::Vector3{10, 20, 0}));
    EXPECT_EQ(moneyNode.childCount(), 1);
    EXPECT_EQ(hard.transform().childCount(), 0);
}

}  // namespace
}  // namespace hw::core
