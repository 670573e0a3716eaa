/*
 * Covers a button with a nearly invisible second button while its feature is locked, and answers
 * taps on that with a click sound and a tooltip telling how to unlock it. SetLocked and
 * SetUnlocked switch the overlay, the fade, the lock icon and the tap listener together. The
 * tooltip's wording is picked by RefreshTextGetter, in Awake and again whenever the trophy road's
 * catalog reports a change. That subscription lasts only while the view is enabled.
 */
#include "ui/views/LockedFeatureView.h"

#include <utility>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/localization/LocalizedStringExtensions.h"
#include "core/progression/ITrophyRoadFeatureCatalog.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {

namespace {
constexpr float kTooltipDuration = 1.0f;
constexpr const char* kTable = "UITable";

// Where the tooltip points from: the middle of the button's edge on the side it opens to.
platform::Transform& TooltipPointOf(platform::RectTransform& button, UIToolTipView::DirectionType direction) {
    using D = UIToolTipView::DirectionType;
    // Anchors are fractions of the button with y growing upwards: {0.5, 0} is the middle of the
    // bottom edge, {1, 0.5} the middle of the right one.
    platform::Vector2 anchor{0.5f, 1.0f};  // above: Down and its sides
    if (direction == D::Up || direction == D::UpLeft || direction == D::UpRight) anchor = {0.5f, 0.0f};
    if (direction == D::Left) anchor = {1.0f, 0.5f};
    if (direction == D::Right) anchor = {0.0f, 0.5f};
    return UiBuilders::AnchoredNode("TooltipPoint", button, anchor, {0, 0}, {0, 0});
}

}  // namespace

LockedFeatureView& LockedFeatureView::AddTo(platform::RectTransform& button,
                                            core::TrophyRoadUnlockFeatureType feature, int unlockedHouseIndex,
                                            UIToolTipView::DirectionType direction,
                                            platform::GameObject* lockIcon, platform::CanvasGroup* fade) {
    platform::RectTransform& overlay = platform::UiFactory::CreateNode("LockedButton", &button);
    platform::UiFactory::Stretch(overlay);
    // Next to invisible, and still hit by a tap.
    platform::Image& catcher = overlay.gameObject().AddComponent<platform::Image>();
    catcher.SetColor(platform::Color{0, 0, 0, 0.01f});
    platform::Button& locked = overlay.gameObject().AddComponent<platform::Button>();
    locked.SetTargetGraphic(&catcher);
    // The overlay starts switched off, so taps go to the real button until SetLocked is called.
    overlay.gameObject().SetActive(false);

    LockedFeatureView& view = button.gameObject().AddComponent<LockedFeatureView>();
    view.featureType = feature;
    view.unlockedHouseIndex = unlockedHouseIndex;
    view.iconLockedStatus = lockIcon;
    view.buttonCanvasGroup = fade;
    view.lockedButton = &locked;
    view.viewPoint = &TooltipPointOf(button, direction);
    view.tooltipDirection = direction;
    view.unlockTrophyRoadTooltip = platform::LocalizedString(kTable, "locked_trophy_road");
    view.reachLocationTooltip = platform::LocalizedString(kTable, "locked_reach_house");
    // Awake may have run before lockedButton was set, and then it hooked nothing. On a view
    // already hooked this call does nothing.
    view.HookTap();
    return view;
}

void LockedFeatureView::Awake() {
    HookTap();
    ScreenManager* screens = ScreenManager::Instance();
    gameScreen_ = screens ? screens->GetScreen<GameScreen>() : nullptr;
    RefreshTextGetter();
}

void LockedFeatureView::OnEnable() {
    // Drops any earlier subscription first, so the view never listens twice.
    Unsubscribe();
    if (core::ITrophyRoadFeatureCatalog* catalog = core::ITrophyRoadFeatureCatalog::Current()) {
        onTrophyRoadCatalogChanged_ = catalog->OnRewardsCatalogChanged().Add([this] { RefreshTextGetter(); });
        subscribedCatalog_ = catalog;
    }
}

void LockedFeatureView::OnDisable() {
    Unsubscribe();
}

void LockedFeatureView::OnDestroy() {
    Unsubscribe();
    UnhookTap();
}

void LockedFeatureView::SetLocked() {
    // A view unlocked before and locked again takes its taps again.
    HookTap();
    if (buttonCanvasGroup) buttonCanvasGroup->SetAlpha(0.5f);
    if (iconLockedStatus) iconLockedStatus->SetActive(true);
    if (lockedButton) lockedButton->gameObject().SetActive(true);
    if (hideLabelWhenLocked && labelText) labelText->gameObject().SetActive(false);
}

void LockedFeatureView::SetUnlocked() {
    // The reverse of SetLocked. With the overlay off, taps reach the button beneath it again.
    UnhookTap();
    if (buttonCanvasGroup) buttonCanvasGroup->SetAlpha(1.0f);
    if (lockedButton) lockedButton->gameObject().SetActive(false);
    if (iconLockedStatus) iconLockedStatus->SetActive(false);
    if (hideLabelWhenLocked && labelText) labelText->gameObject().SetActive(true);
}

void LockedFeatureView::RefreshTextGetter() {
    // The first match wins: the custom text, then the trophy road text if the feature is among the
    // current house's rewards, then the house to reach. Each getter resolves its string when it is
    // called, not here.
    if (useCustomText) {
        toolTipTextGetter_ = [this] {
            return core::LocalizedStringExtensions::GetFixedLocalizedString(customTextLocalized);
        };
        return;
    }
    const core::ITrophyRoadFeatureCatalog* catalog = core::ITrophyRoadFeatureCatalog::Current();
    if (catalog && catalog->IsFeatureInCurrentHouseRewards(featureType)) {
        toolTipTextGetter_ = [this] {
            return core::LocalizedStringExtensions::GetFixedLocalizedString(unlockTrophyRoadTooltip);
        };
        return;
    }
    // The index counts from 0 and the text from 1, so index 2 reads as house 3.
    const int houseNumber = unlockedHouseIndex + 1;
    toolTipTextGetter_ = [this, houseNumber] {
        if (reachLocationTooltip.IsEmpty()) return std::string();
        return reachLocationTooltip.GetLocalizedString({houseNumber});
    };
}

void LockedFeatureView::OnLockedClick() {
    core::SoundsManager* sounds = core::SoundsManager::Instance();
    // A HUD built before its screen manager finds the game screen above it.
    if (!gameScreen_) gameScreen_ = GetComponentInParent<GameScreen>();
    UIToolTipView* toolTip = gameScreen_ ? gameScreen_->ToolTipView() : nullptr;
    // Everything the tooltip needs is checked before the sound, so a tap that can show nothing is
    // also silent.
    if (!sounds || !toolTip || !viewPoint) return;
    const std::string text = TooltipText();
    if (text.empty()) return;
    sounds->PlaySound(core::SoundContainer::Instance().ButtonClick);
    toolTip->ShowToolTip(text, viewPoint, false, tooltipDirection, nullptr, kTooltipDuration, false);
}

void LockedFeatureView::Unsubscribe() {
    // The field is emptied first, which makes a second call do nothing; OnDisable and OnDestroy
    // both come here. The old pointer is compared with the current catalog before it is used.
    core::ITrophyRoadFeatureCatalog* catalog = std::exchange(subscribedCatalog_, nullptr);
    // A trophy road that is gone took its listeners with it.
    if (catalog && catalog == core::ITrophyRoadFeatureCatalog::Current())
        catalog->OnRewardsCatalogChanged().Remove(onTrophyRoadCatalogChanged_);
}

void LockedFeatureView::HookTap() {
    // At most one listener is held, however often Awake, AddTo and SetLocked call this. Without a
    // locked button the flag stays false, so a later call can still hook.
    if (tapHooked_ || !lockedButton) return;
    // Remembers which button got the listener, so UnhookTap takes it off that one even if
    // lockedButton has changed since.
    hookedButton_ = lockedButton;
    tapListener_ = lockedButton->onClick().AddListener([this] { OnLockedClick(); });
    tapHooked_ = true;
}

void LockedFeatureView::UnhookTap() {
    if (!tapHooked_) return;
    tapHooked_ = false;
    // The button may already be destroyed, and then there is nothing to remove.
    if (platform::Button* button = hookedButton_.Get()) button->onClick().RemoveListener(tapListener_);
    hookedButton_.Reset();
}

}  // namespace hw::ui
