/*
 * Builds the work popup and the work button of the game screen as node trees, and hands their
 * parts to the views through pointer fields. The popup's frame comes first, since its body carries
 * the header, tabs, career bar, buttons and rows. The work button gets one root per state,
 * collected in the view's state list, before its first state is set. Siblings made later lie over
 * earlier ones, so the order of creation matters wherever parts share a place.
 */
#include "work/popup/WorkViewsBuilder.h"

#include <cstddef>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/PopupFrame.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/LockedFeatureView.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/PersonPreviewView.h"
#include "ui/views/ToolTipBuilder.h"
#include "ui/views/UiBuilders.h"
#include "work/popup/WorkButtonView.h"
#include "work/popup/WorkCharacterSelectionView.h"
#include "work/popup/WorkPopup.h"

namespace hw::work {

using platform::Button;
using platform::Color;
using platform::Image;
using platform::RectTransform;
using ui::UiBuilders::AddBadge;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddFade;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;
namespace UiFactory = platform::UiFactory;

namespace {

// The person tabs on the top edge of the work popup's body, right of the money counter.
void BuildWorkPersonTabs(WorkPopup& popup, RectTransform& body) {
    RectTransform& tabs = Node("Tabs", body, {180, 810}, {560, 130});
    auto& layout = tabs.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    // Tabs differ in height, 100 at rest and 120 when selected, so aligning them at the bottom
    // lets the selected one rise above the others from a common lower edge.
    layout.SetChildAlignment(platform::TextAnchor::LowerLeft);
    popup.characterSelectionRoot = &tabs;
    // A factory instead of a finished node, so the popup can make as many tabs as it needs. It
    // captures nothing and can therefore be called long after this function has returned.
    popup.workCharacterSelectionViewTemplate = [](RectTransform& root) {
        RectTransform& node = Node("Tab", root, {0, 0}, {130, 100});
        auto& tab = node.gameObject().AddComponent<WorkCharacterSelectionView>();
        tab.defaultSize = {130, 100};
        tab.selectedSize = {150, 120};
        tab.defaultTabSprite = "popups/tab";
        tab.firstTabSprite = "popups/tab_first";
        tab.SelectButton = &AddButton(node, "popups/tab");
        // Looked up after AddButton, because the image it finds comes with the button.
        tab.viewRectTransform = node.gameObject().GetComponent<Image>();
        RectTransform& preview = Node("Preview", node, {0, 0}, {130, 70});
        tab.personPreviewRoot = &preview;
        tab.personPreviewView = &preview.gameObject().AddComponent<ui::PersonPreviewView>();
        tab.personNameLabel = &AddText(preview, 34);
        // The mask comes after the preview so that it dims the person, and before the badge so
        // that the count stays bright.
        RectTransform& mask = Node("Mask", node, {0, 0}, {130, 100});
        AddImage(mask, "popups/tab_mask", false);
        tab.blackMask = &mask.gameObject();
        tab.notificationCounter = &AddBadge(node, 56, 32);
        tab.ToolTipPoint = &Node("TooltipPoint", node, {0, -20}, {10, 10});
        return &tab;
    };
    // Drawn as a dimmed tab with a lock; the person tabs are put before it.
    RectTransform& locked = Node("LockedTab", tabs, {0, 0}, {130, 100});
    popup.LockedTabButton = &AddButton(locked, "popups/tab");
    AddImage(Node("Mask", locked, {0, 0}, {130, 100}), "popups/tab_mask", false);
    AddImage(Node("Lock", locked, {0, 0}, {50, 60}), "hud/lock", false);
    // Low enough that the text above it stays on the screen: the tab row runs along its top edge.
    popup.lockedTabTooltipPoint = &Node("TooltipPoint", locked, {0, -85}, {10, 10});
}

// A bar of the work popup on `bar`: its track and a fill the slider stretches to the value; taps pass.
platform::Slider& AddWorkProgressBar(RectTransform& bar) {
    // The track is added to the bar itself and the fill to a child, so the fill lies over the
    // track.
    AddImage(bar, "hud/work_progress_back", false);
    auto& slider = bar.gameObject().AddComponent<platform::Slider>();
    // The bar only displays a value; the player can't drag it.
    slider.SetInteractable(false);
    RectTransform& fill = UiFactory::CreateNode("Fill", &bar);
    UiFactory::Stretch(fill);
    AddImage(fill, "hud/work_progress_fill", false);
    slider.SetFillRect(&fill);
    return slider;
}

// Under the work popup's header: this status, the bar towards the next, the next status.
void BuildWorkCareerBar(WorkPopup& popup, RectTransform& body) {
    RectTransform& career = Node("Career", body, {0, 515}, {860, 44});
    // The common root is kept so that labels and bar can be shown or hidden in one step.
    popup.selectedPersonCareerProgressRoot = &career.gameObject();
    popup.selectedPersonCurrentLevelLabel = &AddText(Node("Current", career, {-345, 0}, {170, 44}), 30);
    popup.selectedPersonNextLevelLabel = &AddText(Node("Next", career, {345, 0}, {170, 44}), 30);
    // The bar reaches from -240 to 240, and the labels, 170 wide at -345 and 345, begin at 260 on
    // either side, which leaves a gap of 20. Widening one part means moving the others.
    RectTransform& bar = Node("Progress", career, {0, 0}, {480, 30});
    popup.selectedPersonWorkStatusScoreSlider = &AddWorkProgressBar(bar);
    // Made after the bar's fill, so the number stays readable over it.
    popup.selectedPersonWorkStatusScoreLabel = &AddText(Node("Score", bar, {0, 0}, {480, 30}), 26);
}

}  // namespace

void BuildWorkPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    // Besides returning the popup, this call fills in the frame, so its close button and body can
    // be read only from here on.
    auto& popup =
        ui::BuildPopupFrame<WorkPopup>(manager, "WorkPopup", "work_popup_title", {1000, 1500}, true, frame);
    popup.CloseButton = frame.close;
    popup.personNameLabel = &AddText(Node("Name", *frame.body, {-220, 605}, {440, 56}), 44);
    popup.selectedPersonProfessionLabel =
        &AddText(Node("Profession", *frame.body, {-220, 558}, {440, 36}), 30);
    popup.personLabel = &AddText(Node("Person", *frame.body, {220, 605}, {440, 56}), 44);
    BuildWorkPersonTabs(popup, *frame.body);
    BuildWorkCareerBar(popup, *frame.body);
    RectTransform& quit = Node("QuitJob", *frame.body, {-250, -670}, {380, 100});
    popup.QuitJobButton = &AddButton(quit, "hud/counter_back");
    AddStaticLabel(Node("Label", quit, {0, 0}, {350, 80}), 40, "work_quit_job");
    // Beside the quit button: the job center's offer, while it is not owned.
    RectTransform& offer = Node("JobOffer", *frame.body, {250, -670}, {400, 110});
    popup.premiumJobOfferRoot = &offer.gameObject();
    // Effect and shadow are made before the button, so both lie behind it. All three hang under
    // the offer's root and vanish with it.
    RectTransform& effect = Node("Effect", offer, {0, 0}, {440, 150});
    AddImage(effect, "work/job_offer_effect", false);
    popup.premiumJobOfferEffect = &effect.gameObject();
    popup.premiumJobOfferGraphics.push_back(
        &AddImage(Node("Shadow", offer, {6, -8}, {400, 110}), "work/job_offer_shadow", false));
    RectTransform& offerButton = Node("Take", offer, {0, 0}, {400, 110});
    popup.premiumJobOfferButton = &AddButton(offerButton, "popups/button_green");
    AddImage(Node("Icon", offerButton, {-150, 0}, {80, 80}), "offers/job_center", false);
    AddStaticLabel(Node("Label", offerButton, {40, 0}, {300, 96}), 34, "work_job_offer");
    RectTransform& findWork = Node("FindWork", *frame.body, {0, -200}, {440, 120});
    popup.FindWorkButton = &AddButton(findWork, "popups/button_green");
    AddStaticLabel(Node("Label", findWork, {0, 0}, {400, 100}), 44, "work_find_work");
    // The notice spans -100 to 100 and the first task row 70 to 270, so the two overlap when shown
    // together; the rows, made later, would then lie on top.
    popup.noticeLabel = &AddText(Node("Notice", *frame.body, {0, 0}, {800, 200}), 48);
    // The parts shared by the quiz and the tasks. Slot 0 lies at 390 and each further slot 220
    // lower, so slot 2 is at -50; with rows 200 high that leaves 20 between them. The references
    // it captures hold only while this function runs, so it must not be stored.
    auto row = [&](WorkTaskView& view, const std::string& name, int slot) {
        RectTransform& root = Node(name, *frame.body, {0, 390 - 220 * static_cast<float>(slot)}, {900, 200});
        root.gameObject().AddComponent<Image>().SetSprite("popups/row");
        view.root = &root.gameObject();
        view.titleLabel = &AddText(Node("Title", root, {-160, 45}, {560, 80}), 42);
        view.statusLabel = &AddText(Node("Status", root, {-160, -45}, {560, 80}), 38);
        RectTransform& action = Node("Action", root, {290, 45}, {280, 100});
        view.actionButton = &AddButton(action, "popups/button_green");
        view.actionLabel = &AddText(Node("Label", action, {0, 0}, {260, 90}), 40);
        // Just below the row's upper edge, which is at 100, so a tooltip pointing down ends at the
        // row it speaks of.
        view.tooltipPoint = &Node("TooltipPoint", root, {200, 95}, {10, 10});
        return &root;
    };
    // The quiz takes the top slot and gets the shared parts only. Its skip, video, progress and
    // locked fields are not filled here, so code that treats all rows alike has to allow for that.
    row(popup.quizView, "Quiz", 0);
    for (std::size_t i = 0; i < popup.taskViews.size(); ++i) {
        WorkTaskView& view = popup.taskViews[i];
        // The slot is one more than the index because the quiz holds slot 0: task 0 lies at 170
        // and task 1 at -50.
        RectTransform& root = *row(view, "Task" + std::to_string(i), static_cast<int>(i) + 1);
        RectTransform& skip = Node("Skip", root, {290, -55}, {280, 80});
        view.skipButton = &AddButton(skip, "popups/button_blue");
        AddStaticLabel(Node("Label", skip, {0, 0}, {260, 70}), 36, "work_task_skip");
        // Same place and size as the skip button. If both were active, this one would cover the
        // other, so a row should show one at a time.
        RectTransform& claimRv = Node("ClaimWithVideo", root, {290, -55}, {280, 80});
        view.claimWithRvButton = &AddButton(claimRv, "popups/button_blue");
        view.claimWithRvLabel = &AddText(Node("Label", claimRv, {0, 0}, {260, 70}), 36);
        // Reaches from -420 to 100 and so ends 50 short of the buttons on the right, which begin
        // at 150. Its lower edge at -93 stays inside the row, which ends at -100.
        view.progressSlider = &AddWorkProgressBar(Node("Progress", root, {-160, -82}, {520, 22}));
        // Lies exactly over the action button and, made later, covers it while both are active.
        RectTransform& locked = Node("Locked", root, {290, 45}, {280, 100});
        view.lockedButton = &AddButton(locked, "popups/button_grey");
        AddStaticLabel(Node("Label", locked, {0, 0}, {260, 90}), 40, "work_task_locked");
        // Both kinds of tooltip share one point, so moving it for one moves it for the other.
        view.lockedTooltipPoint = view.tooltipPoint;
    }
    // Hung on the popup's own transform instead of the body and made last, so it lies over the
    // rows. The cast is to a reference and would throw if the transform were of another type.
    popup.TooltipRoot = &ui::BuildToolTip(dynamic_cast<RectTransform&>(popup.transform()));
}

void BuildWorkButton(ui::GameScreen& gameScreen) {
    // Tied to the middle of the screen's left edge, so the button keeps its distance from that
    // edge at other screen widths.
    RectTransform& node =
        AnchoredNode("WorkButton", gameScreen.transform(), {0, 0.5f}, {40, -200}, {200, 200});
    auto& view = node.gameObject().AddComponent<WorkButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/work_button_look_for_job");
    view.background = node.gameObject().GetComponent<platform::Image>();
    RectTransform& title = Node("Title", node, {0, 70}, {200, 60});
    view.titleHolder = &AddImage(title, "hud/work_title", false);
    AddStaticLabel(Node("Label", title, {}, {200, 60}), 36, "work_button");
    // One look per state, with what it shows under the title.
    struct Look {
        WorkButtonState state;
        const char* name;
        const char* sprite;
    };
    // A new state needs an entry here and a case in the switch below; without the case its root
    // would stay empty.
    const Look looks[] = {{WorkButtonState::OnReset, "OnReset", "hud/work_button_on_reset"},
                          {WorkButtonState::ReadyToTake, "ReadyToTake", "hud/work_button_ready_to_take"},
                          {WorkButtonState::InProgress, "InProgress", "hud/work_button_in_progress"},
                          {WorkButtonState::ReadyToClaim, "ReadyToClaim", "hud/work_button_ready_to_claim"},
                          {WorkButtonState::LookForJob, "LookForJob", "hud/work_button_look_for_job"}};
    for (const Look& look : looks) {
        // The roots all share one place under the title, so only one should be active at a time.
        RectTransform& root = Node(look.name, node, {0, -20}, {200, 120});
        view.states.push_back({look.state, &root.gameObject(), look.sprite, platform::Color::White(),
                               platform::Color::White()});
        switch (look.state) {
            case WorkButtonState::OnReset:
                view.onResetTimeLabel = &AddText(Node("Time", root, {}, {200, 60}), 34);
                break;
            case WorkButtonState::ReadyToTake:
                view.readyToTakeLabel = &AddText(Node("Income", root, {}, {200, 60}), 34);
                break;
            // The braces give the bar's reference a scope of its own; without them the jump to the
            // later cases would pass over its initialization, which C++ rejects.
            case WorkButtonState::InProgress: {
                view.inProgressTimeLabel = &AddText(Node("Time", root, {0, 15}, {200, 50}), 34);
                RectTransform& bar = Node("Progress", root, {0, -35}, {170, 20});
                AddImage(bar, "hud/work_progress_back", false);
                // Handed over as a plain image at the bar's full width, with no slider as in the
                // popup's bars.
                view.inProgressFill =
                    &AddImage(Node("Fill", bar, {}, {170, 20}), "hud/work_progress_fill", false);
                break;
            }
            case WorkButtonState::ReadyToClaim:
                view.readyToClaimLabel = &AddText(Node("Claim", root, {}, {200, 60}), 34);
                break;
            case WorkButtonState::LookForJob:
                AddStaticLabel(Node("Label", root, {}, {200, 60}), 30, "work_button_look_for_job");
                break;
        }
    }
    // The locked look lies over the state's place under the title, hiding what the state shows.
    RectTransform& locked = Node("Locked", node, {0, -20}, {200, 120});
    AddImage(locked, "hud/work_locked", false);
    AddStaticLabel(Node("Label", locked, {}, {200, 60}), 30, "work_button_locked");
    view.lockedRoot = &locked.gameObject();
    view.lockedFeatureView = &ui::LockedFeatureView::AddTo(
        node, core::TrophyRoadUnlockFeatureType::WorkCareer, 0, ui::UIToolTipView::DirectionType::Left);
    // Tied to the upper right corner and moved 25 outwards both ways, so it sits across the
    // corner. Made after the locked look, it isn't covered by it.
    RectTransform& badge = AnchoredNode("Badge", node, {1, 1}, {25, 25}, {64, 64});
    AddImage(badge, "hud/badge", false);
    view.badgeRoot = &badge.gameObject();
    view.badgeLabel = &AddText(Node("Count", badge, {}, {64, 64}), 36);
    // Comes after the loop, so that the list of states and the labels are complete before one is
    // chosen. The choice matches the sprite the button was made with.
    view.UpdateState(WorkButtonState::LookForJob);
    view.SetNotificationActivity(0);
    // The screen gets a bare pointer; the view itself belongs to the node under the screen's
    // transform.
    gameScreen.views.push_back(&view);
}

}  // namespace hw::work
