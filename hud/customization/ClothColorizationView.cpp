/*
 * Fills the colour panel with pooled swatches and keeps three things in step: the colour on the
 * piece, the check mark and the scroll position. Initialize rebuilds the column and applies the
 * starting colour. After that a tap goes through Pick, which applies and glides to the swatch,
 * while a scroll goes through ScrollValueChanged, which applies and marks without a glide. Both
 * end in Apply, which recolours the piece and raises the event.
 */
#include "hud/customization/ClothColorizationView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/feedback/UIButtonManager.h"
#include "hud/customization/ColorView.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "hud/customization/SwatchScroll.h"
#include "people/clothes/BasePersonCloth.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace hw::hud {

void ClothColorizationView::Awake() {
    // The listeners hold the panel weakly, because the buttons, the scroll view and the preview
    // may outlive it.
    platform::WeakRef<ClothColorizationView> self(this);
    auto close = [self] {
        if (ClothColorizationView* panel = self.Get()) panel->CloseButton_OnClick();
    };
    for (platform::Button* button : {closeButton, randomSetClothButton})
        if (button) button->onClick().AddListener(close);
    if (colorsScrollRect)
        colorsScrollRect->onValueChanged().AddListener([self](platform::Vector2 position) {
            if (ClothColorizationView* panel = self.Get()) panel->ScrollValueChanged(position);
        });
    if (personPreviewView) {
        // Kept weakly beside the listener's id, so OnDestroy can unsubscribe from this very
        // preview, or skip that if the preview has gone first.
        rotateSource_ = personPreviewView;
        startRotateListener_ = personPreviewView->onStartRotate().Add(close);
    }
}

void ClothColorizationView::OnDestroy() {
    platform::TweenManager::KillAll(this);
    platform::TweenManager::KillAll(&glideTag_);
    if (PersonCustomizePreviewView* preview = rotateSource_.Get())
        preview->onStartRotate().Remove(startRotateListener_);
}

void ClothColorizationView::CloseButton_OnClick() {
    // Turning the preview or dressing a random outfit calls this whether or not the panel is open.
    if (!gameObject().activeSelf()) return;
    Hide();
}

float ClothColorizationView::ViewportHeight() const {
    platform::RectTransform* viewport = colorsScrollRect ? colorsScrollRect->viewport() : nullptr;
    return viewport ? viewport->rect().height : 0.0f;
}

ColorView* ClothColorizationView::GetOrCreateColorButton() {
    if (poolButtons_.empty()) {
        if (!createColorButton || !buttonsRoot) return nullptr;
        return &createColorButton(*buttonsRoot);
    }
    ColorView* button = poolButtons_.back();
    poolButtons_.pop_back();
    button->gameObject().SetActive(true);
    button->transform().SetAsLastSibling();
    return button;
}

void ClothColorizationView::Initialize(people::BasePersonCloth* cloth,
                                       const std::vector<people::SlotColorization>& options, int personId,
                                       const people::PeopleCurrentClothContainer* worn) {
    cloth_ = cloth;
    options_ = options;
    // Drops a mark still pending from the previous piece, whose button is about to go back to the
    // pool.
    platform::TweenManager::KillAll(this);
    marked_ = nullptr;
    for (ColorView* button : buttons_) {
        // Without this a reused button would also run the pick of its former index.
        if (button->Button) button->Button->onClick().RemoveAllListeners();
        button->gameObject().SetActive(false);
        poolButtons_.push_back(button);
    }
    buttons_.clear();
    verticalViewportCenter_ = ViewportHeight() / 2;
    // The first and the last button can come to the middle.
    const float padding = std::max(0.0f, verticalViewportCenter_ - buttonSpacing / 2);
    platform::WeakRef<ClothColorizationView> self(this);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        ColorView* button = GetOrCreateColorButton();
        if (!button) break;
        button->gameObject().SetName("Color" + std::to_string(i));
        if (auto* rect = dynamic_cast<platform::RectTransform*>(&button->transform())) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            // With a viewport of 600 and a spacing of 130 the padding is 300 - 65 = 235, so the
            // first button lies at -300, the viewport's middle, and the second at -430.
            rect->SetAnchoredPosition(
                {0, -(padding + buttonSpacing / 2 + buttonSpacing * static_cast<float>(i))});
        }
        if (button->Image) {
            platform::Color colour = options_[i].iconColor;
            colour.a = 1;
            button->Image->SetColor(colour);
        }
        button->SetActiveView(false, true);
        const int index = static_cast<int>(i);
        if (button->Button)
            button->Button->onClick().AddListener([self, index] {
                if (ClothColorizationView* panel = self.Get()) panel->Pick(index);
            });
        buttons_.push_back(button);
    }
    if (buttonsRoot) {
        // In the same example five buttons give 470 + 650 = 1120, which leaves 520 to scroll: four
        // spacings, just enough to bring the last button to the middle.
        buttonsRoot->SetSizeDelta(
            {buttonsRoot->sizeDelta().x, 2 * padding + buttonSpacing * static_cast<float>(buttons_.size())});
        buttonsRoot->SetAnchoredPosition({buttonsRoot->anchoredPosition().x, 0});
    }
    if (colorsScrollRect) lastVerticalScrollPosition_ = colorsScrollRect->verticalNormalizedPosition();
    if (!cloth || buttons_.empty()) return;
    // -1 means no saved colour. An index beyond the buttons, as when the options have become
    // fewer, falls back to the first.
    int start = worn ? worn->TryGetClothColorIndex(personId, cloth->gameObject().name()) : -1;
    if (start == -1) start = cloth->ColorizeIndex;
    if (start < 0 || start >= static_cast<int>(buttons_.size())) start = 0;
    Apply(start);
    // Marked once the panel has been laid out, two frames on.
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    const float delay = 2 * (loop ? loop->UnscaledDeltaTime() : 0.0f);
    ColorView* startButton = buttons_[static_cast<std::size_t>(start)];
    // The panel is the call's target, so a new Initialize or OnDestroy can cancel it before it
    // marks a button of an old set. At 60 frames a second the delay is about 0.033 s.
    platform::TweenManager::DelayedCall(
        delay,
        [self, startButton] {
            if (ClothColorizationView* panel = self.Get()) panel->SetupCheckMark(startButton);
        },
        true)
        ->SetTarget(this);
}

void ClothColorizationView::Pick(int index) {
    // Checked against the buttons, not the options: Initialize stops early when no button can be
    // made, so there may be fewer buttons.
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return;
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnClick();
    Apply(index);
    SetupCheckMark(buttons_[static_cast<std::size_t>(index)]);
}

void ClothColorizationView::Apply(int index) {
    people::BasePersonCloth* cloth = cloth_.Get();
    if (!cloth || index < 0 || index >= static_cast<int>(options_.size())) return;
    cloth->Colorize(options_[static_cast<std::size_t>(index)], index);
    // Set before the event is raised, so a listener that reads SelectedIndex gets the new colour.
    selected_ = index;
    onSelectColor_.Invoke();
}

namespace {
float AnchoredY(const ColorView& button) {
    auto* rect = dynamic_cast<const platform::RectTransform*>(&button.transform());
    return rect ? rect->anchoredPosition().y : 0.0f;
}
}  // namespace

// Moves the check mark to the given swatch and glides the content towards it. The old swatch's
// position is read before marked_ changes, since the glide target is worked out from both
// positions; with no earlier mark it counts as 0. A null swatch just clears the mark.
void ClothColorizationView::SetupCheckMark(ColorView* colorView) {
    float rememberedY = 0;
    if (marked_) {
        marked_->SetActiveView(false, false);
        rememberedY = AnchoredY(*marked_);
    }
    marked_ = colorView;
    platform::TweenManager::KillAll(&glideTag_);
    if (!marked_) return;
    if (buttonsRoot && colorsScrollRect) {
        // Scroll events raised by the glide itself would otherwise pick the swatches it passes;
        // the callback handed to Glide lets them through again.
        ignoreScrollCallback_ = true;
        platform::WeakRef<ClothColorizationView> self(this);
        SwatchScroll::Glide(
            *buttonsRoot, 1,
            SwatchScroll::ColourGlideTarget(rememberedY, AnchoredY(*marked_), ViewportHeight()), &glideTag_,
            nullptr, [self] {
                if (ClothColorizationView* panel = self.Get()) panel->ignoreScrollCallback_ = false;
            });
    }
    marked_->SetActiveView(true, false);
}

void ClothColorizationView::ScrollValueChanged(platform::Vector2 position) {
    // The change is measured from the last accepted position, not the last event, so a slow drag
    // of tiny steps still adds up and gets through.
    if (ignoreScrollCallback_ ||
        std::fabs(position.y - lastVerticalScrollPosition_) < SwatchScroll::kMinScrollChange)
        return;
    lastVerticalScrollPosition_ = position.y;
    std::vector<float> anchoredY;
    anchoredY.reserve(buttons_.size());
    for (const ColorView* button : buttons_) anchoredY.push_back(AnchoredY(*button));
    const int middle = SwatchScroll::MiddleColourSwatch(
        anchoredY, buttonsRoot ? buttonsRoot->anchoredPosition().y : 0.0f, verticalViewportCenter_);
    if (middle < 0) return;
    ColorView* button = buttons_[static_cast<std::size_t>(middle)];
    // Stays quiet while the same swatch is in the middle, so the piece is recoloured and the event
    // raised only when the middle swatch changes.
    if (button == marked_) return;
    if (marked_) marked_->SetActiveView(false, false);
    // Marked directly rather than through SetupCheckMark, whose glide would move the content while
    // the player is scrolling it.
    marked_ = button;
    marked_->SetActiveView(true, false);
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnSelect();
    Apply(middle);
}

}  // namespace hw::hud
