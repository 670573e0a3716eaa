#include "house/buying/BuyAreaPopup.h"

#include "core/economy/MoneyController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/SmartFormat.h"
#include "platform/ui/Text.h"

namespace hw::house {

void BuyAreaPopup::Awake() {
    ui::BasePopup::Awake();
    platform::WeakRef<BuyAreaPopup> self(this);
    if (buyButton)
        buyButton->onClick().AddListener([self] {
            if (BuyAreaPopup* popup = self.Get()) popup->ClickBuy();
        });
    if (closeButton)
        closeButton->onClick().AddListener([self] {
            if (BuyAreaPopup* popup = self.Get()) popup->ClickClose();
        });
}

void BuyAreaPopup::Initialize(std::string roomName, bool isGoal, int upgradeIndex, int maxUpgradeIndex,
                              std::int32_t cost, platform::Vector3 followPoint) {
    cost_ = cost;
    isGoal_ = isGoal;
    followPoint_ = followPoint;
    SetContentActive(true);
    if (roomNameLabel) {
        if (!isGoal && buySentence && !buySentence->IsEmpty())
            roomNameLabel->SetText(
                buySentence->GetLocalizedString({platform::SmartValue(std::move(roomName))}));
        else
            roomNameLabel->SetText(std::move(roomName));
    }
    if (stageLabel) stageLabel->SetText(platform::Format("{0}/{1}", upgradeIndex + 1, maxUpgradeIndex - 1));
    if (costLabel) costLabel->SetText(platform::Format("<sprite index=0>{0}", cost));
}

void BuyAreaPopup::ClickBuy() {
    core::MoneyController* money = core::MoneyController::Instance();
    if (!money || money->Money().Value() < cost_) return;
    onBuy_.Invoke();
}

void BuyAreaPopup::ClickClose() {
    onHideClick_.Invoke();
}

void BuyAreaPopup::HideWithoutClosePopup(Callback callback) {
    SetContentActive(false);
    if (callback) callback();
}

void BuyAreaPopup::SetContentActive(bool active) {
    platform::Transform& root = transform();
    for (int i = 0; i < root.childCount(); ++i) root.GetChild(i)->gameObject().SetActive(active);
}

}  // namespace hw::house
