/*
 * Builds and drives the HUD panel that shows a goal, its progress and the button to claim it.
 * Build creates the node tree in code and wires the taps to two replaceable handlers, Initialize
 * fills in a goal, and the three state methods choose which faces are visible through SetState. A
 * pointing hand may be shown as a hint on the first Initialize of the process; hasTooltip_ records
 * that this view put it up, so Show and Hide carry it along until the next tap ends it. Close
 * drops the handlers and hides the view for good measure of the screen's ignore list too.
 */
#include "hud/SequenceGoalsButtonView.h"

#include <algorithm>
#include <cmath>

#include "core/feedback/UIButtonManager.h"
#include "core/localization/LocalizationUtils.h"
#include "core/progression/ITrophyRoadFeatures.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/input/NextTap.h"
#include "ui/screens/GameScreen.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/UiBuilders.h"

namespace hw::hud {

namespace UiBuilders = ui::UiBuilders;
using platform::RectTransform;

namespace {
// Width of the progress frame and so of a full bar; Initialize reads it back from the frame's size
// instead of using this constant.
constexpr float kFrameWidth = 320;
// The first goal shows 0% over a sliver of bar, so the bar reads as a bar.
constexpr float kMinimumBar = 0.05f;
}  // namespace

// Fills the public fields that a scene would otherwise provide. The view is registered with the
// screen last, once its parts exist and its default faces are set.
SequenceGoalsButtonView& SequenceGoalsButtonView::Build(ui::GameScreen& gameScreen) {
    RectTransform& node =
        UiBuilders::AnchoredNode("StoryGoals", gameScreen.transform(), {0, 1}, {150, -320}, {440, 150});
    // Only its buttons take taps: the world under the rest of it stays tappable.
    UiBuilders::AddImage(node, "hud/counter_back", false);
    auto& view = node.gameObject().AddComponent<SequenceGoalsButtonView>();
    auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
    auto& showable = node.gameObject().AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;
    view.animator = &node.gameObject().AddComponent<platform::Animator>();

    RectTransform& description =
        UiBuilders::AnchoredNode("Description", node, {0.5f, 1}, {-50, -15}, {320, 60});
    view.descriptionPanel = &description.gameObject();
    view.descriptionLabel = &UiBuilders::AddText(description, 30);

    RectTransform& frame =
        UiBuilders::AnchoredNode("Progress", node, {0.5f, 0}, {-40, 20}, {kFrameWidth, 40});
    UiBuilders::AddImage(frame, "hud/progress_back", false);
    view.progressImage = &frame;
    // Starts with no width; Initialize sets it from the progress.
    RectTransform& fill = UiBuilders::AnchoredNode("Fill", frame, {0, 0.5f}, {0, 0}, {0, 40});
    UiBuilders::AddImage(fill, "hud/progress_fill", false);
    view.progressFillImage = &fill;
    view.progressText =
        &UiBuilders::AddText(UiBuilders::AnchoredNode("Percent", frame, {0.5f, 0.5f}, {0, 0}, {200, 40}), 30);

    RectTransform& focus = UiBuilders::AnchoredNode("Focus", node, {1, 0.5f}, {-10, 0}, {100, 100});
    view.FocusOnGoalButton = &UiBuilders::AddButton(focus, "hud/goal_focus_button");
    // The handler is looked up at the tap, so one set or cleared after Build takes effect at once.
    // Without a handler the tap gives no feedback either.
    view.FocusOnGoalButton->onClick().AddListener([&view] {
        if (!view.onFocus_) return;
        view.onFocus_();
        view.FocusOnGoalButton_OnClick();
    });
    view.FTUETutorialFingerPoint = &UiBuilders::Node("FingerPoint", focus, {0, 0}, {0, 0});
    RectTransform& claim = UiBuilders::AnchoredNode("Claim", node, {0.5f, 1}, {0, -10}, {300, 70});
    view.ClaimButton = &UiBuilders::AddButton(claim, "popups/button_green");
    UiBuilders::AddStaticLabel(UiBuilders::Node("Label", claim, {0, 0}, {300, 70}), 36, "goal_completed",
                               kGoalsTable);
    view.ClaimButton->onClick().AddListener([&view] {
        if (view.onClaim_) view.onClaim_();
    });
    RectTransform& full = UiBuilders::AnchoredNode("FullProgress", node, {0.5f, 0.5f}, {0, 0}, {400, 70});
    view.FullProgressButton = &UiBuilders::AddButton(full, "hud/progress_fill");
    UiBuilders::AddStaticLabel(UiBuilders::Node("Label", full, {0, 0}, {400, 70}), 36, "goal_completed",
                               kGoalsTable);
    // The claim and full-progress buttons lie over the other faces, so they are switched off
    // before the view is handed to the screen.
    view.SetDefaultState();
    gameScreen.views.push_back(&view);
    return view;
}

void SequenceGoalsButtonView::Initialize(const std::string& descriptionKey, float goalsProgress) {
    if (descriptionLabel)
        descriptionLabel->SetText(core::LocalizationUtils::GetLocalizedText(kGoalsTable, descriptionKey));
    // Brings back the normal faces in case the previous goal ended as claimable or full. It also
    // hides the claim button, which would otherwise suppress the hint below.
    SetDefaultState();
    // Only the bar is clamped; the text uses the raw progress. In a frame 320 wide, progress 0
    // gives a bar of 16 with "0%", and 0.5 gives 160 with "50%".
    const float bar = std::clamp(goalsProgress, kMinimumBar, 1.0f);
    if (progressFillImage && progressImage)
        progressFillImage->SetSizeDelta(
            {bar * progressImage->sizeDelta().x, progressFillImage->sizeDelta().y});
    // Rounded down, so 0.999 reads 99% and not 100% before the goal is complete.
    if (progressText)
        progressText->SetText(platform::Format("{0}%", static_cast<int>(std::floor(goalsProgress * 100))));
    // The flag is static, so the attempt is made once per process, whichever view gets the first
    // call. The text and bar above are updated on every call.
    if (wasTooltipInitializedBefore_) return;
    wasTooltipInitializedBefore_ = true;
    ShowVisualHandTooltip();
    tooltipTap_.Dispose();
    platform::WeakRef<SequenceGoalsButtonView> self(this);
    // The tap is awaited even if no hand was shown; HideVisualHandTooltip then only drops the
    // subscription.
    tooltipTap_ = ui::OnNextTap([self] {
        if (SequenceGoalsButtonView* view = self.Get()) view->HideVisualHandTooltip();
    });
}

void SequenceGoalsButtonView::ShowVisualHandTooltip() {
    // No features object counts as locked, so the hint needs SetTrophyRoadFeatures to have been
    // called before the first Initialize.
    if (!features_ || !features_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::WorkCareer)) return;
    if (ClaimButton && ClaimButton->gameObject().activeSelf()) return;
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView();
    if (!hand || !FTUETutorialFingerPoint) return;
    // Set only when the hand is really activated, since Show and Hide use it to decide whether to
    // touch the hand.
    hasTooltip_ = true;
    hand->Activate(FTUETutorialFingerPoint, false);
}

void SequenceGoalsButtonView::HideVisualHandTooltip() {
    // The hand comes from a shared controller, so it is hidden only if this view activated it.
    if (hasTooltip_)
        if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView()) hand->Hide();
    hasTooltip_ = false;
    tooltipTap_.Dispose();
}

// The one place that switches the faces. Each caller passes all five flags, so no face is left
// over from the previous state.
void SequenceGoalsButtonView::SetState(bool description, bool claim, bool focus, bool frame, bool full) {
    if (descriptionPanel) descriptionPanel->SetActive(description);
    if (ClaimButton) ClaimButton->gameObject().SetActive(claim);
    if (FocusOnGoalButton) FocusOnGoalButton->gameObject().SetActive(focus);
    if (progressImage) progressImage->gameObject().SetActive(frame);
    if (FullProgressButton) FullProgressButton->gameObject().SetActive(full);
}

void SequenceGoalsButtonView::SetDefaultState() {
    SetState(true, false, true, true, false);
}

// The claim button takes the place of the description and the focus button, while the progress bar
// stays.
void SequenceGoalsButtonView::SetReadyToClaimState() {
    SetState(false, true, false, true, false);
}

void SequenceGoalsButtonView::SetFullProgressState() {
    SetState(false, false, false, false, true);
}

void SequenceGoalsButtonView::PlayNewGoalAnimation() {
    // A bounce asked for while the view is hidden is dropped, not saved for later.
    if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger("Bounce");
}

platform::Vector3 SequenceGoalsButtonView::ClaimPosition() const {
    return ClaimButton ? ClaimButton->transform().position() : transform().position();
}

void SequenceGoalsButtonView::SetClaimInteractable(bool interactable) {
    if (ClaimButton) ClaimButton->SetInteractable(interactable);
}

void SequenceGoalsButtonView::SetClaimHandler(std::function<void()> onClaim) {
    onClaim_ = std::move(onClaim);
}

void SequenceGoalsButtonView::SetFocusHandler(std::function<void()> onFocus) {
    onFocus_ = std::move(onFocus);
}

void SequenceGoalsButtonView::FocusOnGoalButton_OnClick() {
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance())
        feedback->OnClick(&transform(), nullptr, core::HapticTypes::Selection);
}

void SequenceGoalsButtonView::Show(bool immediately, std::function<void()> callback) {
    // Puts the hand back after a Hide that came before the player's tap.
    if (hasTooltip_)
        if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView())
            hand->Activate(FTUETutorialFingerPoint, false);
    ui::BaseView::Show(immediately, std::move(callback));
}

void SequenceGoalsButtonView::Hide(bool immediately, std::function<void()> callback) {
    // hasTooltip_ stays set here, so the next Show brings the hand back; only
    // HideVisualHandTooltip ends the hint.
    if (hasTooltip_)
        if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView()) hand->Hide();
    ui::BaseView::Hide(immediately, std::move(callback));
}

void SequenceGoalsButtonView::OnDestroy() {
    tooltipTap_.Dispose();
    ui::BaseView::OnDestroy();
}

void SequenceGoalsButtonView::Close() {
    // With both handlers gone, later taps on the claim and focus buttons do nothing, and whatever
    // the handlers captured is released.
    onClaim_ = nullptr;
    onFocus_ = nullptr;
    if (ui::GameScreen* screen = GetComponentInParent<ui::GameScreen>())
        screen->AddIgnoreView<SequenceGoalsButtonView>();
    // Goes through this class's own Hide, so a hint's hand disappears together with the view.
    Hide(true, {});
}

}  // namespace hw::hud
