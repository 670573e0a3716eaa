/*
 * Shows a text panel beside a point, keeps it there and hides it after a set time. The localized
 * ShowToolTip binds the text and calls the string one, which hides the old tooltip, starts
 * following the point, places the arrow and queues the timed hide. Tweens that belong to the view
 * use it as their target, so KillAll(this) cancels the pending hide. Hide and OnDestroy both end
 * in ReleaseBindings, which drops the follow subscription and the text binding.
 */
#include "ui/views/UIToolTipView.h"

#include "core/localization/TextLabelExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::ui {

using platform::Color;
using platform::Image;
using platform::TweenManager;
using platform::Vector2;

namespace {
constexpr float kArrowFadeDuration = 0.3f;

void SetArrowX(Image& arrow, float x) {
    if (platform::RectTransform* rect = arrow.rectTransform()) {
        Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({x, at.y});
    }
}
}  // namespace

// Turns the first space at or after lineLength characters from the line's start into a line break,
// so words stay whole and lines may run over. With 5, "one two three four" becomes "one two",
// "three" and "four". A negative length leaves the text alone, and 0 breaks at every space. Line
// breaks already in the text do not restart the count.
std::string UIToolTipView::WrapText(std::string text, int lineLength) {
    if (lineLength < 0) return text;
    const auto length = static_cast<std::size_t>(lineLength);
    std::size_t start = 0;
    while (start + length < text.size()) {
        const std::size_t blank = text.find(' ', start + length);
        if (blank == std::string::npos) break;
        text[blank] = '\n';
        start = blank + 1;
    }
    return text;
}

// The three Up directions share one arrow image, and Down with its diagonals shares another;
// PlaceArrow shifts the shared image sideways.
Image* UIToolTipView::ArrowFor(DirectionType directionType) const {
    switch (directionType) {
        case DirectionType::Up:
        case DirectionType::UpLeft:
        case DirectionType::UpRight:
            return arrowDirectionUpImage;
        case DirectionType::Left:
            return arrowDirectionLeftImage;
        case DirectionType::Right:
            return arrowDirectionRightImage;
        default:
            return arrowDirectionDownImage;
    }
}

void UIToolTipView::ShowToolTip(const std::string& text, platform::Transform* followPoint, bool isScenePos,
                                DirectionType directionType, platform::Transform* parentTransform,
                                float showDuration, bool hideArrow) {
    (void)parentTransform;  // the tooltip stays under the game screen
    TweenManager::KillAll(this);
    // Must come before StartRefreshPosition: the hide's callback releases the follow point and its
    // subscription, and would drop the new ones if it ran later.
    Hide(true);
    // Over every widget of the screen, those added after the tooltip was built included.
    transform().SetAsLastSibling();
    transform().SetLocalScale({1, 1, 1});
    // Puts the panel in place at once instead of waiting for the first late update. A scene
    // position needs the follower's projection, so it is left to RefreshPosition.
    if (!isScenePos && followPoint) transform().SetPosition(followPoint->position());
    StartRefreshPosition(followPoint, isScenePos);
    if (textTooltip) textTooltip->SetText(WrapText(text, lineLength));
    PlaceArrow(directionType, hideArrow);
    BaseView::Show(false);

    Image* arrow = hideArrow ? nullptr : ArrowFor(directionType);
    platform::WeakRef<UIToolTipView> self(this);
    platform::WeakRef<Image> fading(arrow);
    auto sequence = TweenManager::CreateSequence();
    sequence->SetTarget(this);
    sequence->AppendInterval(showDuration);
    sequence->AppendCallback([self, fading, hideArrow] {
        UIToolTipView* view = self.Get();
        if (!view) return;
        if (Image* faded = fading.Get(); faded && !hideArrow) {
            auto fade = TweenManager::To<float>([fading] { return fading.Get() ? fading->color().a : 0.0f; },
                                                [fading](float a) {
                                                    if (Image* image = fading.Get())
                                                        image->SetColor(image->color().WithAlpha(a));
                                                },
                                                0.0f, kArrowFadeDuration);
            // The fade belongs to the arrow, not to the view, because the Hide below kills
            // everything that runs on the view. PlaceArrow kills a leftover fade by the same
            // target.
            fade->SetTarget(faded);
        }
        // The event is raised from this timed hide only; calling Hide directly does not invoke it.
        view->Hide(false, [self] {
            if (UIToolTipView* hidden = self.Get()) hidden->onHideAfterShow_.Invoke();
        });
    });
}

void UIToolTipView::ShowToolTip(const platform::LocalizedString& text, platform::Transform* followPoint,
                                bool isScenePos, DirectionType directionType,
                                platform::Transform* parentTransform, float showDuration, bool hideArrow) {
    // An empty text leaves a tooltip that is already showing as it is.
    if (text.IsEmpty()) return;
    if (localizationDisposable_) localizationDisposable_->Dispose();
    localizationDisposable_.reset();
    platform::WeakRef<UIToolTipView> self(this);
    platform::WeakRef<platform::Transform> point(followPoint);
    // Tells a tooltip that never had a point from one whose point has been destroyed, since the
    // weak reference gives null for both. The first is still shown; the second ignores further
    // text.
    const bool hadPoint = followPoint != nullptr;
    // Held in a local until BindTo returns: the first show happens inside it, and the Hide in that
    // show releases whatever binding the member holds, so storing it earlier would risk losing it.
    auto binding = core::TextLabelExtensions::BindTo(text, [=](const std::string& localized) {
        UIToolTipView* view = self.Get();
        if (!view || (hadPoint && !point.Get())) return;
        view->ShowToolTip(localized, point.Get(), isScenePos, directionType, parentTransform, showDuration,
                          hideArrow);
    });
    // The first text was shown while binding; a language change shows the new one once.
    localizationDisposable_ = std::move(binding);
}

void UIToolTipView::Hide(bool immediately, Callback callback) {
    // Cancels the queued timed hide, so hiding early does not trigger a second hide later.
    TweenManager::KillAll(this);
    platform::WeakRef<UIToolTipView> self(this);
    // Bindings are released before the caller's callback, so a callback that shows a new tooltip
    // keeps its new bindings. The callback runs even if the view is gone by then.
    BaseView::Hide(immediately, [self, callback = std::move(callback)] {
        if (UIToolTipView* view = self.Get()) view->ReleaseBindings();
        if (callback) callback();
    });
}

void UIToolTipView::OnDestroy() {
    // Stops the queued hide and drops the subscriptions, so neither outlives the view.
    TweenManager::KillAll(this);
    ReleaseBindings();
}

void UIToolTipView::ReleaseBindings() {
    refreshPosDisposable_.Dispose();
    followPoint_.Reset();
    if (localizationDisposable_) localizationDisposable_->Dispose();
    localizationDisposable_.reset();
}

void UIToolTipView::StartRefreshPosition(platform::Transform* followPoint, bool worldProjection) {
    // Only one subscription exists at a time; without a point the old one still ends and the panel
    // stays where it is.
    refreshPosDisposable_.Dispose();
    followPoint_ = followPoint;
    if (!followPoint) return;
    platform::WeakRef<UIToolTipView> self(this);
    // A late update comes after the frame's ordinary updates, so the panel reads the position the
    // point has reached in this frame.
    refreshPosDisposable_ =
        platform::Observables::EveryLateUpdate().Subscribe([self, worldProjection](std::int64_t) {
            if (UIToolTipView* view = self.Get()) view->RefreshPosition(worldProjection);
        });
}

void UIToolTipView::RefreshPosition(bool worldProjection) {
    platform::Transform* point = followPoint_.Get();
    if (!point) return;  // a destroyed point: stay where it was
    if (!worldProjection) {
        transform().SetPosition(point->position());
        return;
    }
    // Without a follower instance or a rectangle the panel is not moved.
    if (WorldToUIFollower* follower = WorldToUIFollower::Instance(); follower && RectTransform)
        follower->RefreshViewPosition(*RectTransform, point->position());
}

// Resets all four arrows, then picks the pivot that lies on the point. Up takes the top edge, so
// the panel hangs below the point; Down takes the bottom edge, so it stands above; Left and Right
// put it to the right and left of the point.
void UIToolTipView::PlaceArrow(DirectionType directionType, bool hideArrow) {
    for (Image* arrow :
         {arrowDirectionDownImage, arrowDirectionUpImage, arrowDirectionLeftImage, arrowDirectionRightImage})
        if (arrow) {
            TweenManager::KillAll(arrow);  // a fade left from the tooltip before
            arrow->gameObject().SetActive(false);
        }
    const float width = RectTransform ? RectTransform->rect().width : 0.0f;
    Image* arrow = ArrowFor(directionType);
    Vector2 pivot{0.5f, 0.0f};
    switch (directionType) {
        case DirectionType::Up:
            pivot = {0.5f, 1.0f};
            // The diagonals move this same image, so the plain direction has to bring it back to
            // the middle.
            if (arrow) SetArrowX(*arrow, 0);
            break;
        // Left and Right leave the arrow's x alone, since no direction ever changes it for those
        // images.
        case DirectionType::Left:
            pivot = {0.0f, 0.5f};
            break;
        case DirectionType::Right:
            pivot = {1.0f, 0.5f};
            break;
        case DirectionType::DownLeft:
            pivot = {0.25f, 0.0f};
            // With a width of 460 the arrow goes about 102 left of its anchor, close to the pivot,
            // which lies 115 left of the panel's centre.
            if (arrow) SetArrowX(*arrow, width / -4.5f);
            break;
        case DirectionType::DownRight:
            pivot = {0.75f, 0.0f};
            if (arrow) SetArrowX(*arrow, width / 4.5f);
            break;
        case DirectionType::UpLeft:
            pivot = {0.5f, 1.0f};
            if (arrow) SetArrowX(*arrow, width * -0.5f);
            break;
        case DirectionType::UpRight:
            pivot = {0.5f, 1.0f};
            if (arrow) SetArrowX(*arrow, width * 0.5f);
            break;
        default:  // Down, and any other value
            if (arrow) SetArrowX(*arrow, 0);
            break;
    }
    // Set even when the arrow is hidden, as the pivot decides on which side of the point the panel
    // lies.
    if (RectTransform) RectTransform->SetPivot(pivot);
    if (!arrow) return;
    // Restores full alpha, which the fade at the end of an earlier tooltip may have left at 0.
    arrow->SetColor(Color::White());
    arrow->gameObject().SetActive(!hideArrow);
}

}  // namespace hw::ui
