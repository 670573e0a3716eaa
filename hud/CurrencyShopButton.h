#pragma once

#include <memory>

#include "core/model/ShopSectionType.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/ui/Button.h"

namespace hw::core {
class IFarmTutorialHudCurrencyShopGate;
}
namespace hw::platform {
class GameObject;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::ui {
class LockedFeatureView;
class PopupManager;
}  // namespace hw::ui

namespace hw::hud {

// The shop button of a HUD currency widget: a tap opens the shop at the widget's section while the
// trophy road has unlocked the shop and the farm tutorial does not block it, and the plus sign shows
// exactly then. The services outlive the binding (they belong to the scope that owns it).
class CurrencyShopButton {
  public:
    struct Services {
        std::shared_ptr<progression::TrophyRoadController> trophyRoad;
        std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate;
        std::shared_ptr<ui::PopupManager> popupManager;
    };

    ~CurrencyShopButton() { Unbind(); }

    // `plusSign` and `locked` (the locked look while the shop is closed) may be empty; a missing button
    // binds only those.
    void Bind(platform::Button* button, platform::GameObject* plusSign, ui::LockedFeatureView* locked,
              core::ShopSectionType section, Services services);
    void Unbind();

  private:
    platform::WeakRef<platform::Button> button_;  // the scene may destroy it first
    platform::UiEvent<>::ListenerId listener_ = 0;
    platform::CompositeDisposable plusSign_;
};

}  // namespace hw::hud
