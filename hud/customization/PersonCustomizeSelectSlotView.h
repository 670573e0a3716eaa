#pragma once

#include <vector>

#include "hud/customization/CustomizationContext.h"
#include "hud/customization/PersonCustomizationViewType.h"
#include "people/clothes/ClothEnums.h"
#include "people/clothes/SlotData.h"
#include "people/types/GenderType.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::people {
class AvailableClothContainer;
class ClothNotificationController;
}  // namespace hw::people

namespace hw::hud {

class PersonCustomizeBuyClothView;
class PersonCustomizeInventoryClothView;
class PersonCustomizePreviewView;
class PersonCustomizationPopup;

// The group list of the clothes tabs: one button per clothes group with its new-clothes badge. A tap opens
// the group's items in the inventory or the shop page, as the tab says. While a new person is dressed it
// owns the save button: a confirmed answer saves the outfit and closes the popup behind the scene cover.
class PersonCustomizeSelectSlotView : public ui::BaseView {
  public:
    struct GroupButtonView {
        platform::Button* Button = nullptr;
        platform::Text* Label = nullptr;
        platform::Text* NotificationCounter = nullptr;
    };
    struct ClothSlotData {
        people::GroupType groupType = people::GroupType::None;
        GroupButtonView groupButtonView;
        std::vector<people::SlotData> SlotsData;  // as filtered by the last SetInventory
        // The preview's framing while the group is open: a close-up of the top or of the bottom.
        bool zoomToTop = false;
        bool zoomToBottom = false;
    };

    // Authored.
    std::vector<ClothSlotData> buttonSlotsData;
    platform::GameObject* noSlotsToBuyRoot = nullptr;

    void SetContext(const CustomizationContext& context) { context_ = context; }
    // The dressing step of a new person: Show takes over the save button.
    void SetupForTutorial(bool isTutorialViewActive) { isSetupViewActive_ = isTutorialViewActive; }
    void Initialize(PersonCustomizationPopup* popup, PersonCustomizeBuyClothView* buyClothView,
                    PersonCustomizeInventoryClothView* inventoryClothView,
                    PersonCustomizePreviewView* previewView, people::AvailableClothContainer* available,
                    people::ClothNotificationController* seen);
    // Fills every group for the tab: the owned items (inventory) or those for sale (shop). A group with
    // at least one item is shown, a single one included.
    void SetInventory(PersonCustomizationViewType viewType);
    // The new items of the gender's groups: not owned and not seen yet.
    int GetAllNotification(people::GenderType genderType) const;

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;
    bool IsActive() const { return isActive_; }

  private:
    void OpenGroup(std::size_t index);
    void AskToFinishNewPerson();
    void FinishNewPerson();

    PersonCustomizationPopup* popup_ = nullptr;
    PersonCustomizeBuyClothView* buyClothView_ = nullptr;
    PersonCustomizeInventoryClothView* inventoryClothView_ = nullptr;
    PersonCustomizePreviewView* previewView_ = nullptr;
    people::AvailableClothContainer* available_ = nullptr;
    people::ClothNotificationController* seen_ = nullptr;
    PersonCustomizationViewType viewType_ = PersonCustomizationViewType::Shop;
    bool isActive_ = false;
    bool isSetupViewActive_ = false;
    CustomizationContext context_;
};

}  // namespace hw::hud
