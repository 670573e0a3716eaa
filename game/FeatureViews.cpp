#include "game/FeatureViews.h"

#include <nlohmann/json.hpp>

#include "events/popups/EventPopupsBuilder.h"
#include "farm/fields/FarmPopupsBuilder.h"
#include "farm/orders/crops/board/OrdersViewsBuilder.h"
#include "farm/orders/shell/hud/FarmHudBuilder.h"
#include "farm/orders/tutorial/FarmTutorialWelcomePopup.h"
#include "game/HouseServicesInstaller.h"
#include "house/ui/HouseViewsBuilder.h"
#include "hud/CurrencySetupInPopup.h"
#include "hud/GoalsButtonsBuilder.h"
#include "hud/HudPopupsBuilder.h"
#include "hud/OfferColumnBuilder.h"
#include "hud/customization/CustomizationViewsBuilder.h"
#include "life/ui/LifePopupsBuilder.h"
#include "minigames/MiniGameScene.h"
#include "platform/engine/AssetService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "progression/daily_login/DailyLoginViewsBuilder.h"
#include "progression/goals/GoalsPopupBuilder.h"
#include "progression/trophy_road/TrophyRoadViewsBuilder.h"
#include "shop/OfferPopupsBuilder.h"
#include "shop/ShopPopupsBuilder.h"
#include "shop/offers/OfferViewsBuilder.h"
#include "ui/popups/CommonPopupsBuilder.h"
#include "ui/popups/PopupConfig.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenesTransitionPopup.h"
#include "work/locations/LocationsViewsBuilder.h"
#include "work/popup/WorkViewsBuilder.h"
#include "work/rent/RentHouseViewBuilder.h"

namespace hw::game {

namespace {

// The features' buttons and panels on the game screen, in this order.
constexpr void (*kGameScreenViews[])(ui::GameScreen&) = {
    work::BuildWorkButton,
    work::BuildLocationsButton,
    work::BuildRentHouseView,
    hud::BuildGoalsButtons,
    progression::BuildTrophyRoadButton,
    progression::BuildDailyLoginButton,
    minigames::BuildOpenSceneButton,
    house::BuildFurnitureButton,
    shop::BuildShopButton,
    shop::BuildAdOfferButton,
    // The offer buttons' column, the starter pack's, the premium road's and the house offer's among them.
    hud::BuildOfferColumn,
    farm::BuildFarmHud,
};

// The scene popups, in the order they are made: a later one lies over an earlier one.
constexpr void (*kScenePopups[])(ui::PopupManager&) = {
    shop::BuildEnergyPopup,
    // The HUD's currency bar comes into the shop while it is open.
    [](ui::PopupManager& manager) { shop::BuildShopPopup(manager, hud::CurrencySetupInPopup::AddTo); },
    hud::BuildAdsSkipTicketsTutorialPopup,
    life::BuildGameIntersPopup,
    hud::BuildDeeplinkPopup,
    hud::BuildSettingsPopup,
    shop::BuildNotEnoughHardCurrencyPopup,
    hud::BuildStartNewGamePopup,
    hud::BuildSelectNamePopup,
    work::BuildWorkPopup,
    ui::BuildTimerSkipPopup,
    // The double-rent offer's button in its header.
    [](ui::PopupManager& manager) { work::BuildLocationsPopup(manager, shop::AddDoubleRentButton); },
    ui::BuildConfirmPopup,
    ui::BuildTutorialWorkPopup,
    progression::BuildGoalsPopup,
    hud::BuildSelectGenderPopup,
    hud::BuildPersonDataPopup,
    life::BuildLosePopup,
    life::BuildSelectPersonPopup,
    progression::BuildDailyLoginPopup,
    // The scripted events' dialogue, event and monologue cards sit with the other scene popups.
    events::BuildEventPopups,
    [](ui::PopupManager& manager) { house::BuildBuyAreaPopup(manager, BuyAreaPopupLinks()); },
    hud::BuildPersonCustomizationPopup,
    house::BuildBuyFurniturePopup,
    farm::BuildSeedPopup,
    shop::BuildWelcomeBackPopup,
    shop::BuildJobPremiumPopup,
    shop::BuildDoubleRentPopup,
    shop::BuildAdBlockPopup,
    shop::BuildHotOfferPopup,
    shop::BuildRetroPackPopup,
    shop::BuildStarterPackOfferPopup,
    shop::BuildTrophyPremiumAdvertPopup,
    shop::BuildTrophyPremiumPopup,
    shop::BuildLocationPackPopup,
    // Over every other popup: the trips between house and farm pass under it.
    [](ui::PopupManager& manager) { ui::BuildScenesTransitionPopup(manager); },
};

// A numbered popup: its id, its template's asset key (an instance is named after it) and its builder.
struct NumberedPopup {
    ui::PopupId id;
    const char* key;
    void (*build)(platform::GameObject& root, const nlohmann::json* data);
};

constexpr NumberedPopup kNumberedPopups[] = {
    {ui::PopupId::UpgradeRoom, "UpgradeRoomPopup", house::BuildUpgradeRoomPopup},
    {ui::PopupId::LowCashOffer, "LowCashOfferPopup", shop::BuildLowCashOfferPopup},
    // The HUD's currency bar comes into the trophy road's popup while it is open.
    {ui::PopupId::TrophyRoad, "TrophyRoadPopup",
     [](platform::GameObject& root, const nlohmann::json*) {
         progression::BuildTrophyRoadPopup(root, hud::CurrencySetupInPopup::AddTo);
     }},
    {ui::PopupId::PlotUpgrade, "PlotUpgradePopup", farm::BuildPlotUpgradePopup},
    {ui::PopupId::Storage, "StoragePopup", farm::BuildStoragePopup},
    {ui::PopupId::FarmOrders, "FarmOrdersPopup", farm::BuildFarmOrdersPopup},
    {ui::PopupId::RemoveGrowingPlotConfirm, "RemoveGrowingPlotConfirmPopup",
     farm::BuildRemoveGrowingPlotConfirmPopup},
    // The flower and the vegetable field's offers share one template.
    {ui::PopupId::PlotExpansionFlowers, "PlotExpansionPopup", farm::BuildPlotExpansionPopup},
    {ui::PopupId::PlotExpansionVegetables, "PlotExpansionPopup", farm::BuildPlotExpansionPopup},
    {ui::PopupId::FarmTutorialWelcome, "FarmTutorialWelcomePopup", farm::BuildFarmTutorialWelcomePopup},
    {ui::PopupId::FarmTutorialConclusion, "FarmTutorialConclusionPopup",
     farm::BuildFarmTutorialConclusionPopup},
};

}  // namespace

void BuildFeatureViews(ui::GameScreen& gameScreen) {
    for (auto build : kGameScreenViews) build(gameScreen);
}

ui::PopupManager& BuildScenePopups(platform::Transform& parent) {
    platform::Canvas& canvas = platform::UiFactory::CreateCanvas("Popups", 10);
    canvas.transform().SetParent(&parent, false);
    auto& manager = canvas.gameObject().AddComponent<ui::PopupManager>();
    for (auto build : kScenePopups) build(manager);
    return manager;
}

void RegisterPopupTemplates(platform::AssetService& assets) {
    for (const NumberedPopup& popup : kNumberedPopups) {
        auto made = std::make_shared<platform::Template>(popup.key, popup.build);
        assets.Register<platform::Template>(popup.key, [made] { return made; });
    }
}

std::vector<std::shared_ptr<const ui::PopupConfig>> PopupConfigs() {
    std::vector<std::shared_ptr<const ui::PopupConfig>> configs;
    for (const NumberedPopup& popup : kNumberedPopups) {
        auto config = std::make_shared<ui::PopupConfig>();
        config->Id = popup.id;
        config->AssetReference = core::AssetReference(popup.key);
        config->IsLegacy = false;
        configs.push_back(std::move(config));
    }
    return configs;
}

}  // namespace hw::game
