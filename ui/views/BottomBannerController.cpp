/*
 * Switches the bottom strip between a tall layout with a white background and a low one without
 * it, changing heights only.
 */
#include "ui/views/BottomBannerController.h"

#include "platform/engine/GameObject.h"
#include "services/ads/BannerController.h"

namespace hw::ui {
namespace {

void SetHeight(platform::RectTransform* rect, float height) {
    if (!rect) return;
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace

void BottomBannerController::Show() {
    if (whiteBackgroundRectTransform) whiteBackgroundRectTransform->gameObject().SetActive(true);
    // The background leaves out the part taken by UI elements: 310 - 150 = 160, under a strip of
    // 310.
    SetHeight(whiteBackgroundRectTransform, shownHeight_ - uiElementsHeight_);
    SetHeight(bottomRectTransform, shownHeight_);
}

void BottomBannerController::Hide() {
    if (whiteBackgroundRectTransform) whiteBackgroundRectTransform->gameObject().SetActive(false);
    SetHeight(bottomRectTransform, hiddenHeight_);
    if (services::BannerController* banner = services::BannerController::Instance())
        banner->HideBanner(false);
}

}  // namespace hw::ui
