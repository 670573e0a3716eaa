#pragma once

#include <memory>

#include "core/hud/IShopOpener.h"
#include "core/model/ShopSectionType.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Observable.h"

namespace hw::core {
class IFarmTutorialHudCurrencyShopGate;
}  // namespace hw::core
namespace hw::progression {
class TrophyRoadController;
}

namespace hw::ui {
class PopupManager;
}  // namespace hw::ui

namespace hw::shop {

// The HUD currency buttons open the shop only once the trophy road has unlocked it and while the farm
// tutorial does not block it.
bool CanOpenShopFromHud(const progression::TrophyRoadController* trophyRoad,
                        const core::IFarmTutorialHudCurrencyShopGate* shopGate);
// The same condition as a stream, for the buttons' plus signs.
platform::Observable<bool> ShopAvailableFromHud(const progression::TrophyRoadController* trophyRoad,
                                                const core::IFarmTutorialHudCurrencyShopGate* shopGate);

// Opens the scene's shop popup (initialized on its first opening) at a section.
void OpenShopAtSection(ui::PopupManager* popupManager, core::ShopSectionType section);

// The same, for the folders below the shop.
class ShopOpener final : public core::IShopOpener {
  public:
    using Inject = platform::Deps<ui::PopupManager>;
    explicit ShopOpener(std::shared_ptr<ui::PopupManager> popupManager)
        : popupManager_(std::move(popupManager)) {}
    void OpenShopAtSection(core::ShopSectionType section) override {
        shop::OpenShopAtSection(popupManager_.get(), section);
    }

  private:
    std::shared_ptr<ui::PopupManager> popupManager_;
};

}  // namespace hw::shop
