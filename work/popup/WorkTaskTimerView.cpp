/*
 * Builds the timer's nodes in code and keeps their look in step with a running task. Create wires
 * the fields; Initialize then records the text's rest colour and sets the icon. The mode flag
 * links the rest: it picks the button RefreshTimer brings back and decides whether news about
 * videos is taken at all. The bounce keeps its sequence in a field, so that a new bounce or the
 * end of the view can stop it.
 */
#include "work/popup/WorkTaskTimerView.h"

#include <cstdio>

#include "core/feedback/ScaleBlinkFeedback.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/UiBuilders.h"

namespace hw::work {

namespace {

constexpr platform::Vector2 kSize{260, 110};

// A null object is passed over, and SetActive is called only on a real change, so repeated
// refreshes cost no more than a comparison.
void SetShown(platform::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void SetShown(platform::Button* button, bool shown) {
    if (button) SetShown(&button->gameObject(), shown);
}

}  // namespace

void WorkTaskTimerView::Initialize(const std::string& icon) {
    // Call this while no bounce runs: a colour read in mid-blink would become the colour each
    // later bounce returns to.
    if (graphicsToBlink) originalColor_ = graphicsToBlink->color();
    if (iconAction == nullptr) return;
    iconAction->SetSprite(icon);
    platform::Color color = iconAction->color();
    color.a = icon.empty() ? 0.0f : 1.0f;
    iconAction->SetColor(color);
}

void WorkTaskTimerView::RefreshTimer(double remainDuration) {
    // The fraction is dropped, so 59.9 reads "00:59", and a negative time counts as 0.
    const int seconds = remainDuration > 0 ? static_cast<int>(remainDuration) : 0;
    // The text is rebuilt only when the whole second changes. The field starts at -1, which the
    // clamped value can't equal, so even a first 0 is written.
    if (timerLabel && seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        timerLabel->SetText(MinutesSeconds(seconds));
    }
    SetShown(isHcMode_ ? hcButton : RvButton, true);
}

void WorkTaskTimerView::SetSkipButtonMode(bool isHc) {
    isHcMode_ = isHc;
    SetShown(hcButton, isHc);
    SetShown(RvButton, !isHc);
    // SetRvAvailable returns early in this mode, so its two looks have to be switched off here.
    if (isHc) {
        SetShown(normalState, false);
        SetShown(noRvState, false);
    }
}

void WorkTaskTimerView::SetRvAvailable(bool showRvOption, bool isRvAvailable, bool isRvSkipAvailable) {
    if (isHcMode_) return;
    RefreshRvButton(isRvSkipAvailable);
    // A ticket counts as much as a video. With showRvOption false both looks go off, whatever is
    // at hand.
    const bool any = isRvAvailable || isRvSkipAvailable;
    SetShown(normalState, showRvOption && any);
    SetShown(noRvState, showRvOption && !any);
}

std::string WorkTaskTimerView::MinutesSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    // The largest int gives "596523:14:07", which fits. 3725 seconds read "01:02:05" and 125 read
    // "02:05".
    char text[24];
    // A task of an hour or more would otherwise read as one of a few minutes: its hours lead.
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void WorkTaskTimerView::RefreshRvButton(bool isRvSkipAvailable) {
    if (rvImage) rvImage->SetSprite(isRvSkipAvailable ? adsSkipTicketSprite : rvSprite);
}

platform::RectTransform* WorkTaskTimerView::RectTransform() const {
    return gameObject().GetComponent<platform::RectTransform>();
}

void WorkTaskTimerView::GiveScaleFeedBack() {
    // The old sequence ends first, so that two never drive the same scale and colour.
    StopFeedback();
    if (transformToScale == nullptr) return;
    feedbackSequence_ = core::ScaleBlinkFeedback::Play(*transformToScale, graphicsToBlink,
                                                       platform::Vector3::One(), originalColor_, blinkColor);
    feedbackSequence_->SetTarget(this);
}

void WorkTaskTimerView::StopFeedback() {
    if (feedbackSequence_) feedbackSequence_->Kill();
    feedbackSequence_.reset();
}

void WorkTaskTimerView::OnDestroy() {
    StopFeedback();
}

WorkTaskTimerView& WorkTaskTimerView::Create(platform::RectTransform& root, const std::string& name) {
    using ui::UiBuilders::AddButton;
    using ui::UiBuilders::AddImage;
    using ui::UiBuilders::AddText;
    using ui::UiBuilders::Node;
    platform::RectTransform& node = Node(name, root, {}, kSize);
    auto& view = node.gameObject().AddComponent<WorkTaskTimerView>();
    // The bounce scales the body: the node itself is scaled by its distance from the camera every frame.
    platform::RectTransform& body = Node("Body", node, {}, kSize);
    AddImage(body, "world/work_timer", false);
    view.transformToScale = &body;
    view.iconAction = &AddImage(Node("Icon", body, {-95, 0}, {56, 56}), "", false);
    view.timerLabel = &AddText(Node("Timer", body, {0, 0}, {120, 70}), 34);
    view.graphicsToBlink = view.timerLabel;
    platform::RectTransform& hc = Node("HcButton", body, {85, 0}, {80, 80});
    view.hcButton = &AddButton(hc, "world/work_skip_hc");
    AddText(Node("Label", hc, {}, {80, 80}), 30).SetText(">>");
    platform::RectTransform& rv = Node("RvButton", body, {85, 0}, {80, 80});
    view.RvButton = &AddButton(rv, view.rvSprite);
    view.rvImage = rv.gameObject().GetComponent<platform::Image>();
    view.normalState = &Node("Normal", rv, {}, {80, 80}).gameObject();
    platform::RectTransform& noRv = Node("NoVideo", rv, {}, {80, 80});
    AddImage(noRv, "world/work_skip_no_rv", false);
    view.noRvState = &noRv.gameObject();
    return view;
}

}  // namespace hw::work
