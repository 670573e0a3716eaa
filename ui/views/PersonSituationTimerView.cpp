/*
 * Builds a timer bubble from code and passes the owner's remaining fraction and tap action on to
 * its widgets. The icon is fixed at creation, since the view keeps no pointer to it, while the
 * fill and the action can be replaced at any time. Show and Hide are inherited unchanged, so this
 * class itself does not clear the tap action when the timer is hidden.
 */
#include "ui/views/PersonSituationTimerView.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {

PersonSituationTimerView& PersonSituationTimerView::Create(platform::Transform& parent,
                                                           const std::string& icon) {
    platform::RectTransform& root = UiBuilders::Node("PersonSituationTimerView", parent, {0, 0}, {140, 140});
    platform::Button& tap = UiBuilders::AddButton(root, "world/progress_bubble");
    platform::RectTransform& timer = UiBuilders::Node("Timer", root, {0, 0}, {130, 130});
    platform::Image& fill = UiBuilders::AddImage(timer, "world/progress_ring", false);
    UiBuilders::AddImage(UiBuilders::Node("Icon", root, {0, 0}, {90, 90}), icon, false);

    auto& view = root.gameObject().AddComponent<PersonSituationTimerView>();
    view.actionsButton = &tap;
    view.timerImage = &fill;
    root.gameObject().SetActive(false);
    return view;
}

platform::RectTransform* PersonSituationTimerView::RectTransform() const {
    return dynamic_cast<platform::RectTransform*>(&transform());
}

void PersonSituationTimerView::RefreshTimer(float remainingTime) {
    // The value goes straight to the fill, so it is a fraction and not seconds: 15 seconds left of
    // 60 must be passed as 0.25.
    if (timerImage) timerImage->SetFillAmount(remainingTime);
}

float PersonSituationTimerView::Fill() const {
    // Without an image this gives 0, the same as an expired timer.
    return timerImage ? timerImage->fillAmount() : 0;
}

void PersonSituationTimerView::HandleButtonCallback(std::function<void()> buttonSubscription) {
    if (!actionsButton) return;
    actionsButton->onClick().RemoveAllListeners();
    // An empty function is not added, as calling one would throw; passing it simply clears the
    // button.
    if (buttonSubscription) actionsButton->onClick().AddListener(std::move(buttonSubscription));
}

}  // namespace hw::ui
