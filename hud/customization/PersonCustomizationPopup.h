#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hud/customization/PersonCustomizationViewType.h"
#include "people/clothes/ClothPurchase.h"
#include "platform/runtime/Inject.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class HardCurrencyController;
class MoneyController;
}  // namespace hw::core
namespace hw::people {
class AvailableClothContainer;
class ClothNotificationController;
class PeopleCurrentClothContainer;
class Person;
}  // namespace hw::people
namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform
namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services

namespace hw::hud {

class ClothSlotViewMicroPool;
class PersonCustomizeBuyClothView;
class PersonCustomizeInventoryClothView;
class PersonCustomizePreviewView;
class PersonCustomizeSelectSlotView;

// The full-screen popup in which the player dresses the people of the household: the shop and inventory
// tabs with their group list, the preview of the person, and the switcher between people.
class PersonCustomizationPopup : public ui::BasePopup {
  public:
    using Inject = platform::Deps<people::PeopleCurrentClothContainer, people::AvailableClothContainer,
                                  people::ClothNotificationController, core::MoneyController,
                                  core::HardCurrencyController, services::RewardVideoController,
                                  services::AdsSkipTicketsController>;

    // Authored.
    platform::Button* shopTabButton = nullptr;
    platform::Button* inventoryTabButton = nullptr;
    platform::Button* CloseButton = nullptr;
    platform::Button* nextPersonButton = nullptr;
    platform::Button* previousPersonButton = nullptr;
    platform::Button* randomSetClothButton = nullptr;  // shown on the wardrobe tab
    platform::Text* personCounterLabel = nullptr;
    platform::Text* TitleViewLabel = nullptr;
    platform::Text* allNotificationCounter = nullptr;
    PersonCustomizeSelectSlotView* personSelectSlotView = nullptr;
    PersonCustomizeBuyClothView* personBuyClothView = nullptr;
    PersonCustomizeInventoryClothView* personInventoryView = nullptr;
    PersonCustomizePreviewView* personPreviewView = nullptr;
    ClothSlotViewMicroPool* microPool = nullptr;

    void Construct(std::shared_ptr<people::PeopleCurrentClothContainer> worn,
                   std::shared_ptr<people::AvailableClothContainer> available,
                   std::shared_ptr<people::ClothNotificationController> seen,
                   std::shared_ptr<core::MoneyController> money,
                   std::shared_ptr<core::HardCurrencyController> hardCurrency,
                   std::shared_ptr<services::RewardVideoController> rewardVideo,
                   std::shared_ptr<services::AdsSkipTicketsController> tickets);

    // Prepares the popup for a household member (from personId on, the first who can be customised); the
    // caller then shows it. The new-person mode is not built here.
    void Setup(int personId, bool isSetupViewActive = false);
    // Household members whose model wears clothes.
    static int GetCustomizePeopleCount();

    void SetPersonCustomizationView(PersonCustomizationViewType viewType);
    void RefreshNotification();
    void SetNextPersonToCustomize() { SwitchPerson(true); }
    void SetPreviousPersonToCustomize() { SwitchPerson(false); }
    void SetTitle(const std::string& title);

    void Hide(bool immediately = false, Callback callback = nullptr) override;

    PersonCustomizationViewType CurrentView() const { return viewType_; }
    int PreviewPersonId() const;

  protected:
    void Awake() override;

  private:
    void Initialize();
    void ActivatePreview(int personId);
    void SwitchPerson(bool isNext);
    // A random outfit of free clothes for the previewed person, saved at once.
    void RandomOutfit();
    void RefreshPersonCounter();
    static std::vector<int> CustomizablePeople();
    // Puts the household model of the person back in their saved clothes.
    static void RedressHouseholdModel(int personId);

    std::shared_ptr<people::PeopleCurrentClothContainer> worn_;
    std::shared_ptr<people::AvailableClothContainer> available_;
    std::shared_ptr<people::ClothNotificationController> seen_;
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<core::HardCurrencyController> hardCurrency_;
    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    std::shared_ptr<services::AdsSkipTicketsController> tickets_;
    std::unique_ptr<people::ClothPurchase> purchase_;
    PersonCustomizationViewType viewType_ = PersonCustomizationViewType::Shop;
    bool initialized_ = false;
};

}  // namespace hw::hud
