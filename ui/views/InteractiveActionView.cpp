/*
 * Builds and drives one action button of a menu. Create assembles the nodes and routes the
 * button's click to Tap, and Initialize then fills in the icon, name and look. Tap raises the
 * start event, then passes the click event to the feedback manager, or raises it directly when
 * there is none. Hide clears both events, so handlers must be added again before the view is used
 * for another action.
 */
#include "ui/views/InteractiveActionView.h"

#include <utility>

#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {

InteractiveActionView& InteractiveActionView::Create(platform::Transform& parent, platform::Vector2 offset,
                                                     platform::Vector2 size) {
    platform::RectTransform& root = UiBuilders::Node("InteractiveActionView", parent, offset, size);
    auto& view = root.gameObject().AddComponent<InteractiveActionView>();
    view.commonBackground = "house/action_button";
    view.uniqueBackground = "house/action_button_unique";
    view.Button = &UiBuilders::AddButton(root, view.commonBackground);
    view.background = root.gameObject().GetComponent<platform::Image>();
    // The greyed look lies over the button's own and under the icon and the name.
    platform::RectTransform& greyed = platform::UiFactory::CreateNode("Inactive", &root);
    platform::UiFactory::Stretch(greyed);
    UiBuilders::AddImage(greyed, "house/action_button_inactive", false);
    view.inactiveState = &greyed.gameObject();
    // The icon is a square of 0.6 of the height, set 8 in from the left edge. For a size of 300 x
    // 100 it is 60 wide with its centre at (60 - 300) / 2 + 8 = -112, so its left edge lies at
    // -142 against the root's -150.
    const float icon = size.y * 0.6f;
    view.image = &UiBuilders::AddImage(
        UiBuilders::Node("Icon", root, {(icon - size.x) / 2 + 8, 0}, {icon, icon}), "", false);
    platform::RectTransform& text = platform::UiFactory::CreateNode("Label", &root);
    platform::UiFactory::Stretch(text);
    view.label = &UiBuilders::AddText(text, 28);
    view.Button->onClick().AddListener([ref = platform::WeakRef<InteractiveActionView>(&view)] {
        if (InteractiveActionView* alive = ref.Get()) alive->Tap();
    });
    return view;
}

void InteractiveActionView::Initialize(const std::string& sprite, const std::string& actionName,
                                       bool isUnique, bool inactive) {
    if (image) {
        image->SetSprite(sprite);
        // With no sprite the icon node is switched off instead of drawing an empty image.
        image->gameObject().SetActive(!sprite.empty());
    }
    if (label) {
        label->SetText(actionName);
        // The name keeps clear of the icon when there is one.
        auto* text = label->GetComponent<platform::RectTransform>();
        auto* icon = image ? image->GetComponent<platform::RectTransform>() : nullptr;
        auto* root = GetComponent<platform::RectTransform>();
        if (text && icon && root) {
            // Distance from the root's left edge to the icon's right edge, plus a gap of 4. With
            // the 300 x 100 button that is 150 - 112 + 30 + 4 = 72.
            const float iconRight =
                root->sizeDelta().x / 2 + icon->anchoredPosition().x + icon->sizeDelta().x / 2 + 4;
            text->SetOffsetMin({sprite.empty() ? 0 : iconRight, text->offsetMin().y});
        }
    }
    if (background) background->SetSprite(isUnique ? uniqueBackground : commonBackground);
    // This changes the look only; whether the button takes taps is set by ChangeInteractable.
    if (inactiveState) inactiveState->SetActive(inactive);
}

void InteractiveActionView::ChangeInteractable(bool interactable) {
    if (Button) Button->SetInteractable(interactable);
}

void InteractiveActionView::Tap() {
    onStartClick_.Invoke();
    platform::WeakRef<InteractiveActionView> self(this);
    // The feedback may run this later, so it looks the view up again. If Hide came in between, the
    // handlers it cleared are not called.
    auto click = [self] {
        if (InteractiveActionView* alive = self.Get()) alive->onClick_.Invoke();
    };
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance(); feedback && Button)
        feedback->OnSelect(*Button, click);
    else
        click();
}

void InteractiveActionView::Hide(bool immediately, Callback callback) {
    onStartClick_.RemoveAllListeners();
    onClick_.RemoveAllListeners();
    BaseView::Hide(immediately, std::move(callback));
}

}  // namespace hw::ui
