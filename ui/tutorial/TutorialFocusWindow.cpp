/*
 * Dims the screen around a rectangular hole and finishes a tutorial step on a click. Four dimmer
 * images surround the hole and stop taps, while the hole lets them through to the UI below.
 * Activate ends the step either through the given button or through the window's own clear tap
 * area; both lead to Finish, which closes the window and then runs the callback. Each new mode
 * starts with Disable, so listeners from an earlier step do not linger.
 */
#include "ui/tutorial/TutorialFocusWindow.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace hw::ui {

namespace {

// Above the popups (10) and the event cards, below nothing the player can reach.
constexpr int kSortingOrder = 40;
const platform::Color kDimColor{0, 0, 0, 0.7f};

// Places a rectangle by its corner and size in the overlay's space (origin bottom-left).
void Place(platform::RectTransform& rect, platform::Rect where) {
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({where.x, where.y});
    // A hole reaching past the screen edge would give negative sizes: with a right edge at 1050 on
    // a 1000 wide screen, the right piece is -50 wide and becomes 0.
    rect.SetSizeDelta({std::max(0.0f, where.width), std::max(0.0f, where.height)});
}

}  // namespace

TutorialFocusWindow& TutorialFocusWindow::Create(platform::Transform& parent) {
    platform::Canvas& canvas = platform::UiFactory::CreateCanvas("TutorialFocusWindow", kSortingOrder);
    canvas.transform().SetParent(&parent, false);
    platform::GameObject& obj = canvas.gameObject();
    auto& window = obj.AddComponent<TutorialFocusWindow>();
    window.root = canvas.rectTransform();
    // The order must match the pieces array in Show, which is paired with the dimmers by index.
    const char* names[] = {"Below", "Above", "Left", "Right"};
    for (std::size_t i = 0; i < window.dimmers.size(); ++i) {
        platform::RectTransform& node = platform::UiFactory::CreateNode(names[i], window.root);
        platform::Image& image = node.gameObject().AddComponent<platform::Image>();
        image.SetColor(kDimColor);  // a raycast target: taps stop here
        window.dimmers[i] = &image;
    }
    platform::RectTransform& tap = platform::UiFactory::CreateNode("Tap", window.root);
    // Clear, but it takes taps.
    tap.gameObject().AddComponent<platform::Image>().SetColor({0, 0, 0, 0});
    window.tapButton = &tap.gameObject().AddComponent<platform::Button>();
    // Only Activate without a click button turns this on; left on, it would cover the hole and
    // take its taps.
    tap.gameObject().SetActive(false);
    obj.SetActive(false);
    return window;
}

void TutorialFocusWindow::Awake() {
    if (instance_ == nullptr) instance_ = this;
}

void TutorialFocusWindow::OnDestroy() {
    RemoveListeners();
    // Awake keeps the first window as the instance, so another window's end must not clear it.
    if (instance_ == this) instance_ = nullptr;
}

bool TutorialFocusWindow::IsActive() const {
    return gameObject().activeSelf();
}

platform::Transform* TutorialFocusWindow::ViewTransform() const {
    return root;
}

platform::Rect TutorialFocusWindow::ScreenRect() const {
    const platform::Rect r = root ? root->rect() : platform::Rect{};
    return {0, 0, r.width, r.height};
}

// The target's corners are in the shared screen space of the root canvases.
platform::Rect TutorialFocusWindow::ToOverlay(platform::RectTransform& rect) const {
    // Corners 0 and 2 are opposite, and min and abs also handle a flipped rectangle: (300,120) and
    // (200,80) give x 200, y 80, width 100, height 40.
    const auto corners = rect.GetWorldCorners();
    const float x0 = std::min(corners[0].x, corners[2].x);
    const float y0 = std::min(corners[0].y, corners[2].y);
    return {x0, y0, std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
}

void TutorialFocusWindow::Show(platform::Rect cutOut) {
    const platform::Rect screen = ScreenRect();
    // On a 1000x600 screen, a 100x50 hole at (400,200) leaves 1000x200 below, 1000x350 from y 250
    // up, 400x50 on the left and 500x50 from x 500. An empty hole at the origin makes the second
    // piece cover the whole screen.
    const platform::Rect pieces[] = {
        {0, 0, screen.width, cutOut.yMin()},
        {0, cutOut.yMax(), screen.width, screen.height - cutOut.yMax()},
        {0, cutOut.yMin(), cutOut.xMin(), cutOut.height},
        {cutOut.xMax(), cutOut.yMin(), screen.width - cutOut.xMax(), cutOut.height}};
    for (std::size_t i = 0; i < dimmers.size(); ++i)
        if (dimmers[i]) Place(*dimmers[i]->rectTransform(), pieces[i]);
    gameObject().SetActive(true);
}

void TutorialFocusWindow::Activate(platform::RectTransform* focusRect, platform::Button* clickButton,
                                   Callback callback, bool defaultButtonMatchFocusRect, bool /*showMask*/,
                                   bool /*createCopy*/) {
    // Must come before callback_ is set, because Disable clears it.
    Disable();
    callback_ = std::move(callback);
    auto* buttonRect =
        clickButton ? dynamic_cast<platform::RectTransform*>(&clickButton->transform()) : nullptr;
    // The button's own rectangle wins over focusRect, so the hole fits what must be clicked.
    platform::RectTransform* target = buttonRect ? buttonRect : focusRect;
    Show(target ? ToOverlay(*target) : platform::Rect{});
    platform::WeakRef<TutorialFocusWindow> self(this);
    if (clickButton) {
        // Added after the button's own handlers, so they run first.
        clickListener_ = clickButton->onClick().AddListener([self] {
            if (TutorialFocusWindow* window = self.Get()) window->Finish();
        });
        clickButton_ = clickButton;
        // The tap area stays off here, so the click reaches the real button through the hole.
        return;
    }
    if (tapButton == nullptr) return;
    // Without a match request or a focusRect a tap anywhere finishes the step, even if a smaller
    // hole is cut.
    const platform::Rect area =
        defaultButtonMatchFocusRect && focusRect ? ToOverlay(*focusRect) : ScreenRect();
    if (auto* tapRect = dynamic_cast<platform::RectTransform*>(&tapButton->transform())) Place(*tapRect, area);
    tapButton->gameObject().SetActive(true);
    tapListener_ = tapButton->onClick().AddListener([self] {
        if (TutorialFocusWindow* window = self.Get()) window->Finish();
    });
}

void TutorialFocusWindow::BlockRaycast() {
    Disable();
    Show({0, 0, 0, 0});
}

// Cuts the hole but sets no callback or listener, so no click finishes this mode; it lasts until
// Disable or another mode. A null rectangle dims the whole screen.
void TutorialFocusWindow::ActivateSeedRowDragFocus(platform::RectTransform* focusRect) {
    Disable();
    Show(focusRect ? ToOverlay(*focusRect) : platform::Rect{});
}

void TutorialFocusWindow::Finish() {
    // Moved out first because Disable clears callback_. It runs last so that it can activate the
    // next step without that step being closed again.
    Callback callback = std::move(callback_);
    Disable();
    if (callback) callback();
}

void TutorialFocusWindow::RemoveListeners() {
    // The button belongs to other UI and may be destroyed before this window, hence the weak
    // reference.
    if (platform::Button* button = clickButton_.Get()) button->onClick().RemoveListener(clickListener_);
    clickButton_ = nullptr;
    if (tapButton) tapButton->onClick().RemoveListener(tapListener_);
    callback_ = nullptr;
}

void TutorialFocusWindow::Disable() {
    RemoveListeners();
    if (tapButton) tapButton->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace hw::ui
