#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/hud/INewPersonSetup.h"
#include "hud/customization/CustomizationContext.h"
#include "hud/customization/PersonCustomizationViewType.h"
#include "people/clothes/ClothPurchase.h"
#include "people/person/ActionType.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Inject.h"
#include "platform/ui/LocalizedString.h"
#include "ui/popups/SceneCoveringPopup.h"
#include "ui/views/UIToolTipView.h"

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
class GameObject;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform
namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services

namespace hw::hud {

class ClothSlotViewMicroPool;
class CustomizationTabSelectionView;
class PersonCustomizeBuyClothView;
class PersonCustomizeInventoryClothView;
class PersonCustomizePreviewView;
class PersonCustomizeSelectSlotView;
class PersonCustomizeSetupView;

// The full-screen popup in which the player dresses the people of the household: the shop and inventory
// tabs with their group list, the preview of the person, and the switcher between people. A person a
// scripted event creates is set up here too: gender, skin and name first, then the clothes, then a last
// question; the event gets the name once the popup has closed.
class PersonCustomizationPopup : public ui::SceneCoveringPopup, public core::INewPersonSetup {
  public:
    using Inject = platform::Deps<people::PeopleCurrentClothContainer, people::AvailableClothContainer,
                                  people::ClothNotificationController, core::MoneyController,
                                  core::HardCurrencyController, services::RewardVideoController,
                                  services::AdsSkipTicketsController>;

    // Published as soon as it exists: the popup starts inactive, before anything wakes it.
    PersonCustomizationPopup() { Publish(this); }
    ~PersonCustomizationPopup() override { Withdraw(this); }

    // Authored.
    // The interactive goals that opening the popup stands for: opening it for the household completes the
    // story goals of these kinds, and the story goals' focus points the player at the HUD's customise
    // button for them.
    std::vector<people::ActionType> InteractiveGoalTypesToCompleteOnOpen;
    bool CompletesOnOpen(people::ActionType type) const {
        return std::find(InteractiveGoalTypesToCompleteOnOpen.begin(),
                         InteractiveGoalTypesToCompleteOnOpen.end(),
                         type) != InteractiveGoalTypesToCompleteOnOpen.end();
    }
    CustomizationTabSelectionView* setupPersonTabView = nullptr;
    CustomizationTabSelectionView* selectBuyClothTabView = nullptr;
    CustomizationTabSelectionView* selectInventoryTabView = nullptr;
    PersonCustomizeSetupView* personCustomizeSetupView = nullptr;
    // The save button of a new person's set-up, its panel and its label's two texts.
    platform::Button* saveButton = nullptr;
    platform::GameObject* saveSetupPersonView = nullptr;
    platform::Text* saveButtonLabel = nullptr;
    platform::LocalizedString saveButtonNextLocalized;
    platform::LocalizedString saveButtonPlayTheGameLocalized;
    // The closing question of a new person's set-up.
    platform::LocalizedString popupHeaderString;
    platform::LocalizedString popupInfoString;
    platform::LocalizedString popupAcceptString;
    platform::LocalizedString popupRefuseString;
    platform::Button* CloseButton = nullptr;
    // The help button: what to do on this step, in the HUD tooltip at the anchor, for a few seconds. It sits
    // at the top while a new person is set up and at the bottom otherwise, where the random-outfit
    // button's place changes with it.
    platform::Button* helpButton = nullptr;
    platform::RectTransform* helpButtonToolTipOffset = nullptr;
    // The popup's own tooltip for the help, over its content (the game screen's lies under the popups);
    // without one the game screen's is used.
    ui::UIToolTipView* helpToolTip = nullptr;
    float helpTooltipDuration = 4;
    platform::LocalizedString helpCreatePersonLocalizedString;
    platform::LocalizedString helpDressPersonLocalizedString;
    platform::Transform* helpButtonTopContainer = nullptr;
    platform::Vector2 helpButtonTopToolTipOffset;
    ui::UIToolTipView::DirectionType helpButtonTopToolTipDirection = ui::UIToolTipView::DirectionType::Up;
    platform::Transform* helpButtonBottomContainer = nullptr;
    platform::Vector2 helpButtonBottomToolTipOffset;
    ui::UIToolTipView::DirectionType helpButtonBottomToolTipDirection =
        ui::UIToolTipView::DirectionType::Down;
    platform::Transform* randomButtonTopContainer = nullptr;
    platform::Transform* randomButtonBottomContainer = nullptr;
    platform::Button* nextPersonButton = nullptr;
    platform::Button* previousPersonButton = nullptr;
    platform::Button* randomSetClothButton = nullptr;  // shown on the wardrobe tab
    // A new random outfit punches the button and bursts its sparkles.
    platform::ParticleSystem* randomSetClothUIParticle = nullptr;
    // The content's height: shorter while a new person is set up (the save button stands under it), and
    // how far the group list and the wardrobe page stand clear of the save button then.
    float setupContentHeight = 0;
    float defaultContentHeight = 0;
    float setupBottomOffset = 0;
    platform::RectTransform* contentRectTransform = nullptr;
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

    // Prepares the popup for a household member (from personId on, the first who can be customised), or,
    // with isSetupViewActive, for setting up the new person personId; the caller then shows it.
    void Setup(int personId, bool isSetupViewActive = false);
    // A new person's set-up, shown at once; onClosed gets the name once the popup has closed. A set-up
    // still open is finished first, with the name it holds.
    void Open(int personId, std::function<void(const std::string& name)> onClosed) override;
    // A set-up waits for its name.
    bool IsSettingUp() const { return static_cast<bool>(onClosed_); }
    // Household members whose model wears clothes.
    static int GetCustomizePeopleCount();

    void SetPersonCustomizationView(PersonCustomizationViewType viewType);
    void RefreshNotification();
    void SetNextPersonToCustomize() { SwitchPerson(true); }
    void SetPreviousPersonToCustomize() { SwitchPerson(false); }
    // Drops a title still loading.
    void SetTitle(const std::string& title);
    // Shows "..." until the tab's title has loaded, then the title, repaired for a right-to-left
    // language; a failed load is logged and shows "Error".
    void LoadTitle(const platform::LocalizedString& title);
    const CustomizationContext& Context() const { return context_; }

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

    static constexpr float kCreateHelpShowSeconds = 2.0f;
    static constexpr float kDressHelpShowSeconds = 1.0f;
    static constexpr float kSwitcherPunchSeconds = 0.2f;
    static constexpr float kSwitcherFadeInSeconds = 0.2f;
    static constexpr float kSwitcherHoldSeconds = 2.0f;
    static constexpr float kSwitcherFadeOutSeconds = 1.0f;
    static constexpr float kSwitcherRestAlpha = 0.9f;
    static constexpr float kRandomPunch = 0.2f;
    static constexpr float kRandomPunchSeconds = 0.3f;

    PersonCustomizationViewType CurrentView() const { return viewType_; }
    int PreviewPersonId() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Initialize();
    void SetupNewPerson(int personId);
    void SetupHouseholdMember(int personId);
    // Story goals that looking at the household's clothes stands for are done.
    void CompleteGoalsDoneByOpening();
    // The gender, skin and name are chosen: on to the clothes.
    void OnDnaConfirmed();
    // Hands the name to the waiting event; false when none waits.
    bool FinishSetUp();
    // The waiting event's answer with the name as it stands now, taken off the popup; null when none waits.
    std::function<void()> TakeSetUpAnswer();
    void SetSaveLabel(const platform::LocalizedString& text);
    // From now on the help button shows this help.
    void SetHelp(const platform::LocalizedString& text, float showDuration);
    void ShowHelp(const platform::LocalizedString& text, float showDuration);
    // The help and random-outfit buttons at the top (a new person) or at the bottom.
    void PlaceCornerButtons(bool top);
    void ShowTitle(const std::string& title);
    void ActivatePreview(int personId);
    void SwitchPerson(bool isNext);
    // The switcher's buttons stand out for a while, then settle back a little faded.
    void FlashSwitcher();
    // A random outfit of free clothes for the previewed person, saved at once.
    void RandomOutfit();
    void RefreshPersonCounter();
    // The content's height and the bottom edges of the group list and the wardrobe page for the mode.
    void LayOutContent(bool setup);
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
    CustomizationContext context_;
    // In a new person's set-up the clothes wait until gender, skin and name are confirmed.
    bool dnaPending_ = false;
    bool hiding_ = false;
    // The bottom edges of the group list and the wardrobe page as authored, lifted from while a new person
    // is set up.
    float selectSlotBottom_ = 0;
    float inventoryBottom_ = 0;
    std::uint64_t titleRequest_ = 0;
    ui::UIToolTipView::DirectionType helpDirection_ = ui::UIToolTipView::DirectionType::Down;
    char helpTag_ = 0;  // tags the help tooltip's timer
    std::function<void(const std::string& name)> onClosed_;
};

}  // namespace hw::hud
