/*
 * Keeps the hard-currency label in step with a counter: a new amount is set at once or counted
 * towards, and Redraw, the counter's callback, writes its current value into the label. Gem
 * flights go through the shared currency tools and leave the counter alone, so the balance moves
 * only when SetAmount is called.
 */
#include "hud/HardCurrencyView.h"

#include <string>

#include "core/audio/SoundContainer.h"
#include "core/economy/HardCurrencySettings.h"
#include "hud/CurrencyWidgetTools.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/ui/Text.h"
#include "ui/views/UIParticlesToTarget.h"

namespace hw::hud {

namespace {}  // namespace

HardCurrencyView::HardCurrencyView() : counter_(CurrencyCounter::BandedStep, [this] { Redraw(); }) {}

void HardCurrencyView::Show(bool immediately, Callback callback) {
    // The callback is dropped here too, so with the feature off nobody may wait for it.
    if (!core::HardCurrencySettings::Instance().IsFeatureEnabled) return;
    BaseView::Show(immediately, std::move(callback));
}

void HardCurrencyView::SetAmount(std::int32_t amount, bool immediately) {
    if (amountLabel) CurrencyWidgetTools::PunchLabel(*amountLabel);
    if (immediately) {
        counter_.SetNow(amount);
        return;
    }
    // Only a counted change gets this far; an immediate one has returned without setting up the
    // watch.
    if (CurrencyWidgetTools::IsTrophyRoadPopupShown())
        CurrencyWidgetTools::WatchUntilIdleThenHide(*this, particlesToTarget, counter_.Counting(), autoHide_);
    counter_.CountTo(amount);
}

void HardCurrencyView::Redraw() {
    if (amountLabel) amountLabel->SetText(std::to_string(counter_.Current().Value()));
}

void HardCurrencyView::DoFlyCurrency(platform::Vector3 pos, std::int32_t addAmount, bool isScenePos,
                                     Action callback, platform::Transform* target) {
    const auto& sounds = core::SoundContainer::Instance();
    // Without a target from the caller the gems fly to the amount icon.
    CurrencyWidgetTools::FlyRequest request{particlesToTarget, &remapVisualAmount,
                                            target ? target : amountIcon, &sounds.AddMoney,
                                            &sounds.SpawnMoney};
    const platform::Vector3 canvasPos =
        CurrencyWidgetTools::ToCanvasPosition(pos, isScenePos, parentRectTransform);
    CurrencyWidgetTools::Fly(request, canvasPos, addAmount, nullptr, std::move(callback));
    if (CurrencyWidgetTools::IsTrophyRoadPopupShown())
        CurrencyWidgetTools::WatchUntilIdleThenHide(*this, particlesToTarget, counter_.Counting(), autoHide_);
    CurrencyWidgetTools::PlaySound(sounds.SpawnMoney);
}

void HardCurrencyView::ChangeOpenShopActivity(bool isActive) {
    if (openShopImage) openShopImage->SetActive(isActive);
}

void HardCurrencyView::OnDestroy() {
    // The counter's callback holds a bare this, so counting has to end with the view, as do the
    // label's tweens and the watch in autoHide_.
    counter_.Stop();
    if (amountLabel) platform::TweenManager::KillAll(&amountLabel->transform());
    autoHide_.Dispose();
}

}  // namespace hw::hud
