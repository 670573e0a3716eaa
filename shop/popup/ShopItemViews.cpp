/*
 * Fills shop cards and switches them between their normal, free and waiting looks. Localized texts
 * are held as bindings, and an old binding is disposed before its label gets a new one, so two
 * never write to the same text. SetLook does the work the three looks share; the public setters
 * add what is special to theirs. Parts left null are skipped, which lets cards with different
 * parts use one view.
 */
#include "core/feedback/UIButtonManager.h"
#include "core/localization/TextLabelExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/popup/ShopButtonItemView.h"
#include "shop/popup/ShopItemView.h"

namespace hw::shop {

namespace {

constexpr platform::Color kGreyed{0.55f, 0.55f, 0.55f, 1};
constexpr platform::Color kGreyCount{0.5f, 0.5f, 0.5f, 1};

// Accepts an empty binding and leaves it empty, so repeated calls do nothing more.
void Release(std::shared_ptr<platform::IDisposable>& binding) {
    if (binding) binding->Dispose();
    binding.reset();
}

}  // namespace

void ShopItemView::Initialize(const std::string& sprite, std::int32_t count) {
    if (itemSprite) itemSprite->SetSprite(sprite);
    if (countText) {
        countText->SetText(prefix + std::to_string(count));
        countText->SetColor(counterColor);
    }
}

void ShopButtonItemView::Initialize(const std::string& sprite, std::int32_t count, const std::string& label,
                                    std::int32_t bonus) {
    ShopItemView::Initialize(sprite, count);
    // Dropped even when no new label follows, so a reused card stops following its earlier entry.
    Release(nameBinding_);
    if (nameLabel && !label.empty())
        nameBinding_ =
            core::TextLabelExtensions::BindTo(platform::LocalizedString("ShopTable", label), nameLabel);
    // For 0 or less SetBonus is not called, so the badge stays hidden as the builder left it.
    if (bonus > 0) SetBonus(bonus);
}

void ShopButtonItemView::SetBonus(std::int32_t bonus) {
    if (!bonusLabel) return;
    if (platform::Transform* badge = bonusLabel->transform().parent()) badge->gameObject().SetActive(true);
    Release(bonusBinding_);
    // The argument goes into a copy, so the authored string keeps its open placeholder for the
    // next bonus.
    platform::LocalizedString format = bonusLocalized;
    format.SetArguments({bonus});
    bonusBinding_ = core::TextLabelExtensions::BindTo(format, bonusLabel);
}

void ShopButtonItemView::SetLook(bool timer) {
    if (Button) Button->SetInteractable(!timer);
    if (rootNormalState) rootNormalState->SetActive(!timer);
    if (rootTimerState) rootTimerState->SetActive(timer);
    const platform::Color images = timer ? kGreyed : platform::Color::White();
    if (itemSprite) itemSprite->SetColor(images);
    if (background) background->SetColor(images);
    // The count returns to its authored colour, not to white like the pictures.
    if (countText) countText->SetColor(timer ? kGreyCount : counterColor);
}

void ShopButtonItemView::SetNormalView() {
    SetLook(false);
}

void ShopButtonItemView::SetFreeView() {
    Release(priceBinding_);
    if (Price) priceBinding_ = core::TextLabelExtensions::BindTo(freePriceLocalized, Price, true);
    SetLook(false);
    // Undoes the fade of SetTimerView. SetNormalView does not touch alpha, so a free card has to
    // leave its wait through here.
    if (canvasGroup) canvasGroup->SetAlpha(1);
}

void ShopButtonItemView::SetTimerView() {
    SetLook(true);
    if (canvasGroup) canvasGroup->SetAlpha(0.5f);
}

void ShopButtonItemView::OnShow() {
    if (root) platform::TransformTweens::PunchScale(*root, {0.1f, 0.1f, 0.1f}, 0.3f, 2, 1);
}

void ShopButtonItemView::OnClick(core::UIButtonManager* buttons, std::function<void()> callback) {
    if (buttons) {
        // The callback is moved into the manager, so it must not be used here afterwards; without
        // a manager it runs at once.
        buttons->OnClick(root, std::move(callback), core::HapticTypes::Selection);
    } else if (callback) {
        callback();
    }
}

// The bindings were given raw label pointers, so they end together with the card.
void ShopButtonItemView::OnDestroy() {
    Release(bonusBinding_);
    Release(priceBinding_);
    Release(nameBinding_);
}

}  // namespace hw::shop
