/*
 * Builds a progress bubble from code and passes its owner's icon, progress and tap action on to
 * the widgets. Create wires the parts and leaves the bubble hidden; Initialize, RefreshProgress
 * and MakeClickable then fill it in. A tap action lasts only until the next Hide, so an owner that
 * reuses the bubble must set it again.
 */
#include "ui/views/PersonActionProgressView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {

PersonActionProgressView& PersonActionProgressView::Create(platform::Transform& parent, bool inverse) {
    platform::RectTransform& root = UiBuilders::Node("PersonActionProgressView", parent, {0, 0}, {140, 140});
    platform::Button& tap = UiBuilders::AddButton(root, "world/progress_bubble");
    platform::RectTransform& timer = UiBuilders::Node("Timer", root, {0, 0}, {130, 130});
    platform::Image& fill = UiBuilders::AddImage(timer, "world/progress_ring", false);
    platform::RectTransform& icon = UiBuilders::Node("Icon", root, {0, 0}, {90, 90});
    platform::Image& iconImage = UiBuilders::AddImage(icon, "", false);

    auto& view = root.gameObject().AddComponent<PersonActionProgressView>();
    view.image = &iconImage;
    view.timerImage = &fill;
    view.inverseProgress = inverse;
    view.button = &tap;
    tap.SetInteractable(false);
    root.gameObject().SetActive(false);
    return view;
}

platform::RectTransform* PersonActionProgressView::RectTransform() const {
    // Null if the view sits on a node whose transform is not a RectTransform.
    return dynamic_cast<platform::RectTransform*>(&transform());
}

void PersonActionProgressView::Initialize(const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}

void PersonActionProgressView::RefreshProgress(float progress) {
    // With progress 0.25 the ring fills to 0.25, or to 0.75 when inverse. The value is not clamped
    // here, so the owner should pass 0 to 1.
    if (timerImage) timerImage->SetFillAmount(inverseProgress ? 1 - progress : progress);
}

void PersonActionProgressView::MakeClickable(std::function<void()> action) {
    if (!button) return;
    button->SetInteractable(true);
    // Clearing first keeps repeated calls from stacking handlers; an empty action just leaves the
    // button without one.
    button->onClick().RemoveAllListeners();
    if (action) button->onClick().AddListener(std::move(action));
}

void PersonActionProgressView::Show(bool immediately, Callback callback) {
    BaseView::Show(immediately, std::move(callback));
    if (button) button->SetInteractable(true);
}

void PersonActionProgressView::Hide(bool immediately, Callback callback) {
    BaseView::Hide(immediately, std::move(callback));
    if (!button) return;
    // Dropping the handler keeps the last owner's action from firing when the bubble is shown for
    // something else.
    button->onClick().RemoveAllListeners();
    button->SetInteractable(false);
}

}  // namespace hw::ui
