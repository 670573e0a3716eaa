/*
 * Draws the money counter and plays its effects. A new balance enters through SetMoney and goes to
 * counter_, whose callback is Redraw, the place where amount and colour are written to the label.
 * DoChangeMoney and DoFlyMoney play a change without touching the counter, so the caller sets the
 * new balance itself, usually from the callback it passes. While the trophy-road popup is up, a
 * counted or flown change also starts the auto-hide watch.
 */
#include "hud/MoneyView.h"

#include <string>

#include "core/audio/SoundContainer.h"
#include "hud/CurrencyWidgetTools.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/UIParticlesToTarget.h"

namespace hw::hud {

using platform::TweenManager;

namespace {

// The least step for what is left to count, so that small remainders do not crawl.
std::int64_t MinimumStep(std::int64_t remaining) {
    // Each bound belongs to the smaller step: 200 left gives 2, 201 gives 5. Zero and negative
    // remainders fall in the first case and give 1.
    if (remaining <= 40) return 1;
    if (remaining <= 200) return 2;
    if (remaining <= 500) return 5;
    if (remaining <= 1500) return 8;
    return 50;
}

}  // namespace

MoneyView::MoneyView() : counter_(MinimumStep, [this] { Redraw(); }) {}

void MoneyView::SetMoney(std::int32_t money, bool immediately) {
    if (moneyLabel) CurrencyWidgetTools::PunchLabel(*moneyLabel);
    if (immediately) {
        counter_.SetNow(money);
        return;
    }
    // An immediate set has returned by now, so it never starts the watch.
    if (IsTrophyRoadPopupShown()) StartAutoHideWatch();
    counter_.CountTo(money);
}

void MoneyView::Redraw() {
    if (moneyLabel == nullptr) return;
    // Widened to 64 bits so that negating the lowest 32-bit balance below cannot overflow.
    const std::int64_t money = counter_.Current().Value();
    if (money < 0) {
        moneyLabel->SetColor(notEnoughMoneyColor);
        // The sign goes before the currency mark: -250 reads "-$250".
        moneyLabel->SetText("-$" + std::to_string(-money));
    } else {
        moneyLabel->SetColor(defaultMoneyColor);
        moneyLabel->SetText("$" + std::to_string(money));
    }
}

void MoneyView::DoChangeMoney(std::int32_t addMoney, Action action) {
    CurrencyWidgetTools::PlayChangeLabel(addMoneyLabel, addMoneyRectTransform, addMoney, addMoneyColor,
                                         subMoneyColor, std::move(action));
}

void MoneyView::DoFlyMoney(platform::Vector3 pos, std::int32_t addMoney, bool isScenePos, Action callback,
                           platform::Transform* target) {
    const auto& sounds = core::SoundContainer::Instance();
    // Without a target of their own the coins fly to moneyIcon.
    CurrencyWidgetTools::FlyRequest request{moneyToTarget, &remapVisualMoney, target ? target : moneyIcon,
                                            &sounds.AddMoney, &sounds.SpawnMoney};
    const platform::Vector3 canvasPos =
        CurrencyWidgetTools::ToCanvasPosition(pos, isScenePos, parentRectTransform);
    CurrencyWidgetTools::Fly(request, canvasPos, addMoney, std::move(callback), nullptr);
    if (IsTrophyRoadPopupShown()) StartAutoHideWatch();
    CurrencyWidgetTools::PlaySound(sounds.SpawnMoney);
}

void MoneyView::ChangePlusIconActivity(bool isActive) {
    if (openShopImage) openShopImage->SetActive(isActive);
}

void MoneyView::BlinkNotEnoughMoney() {
    if (moneyLabel == nullptr) return;
    platform::Transform& t = moneyLabel->transform();
    // Ends a blink still running on this transform; the two resets below then stop the new one
    // from starting half scaled or half tinted.
    TweenManager::KillAll(&t);
    moneyLabel->SetColor(defaultMoneyColor);
    t.SetLocalScale(platform::Vector3::One());
    constexpr float kLeg = 0.25f;
    // The tweens reach the label through a weak reference, as it may be destroyed while they run.
    platform::WeakRef<platform::Text> label(moneyLabel);
    auto scale =
        TweenManager::To<float>([label] { return label.Get() ? label->transform().localScale().x : 1.0f; },
                                [label](float s) {
                                    if (auto* l = label.Get()) l->transform().SetLocalScale({s, s, s});
                                },
                                1.2f, kLeg);
    // Two yoyo loops go out and back: scale 1 to 1.2 to 1, 0.25 for each leg, so the label ends as
    // it began.
    scale->SetLoops(2, platform::LoopType::Yoyo);
    // Colours are copied so that the setter needs no pointer to this view.
    const platform::Color from = defaultMoneyColor;
    const platform::Color to = notEnoughMoneyColor;
    auto color = TweenManager::To<float>([] { return 0.0f; },
                                         [label, from, to](float k) {
                                             if (auto* l = label.Get())
                                                 l->SetColor(platform::tween_values::Lerp(from, to, k));
                                         },
                                         1.0f, kLeg);
    color->SetLoops(2, platform::LoopType::Yoyo);
    auto sequence = TweenManager::CreateSequence();
    // Joined, both tweens run together. The target is what lets KillAll on the label's transform
    // find the sequence, here and in OnDestroy.
    sequence->Join(scale).Join(color).SetTarget(&t).SetLink(label);
}

bool MoneyView::IsTrophyRoadPopupShown() const {
    return CurrencyWidgetTools::IsTrophyRoadPopupShown();
}

// Over a hidden HUD (the trophy-road popup shows the money widget alone), the widget goes away again once
// its coins have landed and the count has ended.
void MoneyView::StartAutoHideWatch() {
    CurrencyWidgetTools::WatchUntilIdleThenHide(*this, moneyToTarget, counter_.Counting(), autoHide_);
}

void MoneyView::Start() {
    // Builds every glyph the counters use once, so the first count does not stall.
    for (platform::Text* label : {moneyLabel, addMoneyLabel}) {
        if (label == nullptr) continue;
        const std::string previous = label->text();
        label->SetText(label == moneyLabel ? "0123456789$-" : "0123456789+");
        label->ForceMeshUpdate();
        // Puts back the text the label had, so the warm-up string does not stay on screen.
        label->SetText(previous);
    }
}

void MoneyView::OnDestroy() {
    // The counter's callback points at this view, so the count is stopped before the rest is torn
    // down.
    counter_.Stop();
    if (moneyLabel) TweenManager::KillAll(&moneyLabel->transform());
    if (addMoneyLabel) TweenManager::KillAll(&addMoneyLabel->transform());
    autoHide_.Dispose();
}

}  // namespace hw::hud
