#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/utils/RemapValue.h"
#include "hud/CurrencyCounter.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Reactive.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::ui {
class UIParticlesToTarget;
}  // namespace hw::ui

namespace hw::ui {
class LockedFeatureView;
}

namespace hw::hud {

// The HUD money counter: counts towards each new balance, flies coins in for a gain and shows a change
// label for a loss.
class MoneyView : public ui::BaseView {
  public:
    using Action = std::function<void()>;

    MoneyView();

    // Authored.
    platform::Text* moneyLabel = nullptr;
    platform::Transform* moneyIcon = nullptr;
    platform::RectTransform* parentRectTransform = nullptr;
    ui::UIParticlesToTarget* moneyToTarget = nullptr;
    std::vector<core::RemapValue> remapVisualMoney;
    platform::Button* goToShopSectionButton = nullptr;
    platform::GameObject* openShopImage = nullptr;
    ui::LockedFeatureView* shopLockedView = nullptr;  // over the shop button while the shop is closed
    platform::Text* addMoneyLabel = nullptr;
    platform::RectTransform* addMoneyRectTransform = nullptr;
    platform::Color defaultMoneyColor = platform::Color::White();
    platform::Color notEnoughMoneyColor{1, 0.3f, 0.3f, 1};
    platform::Color addMoneyColor{0.3f, 1, 0.3f, 1};
    platform::Color subMoneyColor{1, 0.3f, 0.3f, 1};

    // The displayed amount.
    platform::ReadOnlyReactiveProperty<std::int32_t> CurrentMoney() const { return counter_.Current(); }
    std::int32_t TargetMoney() const { return counter_.Target(); }
    bool IsCounting() const { return counter_.Counting().Value(); }

    void SetMoney(std::int32_t money, bool immediately);
    // `action` runs when the change label ends.
    void DoChangeMoney(std::int32_t addMoney, Action action = nullptr);
    // `callback` runs when the first coin arrives.
    void DoFlyMoney(platform::Vector3 pos, std::int32_t addMoney, bool isScenePos, Action callback = nullptr,
                    platform::Transform* target = nullptr);
    void ChangePlusIconActivity(bool isActive);
    // The rejected-purchase blink.
    void BlinkNotEnoughMoney();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Redraw();
    bool IsTrophyRoadPopupShown() const;
    void StartAutoHideWatch();

    CurrencyCounter counter_;
    platform::CompositeDisposable autoHide_;
};

}  // namespace hw::hud
