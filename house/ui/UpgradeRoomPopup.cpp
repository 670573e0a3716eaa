/*
 * Fills the upgrade offer's labels and runs its two tweens, the shop button's pulse and the
 * description's blink. The label bindings are kept in two members, replaced on each SetDescription
 * and disposed of in OnDestroy. Tweens are not stored; they are found again by target, the
 * button's transform for the pulse and the label for the blink, so starting and killing must name
 * the same object.
 */
#include "house/ui/UpgradeRoomPopup.h"

#include "core/localization/TextLabelExtensions.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hw::house {

namespace {

// Leaves the member null, so releasing twice or before the first bind does nothing.
void Release(std::shared_ptr<platform::IDisposable>& binding) {
    if (binding) binding->Dispose();
    binding.reset();
}

}  // namespace

void UpgradeRoomPopup::SetDescription(const platform::LocalizedString& roomName, int stageNumber,
                                      int totalStages) {
    // Both old bindings go before the null checks; one left alive would write the previous room's
    // text again at the next language change.
    Release(roomNameBinding_);
    Release(progressBinding_);
    if (roomNameLabel) roomNameBinding_ = core::TextLabelExtensions::BindTo(roomName, roomNameLabel);
    if (!progressLabel) return;
    platform::WeakRef<platform::Text> label(progressLabel);
    progressBinding_ = core::TextLabelExtensions::BindTo(
        progressLocalizedString, [label, stageNumber, totalStages](const std::string& word) {
            // The binding can outlive the label, hence the weak reference. A stage of 1 with a
            // total of 4 reads "1/3", as only the total is lowered by one.
            if (platform::Text* text = label.Get())
                text->SetText(platform::Format("{0} {1}/{2}", word, stageNumber, totalStages - 1));
        });
}

void UpgradeRoomPopup::HighlightShop() {
    if (!ShopButton) return;
    platform::Transform& button = ShopButton->transform();
    // A pulse cut off at, say, 1.1 would otherwise become the new rest size, since the yoyo
    // returns to where it started.
    platform::TweenManager::KillAll(&button);
    button.SetLocalScale({1, 1, 1});
    // Two yoyo loops make one beat: 0.2 s up to 1.2 and 0.2 s back to 1.
    platform::TransformTweens::Scale(button, {1.2f, 1.2f, 1.2f}, 0.2f)
        ->SetLoops(2, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::OutBack);
}

void UpgradeRoomPopup::PlayDescriptionBlink() {
    if (!descriptionLabel) return;
    // Restarting from full alpha matters for the same reason: killed at 0.5, the next blink would
    // swing only between 0.5 and 0.3.
    platform::TweenManager::KillAll(descriptionLabel);
    platform::Color color = descriptionLabel->color();
    color.a = 1;
    descriptionLabel->SetColor(color);
    platform::WeakRef<platform::Text> label(descriptionLabel);
    // The tween works through lambdas, so SetTarget is what lets KillAll find it by label. The
    // setter reads the current colour and changes only its alpha, keeping any tint set meanwhile.
    platform::TweenManager::To<float>([label] { return label.Get() ? label->color().a : 1.0f; },
                                      [label](float alpha) {
                                          if (platform::Text* text = label.Get()) {
                                              platform::Color faded = text->color();
                                              faded.a = alpha;
                                              text->SetColor(faded);
                                          }
                                      },
                                      0.3f, 0.8f)
        ->SetTarget(descriptionLabel)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::InOutSine);
}

void UpgradeRoomPopup::Show(bool immediately, Callback callback) {
    // A spawned template's root is a plain transform at the popup canvas's middle; the nodes under it do not
    // reach the canvas through it, so the canvas is placed on the screen first.
    if (auto* canvas = platform::ComponentType::Cast<platform::RectTransform>(transform().parent()))
        (void)canvas->WorldPosition();
    ui::BasePopup::Show(immediately, std::move(callback));
}

void UpgradeRoomPopup::ChangeShopRootActivity(bool isActive) {
    if (shopRoot) shopRoot->SetActive(isActive);
}

void UpgradeRoomPopup::OnDestroy() {
    Release(roomNameBinding_);
    Release(progressBinding_);
    // The blink loops without end, so only a kill stops it.
    if (descriptionLabel) platform::TweenManager::KillAll(descriptionLabel);
    if (ShopButton) platform::TweenManager::KillAll(&ShopButton->transform());
}

}  // namespace hw::house
