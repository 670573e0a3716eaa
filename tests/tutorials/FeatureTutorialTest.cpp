/*
 * Checks when a feature's tutorial becomes due, when it gets its turn and when it stops being
 * owed. The first group puts hand-driven tutorials behind FeatureTutorialHudService to see which
 * one it picks and how it hands the turn back. The later groups use the real tutorials: unlocking
 * a feature on the trophy road normally raises IsReady and saves Due, Run takes the turn, and Done
 * is saved once nothing is owed. That state lives in Preferences, so a second tutorial built over
 * the same store and trophy road stands for a restart. Popups, graph events, videos, rent visits
 * and house events are faked, so a test can put them in the way at a chosen moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/house/IRentVisit.h"
#include "life/flow/FeatureTutorialHudService.h"
#include "life/house_events/HouseActionsLoopService.h"
#include "life/house_events/IHouseAction.h"
#include "life/house_events/InteractiveActionsLoopContainer.h"
#include "life/hudflow/IHouseFlowTutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "progression/TrophyRoadController.h"
#include "tests/support/FakeGraphActivity.h"
#include "tests/support/FakeRewardVideo.h"
#include "tutorials/feature/FeatureTutorials.h"
#include "tutorials/feature/HouseEventTutorial.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupManager.h"

namespace hw::tutorials {
namespace {

using life::FeatureTutorialHudService;
using platform::Preferences;

// A tutorial whose readiness the test sets and whose run the test ends.
class HeldTutorial final : public life::IHouseFlowTutorial {
  public:
    platform::ReactiveProperty<bool>& IsReady() override { return ready; }
    // Counted rather than flagged, so a service that arms a tutorial twice is caught as well as
    // one that forgets it.
    void SetupCheckReadiness() override { ++setups; }
    // Keeps the callback instead of calling it, so the tutorial stays under way until End.
    void Run(std::function<void()> callback) override {
        ++runs;
        pending = std::move(callback);
    }
    // Empties pending before calling, so a callback that starts this tutorial again can store a
    // new one without losing it, and a second End does nothing.
    void End() {
        if (auto callback = std::exchange(pending, nullptr)) callback();
    }

    // HeldTutorial never changes this flag itself; a change the test did not make comes from the
    // service.
    platform::ReactiveProperty<bool> ready{false};
    std::function<void()> pending;
    int setups = 0;
    int runs = 0;
};

class FeatureTutorialHudServiceTest : public ::testing::Test {
  protected:
    FeatureTutorialHudServiceTest() {
        // Needs the reference: the vector starts with three null pointers, and they are replaced
        // in place before the service sees them.
        for (auto& tutorial : tutorials_) tutorial = std::make_shared<HeldTutorial>();
        // Copies the pointers into the service's own list, so the fixture and the service share
        // the same three objects and the fixture can still raise flags and end runs.
        service_ = std::make_unique<FeatureTutorialHudService>(
            FeatureTutorialHudService::Tutorials(tutorials_.begin(), tutorials_.end()), nullptr);
        service_->Initialize();
    }
    bool Ready() const { return service_->IsReady().Value(); }

    // An int does not convert to a shared_ptr, so the braces choose the size constructor: three
    // null entries, not one entry made from 3.
    std::vector<std::shared_ptr<HeldTutorial>> tutorials_{3};
    std::unique_ptr<FeatureTutorialHudService> service_;
};

TEST_F(FeatureTutorialHudServiceTest, InitializeArmsEveryTutorialAndNothingIsDueYet) {
    for (const auto& tutorial : tutorials_) EXPECT_EQ(tutorial->setups, 1);
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(service_->CanPause()) << "only a lose may take the turn";
}

TEST_F(FeatureTutorialHudServiceTest, TwoDueTutorialsRunInRegistrationOrderOneAtATime) {
    // Raised in the reverse of their registration order, so the run of number 1 below shows that
    // position decides and not who was due first.
    tutorials_[2]->ready.SetValue(true);
    tutorials_[1]->ready.SetValue(true);
    ASSERT_TRUE(Ready());
    int completed = 0;
    service_->Run([&] { ++completed; });
    EXPECT_EQ(tutorials_[1]->runs, 1);
    EXPECT_EQ(tutorials_[2]->runs, 0);
    EXPECT_FALSE(Ready()) << "not ready while one runs";
    // A tutorial that becomes due meanwhile waits for the running one.
    tutorials_[0]->ready.SetValue(true);
    EXPECT_FALSE(Ready());
    // The count is still 1 after End below, so this refused call's callback was not called along
    // with the first one's.
    service_->Run([&] { ++completed; });
    EXPECT_EQ(tutorials_[0]->runs, 0) << "a second run while one runs does nothing";
    tutorials_[1]->End();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tutorials_[1]->ready.Value()) << "the service lowers the flag of the tutorial that ran";
    // Numbers 0 and 2 are still due, so readiness comes back as soon as the run ends, with no new
    // flag raised.
    EXPECT_TRUE(Ready());
    service_->Run([&] { ++completed; });
    EXPECT_EQ(tutorials_[0]->runs, 1) << "the earlier registered of the two left";
}

TEST_F(FeatureTutorialHudServiceTest, ATutorialNoLongerDueAtItsTurnEndsTheRunAtOnce) {
    tutorials_[0]->ready.SetValue(true);
    ASSERT_TRUE(Ready());
    // Takes the flag back between the readiness check and Run, the gap in which a caller acts on
    // an answer that has gone stale. The callback must still come, or whoever gave the turn would
    // wait for it without end.
    tutorials_[0]->ready.SetValue(false);
    bool completed = false;
    service_->Run([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(tutorials_[0]->runs, 0);
    EXPECT_FALSE(Ready());
}

// A rent visit the test switches on.
class FakeRentVisit final : public core::IRentVisit {
  public:
    // Publishing in the constructor and withdrawing in the destructor ties the visit to a scope:
    // closing the block ends the visit.
    FakeRentVisit() { Publish(this); }
    ~FakeRentVisit() override { Withdraw(this); }
    bool IsRentActive() const override { return true; }
};

class FeatureTutorialTest : public ::testing::Test {
  protected:
    // A fresh in-memory store for each test keeps a saved Done from reaching the next one.
    FeatureTutorialTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~FeatureTutorialTest() override { Preferences::SetCurrent(nullptr); }

    // Returns a tutorial that is already armed, as after a start of the game. When the result is
    // assigned over an older tutorial, the new one is built and armed before the old one is
    // released, so both exist for a moment and the new one has to find its state in the store.
    template <class Tutorial>
    std::shared_ptr<Tutorial> Make() {
        auto tutorial = std::make_shared<Tutorial>(trophyRoad_);
        tutorial->SetupCheckReadiness();
        return tutorial;
    }

    platform::FrameLoop loop_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
};

TEST_F(FeatureTutorialTest, DueWhenItsFeatureOpensAndShownOnceEvenAcrossARestart) {
    auto shop = Make<TutorialShop>();
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Customization);
    EXPECT_FALSE(shop->IsReady().Value()) << "another feature";
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    ASSERT_TRUE(shop->IsReady().Value());
    EXPECT_EQ(shop->SavedState(), FeatureTutorial::Due);

    // Restarted before its turn: still due.
    shop = Make<TutorialShop>();
    ASSERT_TRUE(shop->IsReady().Value());
    // No HUD here: the missing button is logged and the tutorial ends without waiting.
    bool ended = false;
    // The callback comes inside Run, without a tick of the loop, which is why ended can be checked
    // on the next line.
    shop->Run([&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(shop->SavedState(), FeatureTutorial::Done);
    // Pins the key and the number under which Done is saved. A renamed key or a renumbered state
    // would make existing saves read as something else. The default of 0 keeps a missing entry
    // from passing as 2.
    EXPECT_EQ(Preferences::Current().GetInt("Tutorial_Shop_Done", 0), 2);

    shop = Make<TutorialShop>();
    EXPECT_FALSE(shop->IsReady().Value()) << "not again after a restart";
}

TEST_F(FeatureTutorialTest, ChangeClothesWaitsOutARentVisit) {
    auto clothes = Make<TutorialChangeClothes>();
    {
        FakeRentVisit visit;
        // The unlock during the visit is not lost: IsReady stays down, yet Due is saved, and that
        // is what the tutorial built after the block starts from.
        trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::NewClothes);
        EXPECT_FALSE(clothes->IsReady().Value());
        bool ended = false;
        // Run is called although the tutorial is not ready. It has to give the turn back at once
        // and must not save Done.
        clothes->Run([&] { ended = true; });
        EXPECT_TRUE(ended);
        EXPECT_EQ(clothes->SavedState(), FeatureTutorial::Due) << "still owed after the visit";
    }
    clothes = Make<TutorialChangeClothes>();
    EXPECT_TRUE(clothes->IsReady().Value());
}

// Only whether a numbered popup is open matters here.
class OpenPopups final : public ui::IPopupService {
  public:
    platform::ReadOnlyReactiveProperty<bool> HasActivePopup() const override { return open_.AsReadOnly(); }
    ui::BasePopup* CurrentPopup() const override { return nullptr; }
    int ActivePopupCount() const override { return open_.Value() ? 1 : 0; }
    // Both ShowAsync overloads finish with a null handle and leave open_ alone; a popup counts as
    // open through Set alone.
    platform::Task<HandlePtr> ShowAsync(ui::PopupId, Configure) override { co_return nullptr; }
    platform::Task<HandlePtr> ShowAsync(ui::PopupId, platform::IObjectResolver*, Configure) override {
        co_return nullptr;
    }
    void Hide(const HandlePtr&, bool) override {}
    void Hide(ui::PopupId, bool) override {}
    void HideAllImmediately() override { open_.SetValue(false); }
    platform::Task<> PreloadAsync(ui::PopupId, platform::IObjectResolver*) override { co_return; }
    ui::BasePopup* GetOpenView(ui::PopupId) const override { return nullptr; }
    ui::BasePopup* GetCachedPopupView(ui::PopupId) const override { return nullptr; }
    std::shared_ptr<ui::IPopupController> GetActiveController(ui::PopupId) const override { return nullptr; }

    void Set(bool open) { open_.SetValue(open); }

  private:
    platform::ReactiveProperty<bool> open_{false};
};

// The shop's HUD button and the popups over the HUD.
class FeatureTutorialPopupTest : public FeatureTutorialTest {
  protected:
    // Builds the button for the hand to point at, which the plain fixture lacks. The popups go to
    // the manager in the scene, since Make hands a tutorial nothing but the trophy road.
    FeatureTutorialPopupTest() {
        auto& screen = platform::GameObject::Create("GameScreen");
        screen.AddComponent<platform::Canvas>();
        platform::GameObject::Create("ShopButton", &screen.transform()).AddComponent<platform::Button>();
        popupManager_ = &platform::GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        popupManager_->Construct(popups_);
    }
    // Runs before the members and the base fixture are torn down, so the scene is cleared while
    // popups_, the loop and Preferences are still there.
    ~FeatureTutorialPopupTest() override { platform::SceneManager::Reset(); }
    // Ticks in whole frames, rounding up: Wait(1) makes 32 ticks and Wait(0) none. Small steps let
    // timers and waits run as they would in play instead of in one jump.
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) loop_.Tick(static_cast<float>(kFrame));
    }
    // A power of two is exact in binary, so adding it up does not drift and the number of ticks is
    // predictable.
    static constexpr double kFrame = 1.0 / 32;

    std::shared_ptr<OpenPopups> popups_ = std::make_shared<OpenPopups>();
    ui::PopupManager* popupManager_ = nullptr;
};

// A popup that is up at the tutorial's turn holds the hand back until it closes; one that opens over the
// hand hides it for good. The tutorial is owed until the hand has really pointed.
TEST_F(FeatureTutorialPopupTest, TheHandNeverStandsOverAPopupAndIsOwedUntilShown) {
    auto shop = Make<TutorialShop>();
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    ASSERT_TRUE(shop->IsReady().Value());
    popups_->Set(true);
    bool turnBack = false;
    shop->Run([&] { turnBack = true; });
    EXPECT_TRUE(turnBack) << "the hint holds up nothing";
    EXPECT_FALSE(shop->IsHintShown()) << "it waits while the popup is up";
    EXPECT_EQ(shop->SavedState(), FeatureTutorial::Due) << "not shown yet: a restart still shows it";
    // Longer than the time to find the target and the time to show the hand put together, so
    // either timer would have run out if it counted under the popup.
    Wait(HandHint::kShowSeconds + HandHint::kWaitForTargetSeconds + 1);
    EXPECT_FALSE(shop->IsHintShown()) << "no time runs out under the popup";
    EXPECT_EQ(shop->SavedState(), FeatureTutorial::Due);

    popups_->Set(false);
    // No tick lies between closing the popup and this check: the hand reacts to the change itself,
    // not on a later frame.
    ASSERT_TRUE(shop->IsHintShown()) << "shown once the popup is closed";
    EXPECT_EQ(shop->SavedState(), FeatureTutorial::Done);
    popups_->Set(true);
    EXPECT_FALSE(shop->IsHintShown()) << "the hand hides under a popup opening over it";
    popups_->Set(false);
    EXPECT_FALSE(shop->IsHintShown()) << "and it is over";
}

// A new cover needs a case in SetCovered and an entry in the instantiation below; without the
// entry it is not tested.
enum class Cover { Popup, Event, Video };

// Whatever covers the screen, the hand stays away: it waits while the screen is covered, and one that
// points hides for good when something comes over it.
class FeatureTutorialCoverTest : public FeatureTutorialPopupTest,
                                 public ::testing::WithParamInterface<Cover> {
  protected:
    // The popup reaches the tutorial through the scene's manager, while the event and the video
    // come from the objects passed to its constructor.
    void SetCovered(bool covered) {
        switch (GetParam()) {
            case Cover::Popup:
                popups_->Set(covered);
                break;
            case Cover::Event:
                graphs_->IsGraphActive().SetValue(covered);
                break;
            case Cover::Video:
                rewardVideo_->SetShowing(covered);
                break;
        }
    }

    // Held as the fake's own type, so the call in SetCovered picks the non-const IsGraphActive,
    // whose value can be set.
    std::shared_ptr<test::FakeGraphActivity> graphs_ = std::make_shared<test::FakeGraphActivity>();
    std::shared_ptr<test::FakeRewardVideo> rewardVideo_ = std::make_shared<test::FakeRewardVideo>();
};

TEST_P(FeatureTutorialCoverTest, TheHandWaitsWhileTheScreenIsCoveredAndHidesUnderWhatComesOverIt) {
    // Built by hand because Make passes the trophy road alone; arming is then up to the test and
    // has to come before the unlock.
    auto shop = std::make_shared<TutorialShop>(trophyRoad_, graphs_, rewardVideo_);
    shop->SetupCheckReadiness();
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    SetCovered(true);
    // A null callback is allowed: the turn is given back to nobody.
    shop->Run(nullptr);
    Wait(HandHint::kShowSeconds + HandHint::kWaitForTargetSeconds + 1);
    EXPECT_FALSE(shop->IsHintShown());
    EXPECT_EQ(shop->SavedState(), FeatureTutorial::Due);

    SetCovered(false);
    ASSERT_TRUE(shop->IsHintShown());
    SetCovered(true);
    EXPECT_FALSE(shop->IsHintShown());
    SetCovered(false);
    EXPECT_FALSE(shop->IsHintShown()) << "shown once";
    EXPECT_EQ(shop->SavedState(), FeatureTutorial::Done);
}

INSTANTIATE_TEST_SUITE_P(Covers, FeatureTutorialCoverTest,
                         ::testing::Values(Cover::Popup, Cover::Event, Cover::Video));

// A house event that ends when the test says so.
class HeldHouseAction final : public life::IHouseAction {
  public:
    explicit HeldHouseAction(life::InteractiveType type) : type_(type) {}
    // The stream is what tells the service that the event is over; Finish sends one value through
    // it.
    platform::Observable<bool> OnCompleted() const override { return completed_; }
    life::InteractiveType InteractiveType() const override { return type_; }
    bool CanPause() const override { return false; }
    // Empty on purpose of the test: the checks read which action the service holds as current, not
    // what the action does.
    void Run() override {}
    void Pause() override {}
    void Resume() override {}
    void Finish() { completed_.OnNext(true); }

  private:
    life::InteractiveType type_;
    platform::Subject<bool> completed_;
};

// The first cut scene is played at once when its feature opens, unless another house event is under way:
// then nothing is forced and the tutorial is still owed on the next visit.
TEST_F(FeatureTutorialTest, AHouseEventTutorialForcesItsEventUnlessAnotherIsUnderWay) {
    platform::DeviceClock::SetCurrent(std::make_shared<platform::VirtualDeviceClock>(
        platform::DateTime::FromParts(2026, 1, 5, 9, 0, 0), platform::TimeSpan::FromHours(1)));
    auto needs = std::make_shared<HeldHouseAction>(life::InteractiveType::Needs);
    auto cutScene = std::make_shared<HeldHouseAction>(life::InteractiveType::CutScene);
    // Passed to the service by address, so it is declared first and outlives the service and the
    // tutorials.
    life::InteractiveActionsLoopContainer cycle;
    // Lists Needs alone, so the cut scene that becomes current later is there because the tutorial
    // forced it.
    cycle.actionsDataForHouse = {{life::InteractiveType::Needs, 600}};
    auto houseActions = std::make_shared<life::HouseActionsLoopService>(
        life::HouseActionsLoopService::Actions{needs, cutScene}, trophyRoad_, &cycle, 0);
    houseActions->Initialize();
    // Stands in for the fixture's Make, since this tutorial also takes the house events service.
    // Each call is a new visit over the same saved state.
    auto make = [&] {
        auto tutorial = std::make_shared<TutorialCutScenes>(trophyRoad_, houseActions);
        tutorial->SetupCheckReadiness();
        return tutorial;
    };

    // Forcing chooses the action and the Run after it starts it; both are needed for the need to
    // count as under way.
    ASSERT_TRUE(houseActions->TryForceAction(life::InteractiveType::Needs));
    houseActions->Run(nullptr);
    auto tutorial = make();
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::CutScene);
    ASSERT_TRUE(tutorial->IsReady().Value());
    tutorial->Run(nullptr);
    EXPECT_EQ(houseActions->CurrentAction(), needs.get()) << "the need under way is left alone";
    EXPECT_EQ(tutorial->SavedState(), FeatureTutorial::Due);

    // Completion frees the service within this call, so the next tutorial finds no current action.
    needs->Finish();
    ASSERT_EQ(houseActions->CurrentAction(), nullptr);
    tutorial = make();
    ASSERT_TRUE(tutorial->IsReady().Value()) << "owed on the next visit";
    bool turnBack = false;
    // The tutorial forces the cut scene but does not wait for it: the turn comes back at once, and
    // the service reports ready so that the event is played afterwards.
    tutorial->Run([&] { turnBack = true; });
    EXPECT_TRUE(turnBack);
    EXPECT_EQ(houseActions->CurrentAction(), cutScene.get());
    EXPECT_TRUE(houseActions->IsReady().Value()) << "the loop plays it at its turn";
    EXPECT_EQ(tutorial->SavedState(), FeatureTutorial::Done);
    houseActions.reset();
    // The fixture restores Preferences but not the clock, so the test has to take its own clock
    // away.
    platform::DeviceClock::SetCurrent(nullptr);
}

// The farm scene tells the farm's tutorial that the player is there: it is not owed any more.
TEST_F(FeatureTutorialTest, EnteringTheFarmEndsTheFarmTutorial) {
    auto farm = Make<TutorialUnlockFarm>();
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::UnlockFarm);
    ASSERT_EQ(farm->SavedState(), FeatureTutorial::Due);
    // A static call, so the farm scene needs no pointer to the tutorial. Run was not called here:
    // arriving is enough to move the saved state from Due to Done.
    TutorialUnlockFarm::NotifyPlayerEnteredFarmScene();
    EXPECT_EQ(farm->SavedState(), FeatureTutorial::Done);
    farm = Make<TutorialUnlockFarm>();
    EXPECT_FALSE(farm->IsReady().Value());
}

}  // namespace
}  // namespace hw::tutorials
