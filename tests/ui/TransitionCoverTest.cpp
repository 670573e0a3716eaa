/*
 * Drives the screen cover used between scenes through its three users: the cover that fades in,
 * the reveal service that fades it out, and the blocker that closes popups. The fixture builds a
 * popup manager holding one fading transition popup, and the tests step a manual frame loop so
 * that fades and timeouts pass in simulated time. Tasks do nothing until Start, so a test starts
 * one, runs frames until it completes, then reads its result. The reveal tests share a fake intent
 * whose pending flag decides whether there is a cover to take down, and whose counter shows how
 * often that flag was consumed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/loading/ILoadingSessionIntent.h"
#include "core/loading/SceneTransitionAnimationWait.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenesTransitionPopup.h"
#include "ui/transition/PopupSceneTransitionCover.h"
#include "ui/transition/SceneTransitionRevealService.h"
#include "ui/transition/SceneTransitionUiBlocker.h"
#include "ui/views/CanvasGroupShowable.h"

namespace hw::core {
namespace {

using platform::CancellationTokenSource;
using platform::GameObject;
using platform::ScopedLogCapture;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFade = 0.25f;

// Aliases an empty owner, so the result points at the object but never deletes it. The scene
// object keeps ownership and must outlive whatever holds this pointer.
template <class T>
std::shared_ptr<T> Borrow(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>{}, object);
}

// Stands in for the loading session with a single flag. Both Prepare methods raise it and
// ConsumeRevealPending lowers it while counting, so a test can tell a consumed flag from one that
// was never set.
class FakeIntent final : public ILoadingSessionIntent {
  public:
    LoadingDestination NextDestination() const override { return LoadingDestination::Game; }
    bool RevealPendingAfterLoad() const override { return revealPending; }
    bool ShouldUnloadCurrentHouseForFarm() const override { return false; }
    void PrepareFarmLoadViaLoadingScene() override { revealPending = true; }
    void PrepareGameLoadViaLoadingSceneWithReveal() override { revealPending = true; }
    void ApplyPersistedStartupDestinationIfNeeded() override {}
    void ResetPipelineHandoffAfterLoad() override {}
    void ConsumeRevealPending() override {
        revealPending = false;
        ++consumed;
    }
    void ClearFarmUnloadRequest() override {}

    bool revealPending = false;
    int consumed = 0;
};

class TransitionCoverTest : public ::testing::Test {
  protected:
    // The transition node is switched off before the popup is wired up, so every test begins with
    // the cover down. The popup has to be in the manager's list, because the cover and the reveal
    // service are given just the manager and find the popup through it.
    TransitionCoverTest() {
        popups_ = &GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        GameObject& obj = platform::UiFactory::CreateNode("Transition").gameObject();
        obj.SetActive(false);
        popup_ = &obj.AddComponent<ui::ScenesTransitionPopup>();
        auto& fade = obj.AddComponent<ui::CanvasGroupShowable>();
        fade.canvasGroup = &obj.AddComponent<platform::CanvasGroup>();
        fade.showDuration = kFade;
        fade.hideDuration = kFade;
        popup_->showable = &fade;
        popups_->popups.push_back(popup_);
        popups_->Construct(nullptr);
    }

    // Reads the active flag, not the fade, so it is already true in the first moment of a show and
    // turns false when a hide has ended.
    bool CoverIsUp() const { return popup_->gameObject().activeSelf(); }

    platform::FrameLoop loop_;
    ui::PopupManager* popups_ = nullptr;
    ui::ScenesTransitionPopup* popup_ = nullptr;
    std::shared_ptr<FakeIntent> intent_ = std::make_shared<FakeIntent>();
};

TEST_F(TransitionCoverTest, CoverCompletesWhenTheShowAnimationHasFinished) {
    ui::PopupSceneTransitionCover cover(Borrow(popups_));
    auto task = cover.CoverScreenAsync({});
    task.Start();
    EXPECT_TRUE(CoverIsUp());
    // Half of the 0.25 s fade is 0.125 s, about seven frames, so the show is still running when
    // completion is checked.
    loop_.RunFor(kFade / 2, kFrame);
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(loop_.RunUntil([&] { return task.IsCompleted(); }, 1.0, kFrame));
    EXPECT_NO_THROW(task.GetResult());
    EXPECT_FALSE(popups_->HasActivePopup().Value());  // the cover never counts as a popup
}

TEST_F(TransitionCoverTest, CancellingDuringTheFadeEndsTheCoverWithACancellation) {
    ui::PopupSceneTransitionCover cover(Borrow(popups_));
    CancellationTokenSource cts;
    auto task = cover.CoverScreenAsync(cts.Token());
    task.Start();
    loop_.RunFor(kFade / 2, kFrame);
    // The token is cancelled in mid-fade. The task must end with the exception, while the popup
    // goes on with its own animation; the further full fade below gives it time to finish.
    cts.Cancel();
    ASSERT_TRUE(loop_.RunUntil([&] { return task.IsCompleted(); }, 1.0, kFrame));
    EXPECT_THROW(task.GetResult(), platform::OperationCanceledException);
    loop_.RunFor(kFade, kFrame);
    EXPECT_TRUE(CoverIsUp());  // the animation is not stopped
}

// A show superseded by a hide never reports its end; the trip must not wait for it forever.
TEST_F(TransitionCoverTest, ASupersededShowEndsTheWaitAfterTheTimeLimit) {
    // The capture has to exist before the cover starts, or the warning written at the timeout
    // would be missed.
    ScopedLogCapture log;
    ui::PopupSceneTransitionCover cover(Borrow(popups_));
    auto task = cover.CoverScreenAsync({});
    task.Start();
    loop_.RunFor(kFade / 2, kFrame);
    popup_->Hide(false);
    // One second is four fades long, so the hide is long over here. A task still open proves that
    // the end of the hide does not complete the wait.
    loop_.RunFor(1.0, kFrame);
    EXPECT_FALSE(task.IsCompleted());
    // The bound is the time limit plus a second, so the test follows the constant if it changes.
    ASSERT_TRUE(loop_.RunUntil([&] { return task.IsCompleted(); },
                               kSceneTransitionAnimationTimeoutSeconds + 1, kFrame));
    // Running out of time counts as a normal end with a warning, so the scene change can go on.
    EXPECT_NO_THROW(task.GetResult());
    EXPECT_TRUE(log.Contains("[PopupSceneTransitionCover] The cover did not finish showing in time."));
}

TEST_F(TransitionCoverTest, MissingManagerOrPopupCompletesAtOnceWithAWarning) {
    ScopedLogCapture log;
    ui::PopupSceneTransitionCover noManager(nullptr);
    auto first = noManager.CoverScreenAsync({});
    first.Start();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(log.ContainsExactly("[PopupSceneTransitionCover] PopupManager is null."));

    // The manager now exists but has no popup to offer, which is a separate case with its own
    // message.
    popups_->popups.clear();
    ui::PopupSceneTransitionCover noPopup(Borrow(popups_));
    auto second = noPopup.CoverScreenAsync({});
    second.Start();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(log.ContainsExactly("[PopupSceneTransitionCover] ScenesTransitionPopup not found."));

    intent_->revealPending = true;
    ui::SceneTransitionRevealService reveal(Borrow(popups_), intent_);
    auto third = reveal.RevealIfPendingAsync({});
    third.Start();
    EXPECT_TRUE(third.IsCompleted());
    EXPECT_TRUE(log.ContainsExactly("[SceneTransitionRevealService] ScenesTransitionPopup not found."));
    // The flag is consumed even without a popup; left set, it would trigger a reveal after some
    // later load.
    EXPECT_FALSE(intent_->revealPending);
}

TEST_F(TransitionCoverTest, RevealWithNothingPendingLeavesTheCoverAlone) {
    popup_->Show(true);
    ui::SceneTransitionRevealService reveal(Borrow(popups_), intent_);
    auto task = reveal.RevealIfPendingAsync({});
    task.Start();
    EXPECT_TRUE(task.IsCompleted());
    // Two fades would be enough for a hide to finish, so a cover still up means none was started.
    loop_.RunFor(kFade * 2, kFrame);
    EXPECT_TRUE(CoverIsUp());
    EXPECT_EQ(intent_->consumed, 0);
}

TEST_F(TransitionCoverTest, RevealTakesTheCoverDownOnceAndConsumesTheFlag) {
    popup_->Show(true);
    intent_->PrepareFarmLoadViaLoadingScene();
    ui::SceneTransitionRevealService reveal(Borrow(popups_), intent_);
    auto task = reveal.RevealIfPendingAsync({});
    task.Start();
    EXPECT_TRUE(intent_->revealPending);  // consumed when the hide has finished
    ASSERT_TRUE(loop_.RunUntil([&] { return task.IsCompleted(); }, 1.0, kFrame));
    EXPECT_FALSE(CoverIsUp());
    EXPECT_FALSE(intent_->revealPending);

    popup_->Show(true);
    auto second = reveal.RevealIfPendingAsync({});
    second.Start();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(CoverIsUp());  // a second reveal finds nothing pending
}

TEST_F(TransitionCoverTest, RevealWithTheCoverAlreadyClosedPutsItUpAndTakesItDown) {
    intent_->revealPending = true;
    ui::SceneTransitionRevealService reveal(Borrow(popups_), intent_);
    auto task = reveal.RevealIfPendingAsync({});
    // With the cover down, the reveal shows it within Start and then hides it, so the new scene
    // still appears from behind a cover.
    task.Start();
    EXPECT_TRUE(CoverIsUp());
    ASSERT_TRUE(loop_.RunUntil([&] { return task.IsCompleted(); }, 1.0, kFrame));
    EXPECT_FALSE(CoverIsUp());
    EXPECT_EQ(intent_->consumed, 1);
}

TEST_F(TransitionCoverTest, CancelledRevealStillConsumesTheFlag) {
    popup_->Show(true);
    intent_->revealPending = true;
    ui::SceneTransitionRevealService reveal(Borrow(popups_), intent_);
    CancellationTokenSource cts;
    // Cancelled before the start, so the task ends inside Start and no frame has to run.
    cts.Cancel();
    auto task = reveal.RevealIfPendingAsync(cts.Token());
    task.Start();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), platform::OperationCanceledException);
    EXPECT_FALSE(intent_->revealPending);
    EXPECT_TRUE(CoverIsUp());
}

TEST_F(TransitionCoverTest, BlockerClosesPopupsAndARestoreGivesTheTapsBack) {
    GameObject& obj = platform::UiFactory::CreateNode("Settings").gameObject();
    obj.SetActive(false);
    auto& settings = obj.AddComponent<ui::BasePopup>();
    popups_->popups.push_back(&settings);
    popups_->ShowPopup(&settings);
    // Confirms that the popup counts as active first; otherwise the same check after the blocker
    // would prove nothing.
    ASSERT_TRUE(popups_->HasActivePopup().Value());

    ui::SceneTransitionUiBlocker blocker;
    // No frame runs between this call and the checks, so the popup has to be closed by the time it
    // returns.
    blocker.HideAllForLoadingTransition(nullptr, popups_);
    EXPECT_FALSE(settings.gameObject().activeSelf());
    EXPECT_FALSE(popups_->HasActivePopup().Value());
    blocker.RestoreAfterLoadingTransition(nullptr);  // no screen manager: nothing to restore
}

}  // namespace
}  // namespace hw::core
