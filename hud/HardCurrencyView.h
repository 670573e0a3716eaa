#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/utils/RemapValue.h"
#include "hud/CurrencyCounter.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Reactive.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::ui {
class UIParticlesToTarget;
}  // namespace hw::ui

namespace hw::ui {
class LockedFeatureView;
}

namespace hw::hud {

// The HUD hard-currency counter: counts towards each new balance and flies gems in for a grant. Shown
// only while the feature is enabled (HardCurrencySettings).
class HardCurrencyView : public ui::BaseView {
  public:
    using Action = std::function<void()>;

    HardCurrencyView();

    // Authored.
    platform::Text* amountLabel = nullptr;
    platform::Transform* amountIcon = nullptr;
    platform::RectTransform* parentRectTransform = nullptr;
    std::vector<core::RemapValue> remapVisualAmount;
    ui::UIParticlesToTarget* particlesToTarget = nullptr;
    platform::Button* goToShopButton = nullptr;
    platform::GameObject* openShopImage = nullptr;
    ui::LockedFeatureView* shopLockedView = nullptr;  // over the shop button while the shop is closed

    platform::Button* GoToShopButton() const { return goToShopButton; }
    // The number the label shows.
    platform::ReadOnlyReactiveProperty<std::int32_t> CurrentAmount() const { return counter_.Current(); }
    bool IsCounting() const { return counter_.Counting().Value(); }

    void Show(bool immediately = false, Callback callback = nullptr) override;

    void SetAmount(std::int32_t amount, bool immediately = false);
    // `callback` runs when the last gem arrives.
    void DoFlyCurrency(platform::Vector3 pos, std::int32_t addAmount, bool isScenePos,
                       Action callback = nullptr, platform::Transform* target = nullptr);
    void ChangeOpenShopActivity(bool isActive);

  protected:
    void OnDestroy() override;

  private:
    void Redraw();

    CurrencyCounter counter_;
    platform::CompositeDisposable autoHide_;
};

}  // namespace hw::hud
