#pragma once

#include <memory>
#include <string>
#include <vector>

#include "people/pets/BuyPetsSettings.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class HardCurrencyController;
}
namespace hw::people {
class PetsController;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services
namespace hw::ui {
class GameScreen;
class ScreenManager;
}  // namespace hw::ui

namespace hw::hud {

class BuyPetView;

// The HUD pet offer: one kind at a time, in the order the trophy road opens their features, each once its
// feature is open and no sooner than the settings' delay after the last purchase ("LastPetUnlockTime").
class BuyPetsButtonViewController {
  public:
    static constexpr const char* kLastPetUnlockTimeKey = "LastPetUnlockTime";

    using Inject = platform::Deps<ui::ScreenManager, people::PetsController,
                                  progression::TrophyRoadController, core::HardCurrencyController,
                                  services::AdsSkipTicketsController, services::RewardVideoController>;
    BuyPetsButtonViewController(std::shared_ptr<ui::ScreenManager> screens,
                                std::shared_ptr<people::PetsController> pets,
                                std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                std::shared_ptr<core::HardCurrencyController> hardCurrency,
                                std::shared_ptr<services::AdsSkipTicketsController> tickets,
                                std::shared_ptr<services::RewardVideoController> rewardVideo);
    ~BuyPetsButtonViewController();
    BuyPetsButtonViewController(const BuyPetsButtonViewController&) = delete;
    BuyPetsButtonViewController& operator=(const BuyPetsButtonViewController&) = delete;

    // Once the house's pets are spawned and the rent visit is decided: builds the offer list and waits
    // for its first entry. Nothing is offered in a rent visit.
    void Initialize();
    void Dispose();

    // The entry shown or waited for; nullptr when nothing is left to offer.
    const people::PetData* CurrentEntry() const;

  private:
    ui::GameScreen* Screen() const;
    BuyPetView* View() const { return view_.Get(); }
    void WaitForEntry();
    void ShowOffer();
    void ShowHardCurrencyOffer(const people::PetData& entry);
    void ShowVideoOffer(const people::PetData& entry);
    void OnHardCurrencyTap(const people::PetData& entry);
    void OnVideoTap(const people::PetData& entry);
    void OnWatched(const people::PetData& entry, bool watched);
    void BuyPet(people::PetData entry);
    void HideView();
    void SetButtonInteractable(bool interactable);

    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<people::PetsController> pets_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<core::HardCurrencyController> hardCurrency_;
    std::shared_ptr<services::AdsSkipTicketsController> tickets_;
    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    platform::WeakRef<BuyPetView> view_;  // the scene may destroy it first

    platform::DateTime lastPetUnlockDateTime_ = platform::DateTime::MinValue();
    std::vector<people::PetData> petDataToUnlock_;
    platform::Disposable unlockTimerDisposable_;
    platform::Disposable rvAvailableDisposable_;
    platform::Disposable rvSkipAvailableDisposable_;
    platform::Disposable unlockFeatureDisposable_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::hud
