/*
 * Builds a canvas holding three hidden pointing hands and shares two of them through a static
 * instance. Create makes the canvas, adds the controller and fills its hand pointers with
 * BuildHand. Awake registers the controller that the static getters read, and OnDestroy clears it.
 * A hand may be moved under another parent while in use; ResetToDefault hides the normal and the
 * mirrored hand and takes them back.
 */
#include "ui/tutorial/TutorialViewController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/views/CanvasGroupShowable.h"

namespace hw::ui {

namespace {

// Over the focus window's dimmer.
constexpr int kSortingOrder = 41;

ui::TutorialHandView& BuildHand(platform::RectTransform& parent, const char* name, const char* sprite,
                                float offsetY) {
    platform::RectTransform& node = platform::UiFactory::CreateNode(name, &parent);
    node.SetAnchors({0, 0}, {0, 0});
    node.SetSizeDelta({120, 120});
    platform::GameObject& obj = node.gameObject();
    platform::Image& image = obj.AddComponent<platform::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);  // a hand never takes the tap it points at
    auto& hand = obj.AddComponent<ui::TutorialHandView>();
    hand.pointOffset = {0, offsetY, 0};
    auto& group = obj.AddComponent<platform::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    auto& showable = obj.AddComponent<CanvasGroupShowable>();
    showable.canvasGroup = &group;
    // With the showable linked, the hand's show and hide go through the canvas group's alpha
    // instead of only switching the object on and off.
    hand.showable = &showable;
    // Starts inactive. TutorialHandView::Activate hides the hand at once, which sets the alpha to
    // 0, before it switches the object on, so the hand can follow its target unseen.
    obj.SetActive(false);
    return hand;
}

}  // namespace

TutorialViewController& TutorialViewController::Create(platform::Transform& parent) {
    platform::Canvas& canvas = platform::UiFactory::CreateCanvas("TutorialViewController", kSortingOrder);
    canvas.transform().SetParent(&parent, false);
    auto& controller = canvas.gameObject().AddComponent<TutorialViewController>();
    platform::RectTransform& root = *canvas.rectTransform();
    // The hand points down at its target from above; the mirrored one points up from below.
    controller.tutorialHandView_ = &BuildHand(root, "Hand", "tutorial/hand", 110);
    controller.tutorialHandPressAndHold = &BuildHand(root, "HandPressAndHold", "tutorial/hand_hold", 110);
    controller.tutorialHandReversedView = &BuildHand(root, "HandReversed", "tutorial/hand_reversed", -110);
    return controller;
}

ui::TutorialHandView* TutorialViewController::TutorialHandView() {
    return instance_ ? instance_->tutorialHandView_ : nullptr;
}

ui::TutorialHandView* TutorialViewController::TutorialHandReversedView() {
    return instance_ ? instance_->tutorialHandReversedView : nullptr;
}

void TutorialViewController::ResetToDefault() {
    for (ui::TutorialHandView* hand : {tutorialHandView_, tutorialHandReversedView}) {
        if (hand == nullptr) continue;
        // Hiding comes before the move: it also releases an activation lock and cancels a pending
        // show, so the hand cannot pop up after it is back.
        hand->Hide(true);
        hand->transform().SetParent(&transform(), false);
        hand->transform().SetLocalPosition({0, 0, 0});
    }
}

void TutorialViewController::Awake() {
    // The first controller keeps the slot; a second one does not replace it.
    if (instance_ == nullptr) instance_ = this;
}

void TutorialViewController::OnDestroy() {
    // Checked so that destroying a second controller leaves the registered one in place.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace hw::ui
