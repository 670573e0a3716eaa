/*
 * Declares the timer skip popup, whose services come through Construct once and whose timer,
 * callbacks and options come through Init for each opening. The state from Init lives until the
 * popup is disabled, while the button bindings last until it is destroyed.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/economy/HardCurrencySkipConfig.h"
#include "core/economy/HardCurrencySource.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class HardCurrencyController;
class INotEnoughFlow;
class IReadonlyTimer;
class ISkipTimerPricing;
}  // namespace hw::core
namespace hw::services {
class RewardVideoController;
}
namespace hw::platform {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace hw::platform

namespace hw::ui {

// Finishes a running timer at once: for hard currency priced by the time left, or, for cheap skips,
// through a video the caller runs (its video button hands control back).
class TimerSkipPopup : public BasePopup {
  public:
    using Inject = platform::Deps<core::INotEnoughFlow, core::ISkipTimerPricing,
                                  services::RewardVideoController, core::HardCurrencyController>;

    // Authored.
    platform::Text* timerLabel = nullptr;
    // Shows the price, or FREE in the free tutorial mode.
    platform::Text* priceLabel = nullptr;
    platform::Slider* progressSlider = nullptr;
    platform::Button* rvButton = nullptr;
    // Takes the place of rvButton while a video is offered but none is available.
    platform::GameObject* noRvStateObject = nullptr;
    platform::Button* hcButton = nullptr;
    platform::Button* closeButton = nullptr;

    void Construct(std::shared_ptr<core::INotEnoughFlow> notEnoughFlow,
                   std::shared_ptr<core::ISkipTimerPricing> pricing,
                   std::shared_ptr<services::RewardVideoController> rewardVideo,
                   std::shared_ptr<core::HardCurrencyController> hardCurrency);

    // Call after Construct and for each opening. The callbacks may be empty, and only the one for
    // the chosen way of skipping is called; closing or expiry calls neither.
    void Init(std::shared_ptr<const core::IReadonlyTimer> timer, platform::TimeSpan totalDuration,
              std::function<void()> onRvSkipCallback, std::function<void()> onHcSkipCallback, bool canShowRv,
              core::HardCurrencySource hardCurrencySource, bool farmTutorialFreeHcOnly = false);

    // Does nothing when the popup is already closed, so the tick, UpdateUI and the button may all
    // call it.
    void ClosePopup();
    void OnRvButtonClicked();
    void OnHcButtonClicked();
    // Also run again by the not-enough flow, so it checks for itself that the popup is still open.
    void TrySpendHardCurrency();

    // Whether the video is offered: more than a minute left, videos allowed, and a price within the
    // config's noRvPrice (any price without a config).
    static bool IsRvOffered(double remainingSeconds, bool canShowRv, std::int32_t price,
                            const std::optional<core::HardCurrencySkipConfig>& config);

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Returns early without a timer and may close the popup instead of refreshing it.
    void UpdateUI();
    void UpdateButtonsState(std::int32_t price, double remainingSeconds);
    double RemainingSeconds() const;

    std::shared_ptr<core::INotEnoughFlow> notEnoughFlow_;
    std::shared_ptr<core::ISkipTimerPricing> pricing_;
    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    std::shared_ptr<core::HardCurrencyController> hardCurrency_;

    std::shared_ptr<const core::IReadonlyTimer> timer_;
    // Used only for the slider's share; zero or less leaves the slider untouched.
    platform::TimeSpan totalDuration_;
    std::function<void()> onRvSkipCallback_;
    std::function<void()> onHcSkipCallback_;
    bool canShowRv_ = false;
    core::HardCurrencySource hardCurrencySource_ = core::HardCurrencySource::WorkSkip;
    bool farmTutorialFreeHcOnly_ = false;
    // Empty only until the first Init, which puts in a default config.
    std::optional<core::HardCurrencySkipConfig> cachedConfig_;
    // The last value received. Init does not reset it, so it carries over until the service sends
    // another.
    bool isRvAvailable_ = false;
    // Starts true, so clicks that come before Init are ignored.
    bool isClosed_ = true;
    // Config and availability subscriptions of the current opening, renewed by Init.
    platform::CompositeDisposable subscriptions_;
    // The one-second refresh, stopped as soon as the popup starts to close.
    platform::Disposable tick_;
    // Removes the click listeners; cleared only in OnDestroy.
    platform::CompositeDisposable buttons_;
};

}  // namespace hw::ui
