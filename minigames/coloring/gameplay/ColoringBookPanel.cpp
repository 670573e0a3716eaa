/*
 * Turns two-finger touches into scale and position changes of the panel. PanelInteraction polls
 * the touches each frame and raises start, change and stop events, which ColoringBookPanel
 * subscribes to in Awake and applies to its own rect. Fit runs on the view's OnDataSet and sets
 * the limits that Zoom clamps to. While a pinch that began on the panel lasts, the scroll view and
 * the painting's input are off; ZoomStopped turns them back on.
 */
#include "minigames/coloring/gameplay/ColoringBookPanel.h"

#include <algorithm>

#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace hw::minigames::coloring {

using platform::Input;
using platform::TouchPhase;
using platform::Vector2;

// --- pinch ----------------------------------------------------------------------------------------------

void PanelInteraction::StopZooming() {
    // Update calls this on every frame without exactly two touches, so the guard keeps the stop
    // event to one per pinch.
    if (!isZooming_) return;
    isZooming_ = false;
    OnZoomStopped.Invoke();
}

void PanelInteraction::CancelPrimary() {
    StopZooming();
    if (secondaryCanceled_) {
        OnZoomStopped.Invoke();
        secondaryCanceled_ = false;
    }
}

void PanelInteraction::Update() {
    if (Input::touchCount() != 2) {
        StopZooming();
        return;
    }
    platform::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        secondaryCanceled_ = false;
        initialPrimaryPos_ = a.position;
        initialSecondaryPos_ = b.position;
        OnZoomStarted.Invoke((a.position + b.position) * 0.5f);
        isZooming_ = true;
    }
    if ((a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) && isZooming_) {
        float change = Vector2::Distance(a.position, b.position) -
                       Vector2::Distance(initialPrimaryPos_, initialSecondaryPos_);
        Vector2 mid = (a.position + b.position) * 0.5f,
                was = (initialPrimaryPos_ + initialSecondaryPos_) * 0.5f;
        OnZoom.Invoke(change, mid - was);
        // The baseline moves along with the fingers, so each OnZoom carries only the change since
        // the last one: distances of 200, 220 and 250 give 20, then 30.
        initialPrimaryPos_ = a.position;
        initialSecondaryPos_ = b.position;
    }
    bool ended = a.phase == TouchPhase::Ended || b.phase == TouchPhase::Ended;
    if (ended && !secondaryCanceled_ && isZooming_) {
        isZooming_ = false;
        OnZoomStopped.Invoke();
    }
}

// --- panel ----------------------------------------------------------------------------------------------

void ColoringBookPanel::Awake() {
    // The mean of the screen's sides, 1500 for 1080 x 1920, makes a pinch independent of
    // resolution.
    screenPercent_ = static_cast<float>(platform::Screen::width() + platform::Screen::height()) / 2.0f;
    panelRect_ = dynamic_cast<platform::RectTransform*>(&transform());
    parentRect_ = panelRect_ ? panelRect_->parentRect() : nullptr;
    scrollRect_ = gameObject().GetComponentInParent<platform::ScrollRect>(true);
    scrollRectRect_ =
        scrollRect_ ? dynamic_cast<platform::RectTransform*>(&scrollRect_->transform()) : nullptr;
    panelInteraction_ = GetComponent<PanelInteraction>();
    if (panelInteraction_) {
        panelInteraction_->OnZoomStarted.Add([this](Vector2 p) { ZoomStarted(p); });
        panelInteraction_->OnZoom.Add([this](float d, Vector2 p) { Zoom(d, p); });
        panelInteraction_->OnZoomStopped.Add([this] { ZoomStopped(); });
    }
    if (!coloringBookView) {
        SetEnabled(false);
        platform::Log::Warning("Coloring book reference not set.");
        return;
    }
    if (panelInteraction_) panelInteraction_->SetState(true);
    dataSet_ = coloringBookView->OnDataSet.Add([this] { Fit(); });
}

void ColoringBookPanel::OnDestroy() {
    // The listener captures this panel, so it has to be removed before the panel goes.
    if (coloringBookView && !coloringBookView->IsBeingDestroyed())
        coloringBookView->OnDataSet.Remove(dataSet_);
}

void ColoringBookPanel::SetScrollRectState(bool enabled) {
    if (!scrollRect_) return;
    if (!enabled) scrollRect_->StopMovement();
    scrollRect_->SetEnabled(enabled);
}

void ColoringBookPanel::ZoomStarted(Vector2 position) {
    // A pinch whose midpoint is off the panel leaves zoomStarted_ false, so Zoom and ZoomStopped
    // ignore the rest of it.
    if (!panelRect_ || !panelRect_->ContainsScreenPoint(position)) return;
    zoomPoint_ = panelRect_->ScreenPointToLocalPoint(position);
    zoomStarted_ = true;
    SetScrollRectState(false);
    if (coloringBookView) coloringBookView->SetInputHandlerState(false);
}

void ColoringBookPanel::Zoom(float zoomDelta, Vector2 positionDelta) {
    if (!zoomStarted_ || !panelRect_) return;
    float s0 = panelRect_->localScale().x;
    // With screenPercent_ 1500 and zoomSpeed 0.1, spreading the fingers by 150 adds 0.01 to the
    // scale.
    float s1 = std::clamp(s0 + zoomDelta / screenPercent_ * zoomSpeed, minZoom_, maxZoom_);
    panelRect_->SetLocalScale({s1, s1, 1});
    // Scaling pushes the pinched point away from the pivot by zoomPoint_ * (s1 - s0), and
    // subtracting that keeps it under the fingers: a point at 100 scaled from 1 to 1.5 moves the
    // panel by -50. The clamped scale is used, so at a limit only the pan remains.
    panelRect_->SetAnchoredPosition(panelRect_->anchoredPosition() + positionDelta - zoomPoint_ * (s1 - s0));
}

void ColoringBookPanel::ZoomStopped() {
    if (!zoomStarted_) return;
    zoomStarted_ = false;
    SetScrollRectState(true);
    if (coloringBookView) coloringBookView->EnableCorrectInputHandler();
}

void ColoringBookPanel::Fit() {
    if (!panelRect_ || !parentRect_ || !scrollRectRect_ || !coloringBookView) return;
    Vector2 size = coloringBookView->Size();
    Vector2 padded{size.x * (1 + padding.x), size.y * (1 + padding.y)};
    // A book without a picture has size 0, which would divide by zero below.
    if (padded.x <= 0 || padded.y <= 0) return;
    platform::Rect view = scrollRectRect_->rect(), parent = parentRect_->rect();
    // The tighter side sets the smallest zoom, and the other side is stretched to fill the parent.
    // A padded 1100 x 1100 in a 550 x 800 view gives zoom 0.5 and, with a parent 800 high, a panel
    // height of 1600.
    if (padded.x / padded.y > view.width / view.height) {
        minZoom_ = view.width / padded.x;
        panelRect_->SetSizeDelta({padded.x, parent.height / minZoom_});
    } else {
        minZoom_ = view.height / padded.y;
        panelRect_->SetSizeDelta({parent.width / minZoom_, padded.y});
    }
    panelRect_->SetAnchoredPosition({0, 0});
    maxZoom_ = minZoom_ * maxZoomMultiplier;
    panelRect_->SetLocalScale({minZoom_, minZoom_, 1});
}

}  // namespace hw::minigames::coloring
