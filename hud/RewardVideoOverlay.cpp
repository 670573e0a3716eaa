/*
 * Covers the whole screen with a dark, labelled panel while a reward video is showing. Create
 * builds the canvas and its cover in code, and Start then follows the video controller's showing
 * state, switching the cover on and off with it until OnDestroy ends the subscription.
 */
#include "hud/RewardVideoOverlay.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "services/ads/RewardVideoController.h"
#include "ui/views/UiBuilders.h"

namespace hw::hud {

namespace {

// Above the popups (10), the tutorial's focus window (40) and the developer panel.
constexpr int kSortingOrder = 60;

}  // namespace

RewardVideoOverlay& RewardVideoOverlay::Create(platform::Transform& parent) {
    platform::Canvas& canvas = platform::UiFactory::CreateCanvas("RewardVideoOverlay", kSortingOrder);
    canvas.transform().SetParent(&parent, false);
    auto& overlay = canvas.gameObject().AddComponent<RewardVideoOverlay>();
    platform::RectTransform& cover = platform::UiFactory::CreateNode("Cover", canvas.rectTransform());
    // Anchors at opposite corners with a zero size delta stretch the cover over the full canvas at
    // any resolution.
    cover.SetAnchors({0, 0}, {1, 1});
    cover.SetSizeDelta({0, 0});
    cover.gameObject().AddComponent<platform::Image>().SetColor({0, 0, 0, 0.85f});  // takes the taps
    ui::UiBuilders::AddStaticLabel(ui::UiBuilders::Node("Label", cover, {0, 0}, {900, 200}), 56,
                                   "rv_playing");
    // Only the cover is switched off. The component sits on the canvas object, which stays active
    // so that Start can run and subscribe.
    cover.gameObject().SetActive(false);
    overlay.cover = &cover.gameObject();
    return overlay;
}

void RewardVideoOverlay::Start() {
    const services::RewardVideoController* videos = services::RewardVideoController::Instance();
    if (!videos) return;
    videos->IsRvShowing()
        .Subscribe([self = platform::WeakRef<RewardVideoOverlay>(this)](bool playing) {
            if (RewardVideoOverlay* overlay = self.Get(); overlay && overlay->cover)
                overlay->cover->SetActive(playing);
        })
        .AddTo(showing_);
}

void RewardVideoOverlay::OnDestroy() {
    showing_.Clear();
}

}  // namespace hw::hud
