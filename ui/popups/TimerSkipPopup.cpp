/*
 * Drives a popup that offers to finish a running timer early. Construct has to come before Init,
 * which subscribes to the stored services and starts a one-second tick, all leading to UpdateUI.
 * UpdateUI works out the time left, the price and the visible buttons, and closes the popup once
 * the timer has expired. Both ways of skipping set isClosed_ and stop the tick before they call
 * back and hide. OnDisable drops what Init set up, so each opening needs its own Init.
 */
#include "ui/popups/TimerSkipPopup.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/INotEnoughFlow.h"
#include "core/economy/ISkipTimerPricing.h"
#include "core/time/IReadonlyTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardVideoController.h"

namespace hw::ui {

namespace {

// The limit is exclusive: with exactly 60 seconds left the video is not offered.
constexpr double kMinSecondsForRv = 60;

// "hh:mm:ss" with an hour or more left, else "mm:ss".
std::string TimeLeftText(platform::TimeSpan remaining) {
    char text[32];
    // For example, 3725 seconds gives 01:02:05 and 125 seconds gives 02:05.
    if (remaining.TotalHours() >= 1)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", remaining.Hours(), remaining.Minutes(),
                      remaining.Seconds());
    else
        std::snprintf(text, sizeof text, "%02d:%02d", remaining.Minutes(), remaining.Seconds());
    return text;
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(platform::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// Each service may be null. Without pricing the price is 0, and without the currency controller a
// paid skip counts as not affordable.
void TimerSkipPopup::Construct(std::shared_ptr<core::INotEnoughFlow> notEnoughFlow,
                               std::shared_ptr<core::ISkipTimerPricing> pricing,
                               std::shared_ptr<services::RewardVideoController> rewardVideo,
                               std::shared_ptr<core::HardCurrencyController> hardCurrency) {
    notEnoughFlow_ = std::move(notEnoughFlow);
    pricing_ = std::move(pricing);
    rewardVideo_ = std::move(rewardVideo);
    hardCurrency_ = std::move(hardCurrency);
}

void TimerSkipPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<TimerSkipPopup> self(this);
    auto bind = [&](platform::Button* button, void (TimerSkipPopup::*action)()) {
        if (button == nullptr) return;
        const auto id = button->onClick().AddListener([self, action] {
            if (TimerSkipPopup* popup = self.Get()) (popup->*action)();
        });
        platform::WeakRef<platform::Button> ref(button);
        // Both directions hold weak references, so the popup and its buttons may be destroyed in
        // either order.
        buttons_.Add(platform::Disposable([ref, id] {
            if (platform::Button* b = ref.Get()) b->onClick().RemoveListener(id);
        }));
    };
    bind(rvButton, &TimerSkipPopup::OnRvButtonClicked);
    bind(hcButton, &TimerSkipPopup::OnHcButtonClicked);
    bind(closeButton, &TimerSkipPopup::ClosePopup);
}

void TimerSkipPopup::OnDisable() {
    // A hidden popup lets its timer and callbacks go: their owner (a house scene) may go before it.
    isClosed_ = true;
    tick_.Dispose();
    // The button listeners in buttons_ stay, because Awake binds them once for all openings.
    subscriptions_.Clear();
    timer_.reset();
    onRvSkipCallback_ = nullptr;
    onHcSkipCallback_ = nullptr;
    BasePopup::OnDisable();
}

void TimerSkipPopup::OnDestroy() {
    tick_.Dispose();
    subscriptions_.Clear();
    buttons_.Clear();
    BasePopup::OnDestroy();
}

void TimerSkipPopup::Init(std::shared_ptr<const core::IReadonlyTimer> timer, platform::TimeSpan totalDuration,
                          std::function<void()> onRvSkipCallback, std::function<void()> onHcSkipCallback,
                          bool canShowRv, core::HardCurrencySource hardCurrencySource,
                          bool farmTutorialFreeHcOnly) {
    timer_ = std::move(timer);
    totalDuration_ = totalDuration;
    onRvSkipCallback_ = std::move(onRvSkipCallback);
    onHcSkipCallback_ = std::move(onHcSkipCallback);
    canShowRv_ = canShowRv;
    hardCurrencySource_ = hardCurrencySource;
    farmTutorialFreeHcOnly_ = farmTutorialFreeHcOnly;
    // Cleared before the first UpdateUI, since ClosePopup does nothing while it is set and a timer
    // that has already expired must be able to close the popup.
    isClosed_ = false;
    // Init may run again without a hide in between, and the old subscriptions and tick must not go
    // on beside the new ones.
    subscriptions_.Clear();
    tick_.Dispose();
    // Holds a value from here on, so IsRvOffered compares against noRvPrice even before the
    // pricing service delivers a config.
    cachedConfig_ = core::HardCurrencySkipConfig{};
    if (pricing_)
        pricing_->Config()
            .Subscribe([this](const core::HardCurrencySkipConfig& config) {
                cachedConfig_ = config;
                UpdateUI();
            })
            .AddTo(subscriptions_);
    // Fills the labels at once, whether or not the pricing service exists or has sent anything.
    UpdateUI();
    if (rewardVideo_)
        rewardVideo_->IsRvAvailable()
            .Subscribe([this](bool available) {
                isRvAvailable_ = available;
                UpdateUI();
            })
            .AddTo(subscriptions_);
    // The callback captures a raw this, as do the subscriptions above, so OnDisable and OnDestroy
    // must dispose of them.
    tick_ = platform::Observables::Interval(1.0, true).Subscribe([this](std::int64_t) {
        if (timer_ && timer_->IsExpired()) {
            tick_.Dispose();
            ClosePopup();
            return;
        }
        UpdateUI();
    });
}

double TimerSkipPopup::RemainingSeconds() const {
    return timer_ ? std::max(0.0, timer_->RemainingTime().TotalSeconds()) : 0;
}

void TimerSkipPopup::UpdateUI() {
    // There is no timer before Init or after OnDisable.
    if (!timer_) return;
    if (timer_->IsExpired()) {
        ClosePopup();
        return;
    }
    const double remaining = RemainingSeconds();
    if (timerLabel) {
        // The check avoids a division by zero. With 30 of 120 seconds left the slider is set to
        // 0.25 + 0.1 = 0.35.
        if (progressSlider && totalDuration_.TotalSeconds() > 0)
            progressSlider->SetValue(static_cast<float>(remaining / totalDuration_.TotalSeconds() + 0.1));
        // Rounded down to whole seconds, so 59.9 shows as 00:59, while the price below uses the
        // unrounded time.
        timerLabel->SetText(TimeLeftText(platform::TimeSpan::FromSeconds(std::floor(remaining))));
    }
    const std::int32_t price = pricing_ ? pricing_->CalculatePrice(static_cast<float>(remaining)) : 0;
    if (priceLabel) priceLabel->SetText(farmTutorialFreeHcOnly_ ? "FREE" : std::to_string(price));
    UpdateButtonsState(price, remaining);
}

bool TimerSkipPopup::IsRvOffered(double remainingSeconds, bool canShowRv, std::int32_t price,
                                 const std::optional<core::HardCurrencySkipConfig>& config) {
    // With a noRvPrice of 5 and 61 seconds left, a price of 5 is offered and a price of 6 is not.
    return remainingSeconds > kMinSecondsForRv && canShowRv && (!config || price <= config->noRvPrice);
}

void TimerSkipPopup::UpdateButtonsState(std::int32_t price, double remainingSeconds) {
    // A free skip hides the close button too, which leaves the currency button as the player's way
    // on.
    if (farmTutorialFreeHcOnly_) {
        SetShown(rvButton, false);
        SetShown(noRvStateObject, false);
        SetShown(closeButton, false);
        return;
    }
    // Shown again explicitly, as an earlier free opening may have hidden it.
    SetShown(closeButton, true);
    const bool offered = IsRvOffered(remainingSeconds, canShowRv_, price, cachedConfig_);
    // At most one of the two is visible: the button when a video is ready, the other object when
    // one is offered but not ready.
    SetShown(rvButton, offered && isRvAvailable_);
    SetShown(noRvStateObject, offered && !isRvAvailable_);
}

void TimerSkipPopup::ClosePopup() {
    if (isClosed_) return;
    isClosed_ = true;
    tick_.Dispose();
    Hide();
}

void TimerSkipPopup::OnRvButtonClicked() {
    if (isClosed_) return;
    // Copied because hiding the popup clears the member, and the callback itself may lead to that.
    auto callback = onRvSkipCallback_;
    isClosed_ = true;
    tick_.Dispose();
    if (callback) callback();
    Hide();
}

void TimerSkipPopup::OnHcButtonClicked() {
    if (isClosed_) return;
    TrySpendHardCurrency();
}

void TimerSkipPopup::TrySpendHardCurrency() {
    if (isClosed_) return;
    // Closes in the same order as the video button: flag and tick first, then the callback, then
    // the hide.
    auto finish = [this] {
        auto callback = onHcSkipCallback_;
        isClosed_ = true;
        tick_.Dispose();
        if (callback) callback();
        Hide();
    };
    if (farmTutorialFreeHcOnly_) {
        finish();
        return;
    }
    // Priced again on each attempt, so the player pays for the time left now and not for the last
    // label shown.
    const std::int32_t price =
        pricing_ ? pricing_->CalculatePrice(static_cast<float>(RemainingSeconds())) : 0;
    const platform::Vector3 at = hcButton ? hcButton->transform().position() : platform::Vector3{};
    if (!hardCurrency_ || hardCurrency_->Amount().Value() < price) {
        platform::WeakRef<TimerSkipPopup> self(this);
        if (notEnoughFlow_)
            notEnoughFlow_->CheckAndProcess(price, at, [self] {
                if (TimerSkipPopup* popup = self.Get()) popup->TrySpendHardCurrency();
            });
        return;
    }
    // A refused spend leaves the popup open with its tick running, and the skip callback is not
    // called.
    if (!hardCurrency_->Spend(price, hardCurrencySource_, at, false)) return;
    finish();
}

}  // namespace hw::ui
