#include "game/LocationsInstaller.h"

#include <string>

#include "core/economy/MoneyController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/TrophyRoadController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/UiBuilders.h"
#include "work/locations/LocationsButtonView.h"
#include "work/locations/LocationsButtonViewController.h"
#include "work/locations/LocationsPointInfoView.h"
#include "work/locations/LocationsPopup.h"
#include "work/locations/LocationsPopupController.h"
#include "work/rent/RentHouseView.h"
#include "work/rent/RentIncomeContainer.h"

namespace hw::game {

using platform::RectTransform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
constexpr auto& Centred = ui::UiBuilders::Node;

void InstallLocationsSceneServices(platform::ContainerBuilder& builder) {
    builder.Register<work::RentIncomeContainer>(platform::Lifetime::Singleton)
        .AsSelf()
        .As<work::IRentIncomeContainer>();
    builder.Register<work::LocationsPopupController>(platform::Lifetime::Singleton);
    builder.Register<work::LocationsButtonViewController>(platform::Lifetime::Singleton);
    builder.RegisterBuildCallback([](platform::IObjectResolver& resolver) {
        resolver.Resolve<work::LocationsButtonViewController>()->Initialize();
    });
}

void BuildLocationsButton(ui::GameScreen& gameScreen) {
    RectTransform& node = ui::UiBuilders::AnchoredNode("LocationsButton", gameScreen.transform(), {0, 0.5f},
                                                       {40, -440}, {200, 200});
    auto& view = node.gameObject().AddComponent<work::LocationsButtonView>();
    auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
    auto& showable = node.gameObject().AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;
    view.Button = &AddButton(node, "hud/locations_button");
    AddStaticLabel(Centred("Label", node, {0, -60}, {200, 60}), 36, "locations_button");
    RectTransform& badge = ui::UiBuilders::AnchoredNode("Badge", node, {1, 1}, {0, 0}, {70, 70});
    auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
    counter.counterLabel = &AddText(badge, 36);
    view.notificationCounter = &counter;
    view.SetNotificationActivity(0);
    gameScreen.views.push_back(&view);
}

void BuildRentHouseView(ui::GameScreen& gameScreen) {
    RectTransform& node =
        ui::UiBuilders::AnchoredNode("RentHouse", gameScreen.transform(), {0.5f, 0}, {0, 160}, {1040, 420});
    // Under the rest of the game screen: the tooltip and the tutorial's hand show over it.
    node.SetAsFirstSibling();
    auto& view = node.gameObject().AddComponent<work::RentHouseView>();
    auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
    auto& showable = node.gameObject().AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;
    view.houseNameLocalized = platform::LocalizedString("RentTable", "rent_hud_house");
    view.collectButtonLocalized = platform::LocalizedString("RentTable", "rent_hud_collect");
    view.incomeFormat = "+{0}/h";
    RectTransform& panel = Centred("Panel", node, {0, 110}, {1040, 200});
    ui::UiBuilders::AddImage(panel, "popups/row", false);
    view.houseNameLabel = &AddText(Centred("Name", panel, {-200, 50}, {600, 70}), 44);
    view.incomeLabel = &AddText(Centred("Income", panel, {300, 50}, {360, 70}), 40);
    view.incomeFullLabel =
        &AddStaticLabel(Centred("IncomeFull", panel, {300, 50}, {360, 70}), 40, "rent_hud_full", "RentTable");
    RectTransform& progress = Centred("Progress", panel, {-140, -45}, {700, 50});
    view.progressSliderFill = &ui::UiBuilders::AddImage(progress, "rent/progress", false);
    view.progressSliderNormalFill = "rent/progress";
    view.progressSliderFullFill = "rent/progress_full";
    view.progressSlider = &progress.gameObject().AddComponent<platform::Slider>();
    view.progressSlider->SetInteractable(false);
    view.progressLabel = &AddText(Centred("Label", progress, {0, 0}, {700, 50}), 34);
    RectTransform& collect = Centred("Collect", panel, {370, -45}, {260, 100});
    view.CollectButton = &AddButton(collect, "popups/button_green");
    view.collectLabel = &AddText(Centred("Label", collect, {0, 0}, {240, 90}), 38);
    RectTransform& waiting = Centred("Waiting", panel, {370, -45}, {260, 100});
    view.TooltipCollectButton = &AddButton(waiting, "popups/button_grey");
    AddStaticLabel(Centred("Label", waiting, {0, 0}, {240, 90}), 36, "locations_renting");
    view.TooltipRoot = &Centred("TooltipRoot", panel, {370, 10}, {0, 0});
    RectTransform& exit = Centred("Exit", node, {-380, -100}, {240, 120});
    view.ExitButton = &AddButton(exit, "popups/button_blue");
    AddStaticLabel(Centred("Label", exit, {0, 0}, {220, 100}), 38, "rent_hud_exit", "RentTable");
    view.ExitFingerPoint = &Centred("FingerPoint", exit, {0, -60}, {0, 0});
    // The box is centred on its point: kept clear of the screen's left edge.
    view.ExitTooltipPoint = &Centred("TooltipPoint", exit, {80, 70}, {0, 0});
    RectTransform& furniture = Centred("BuyFurniture", node, {380, -100}, {240, 120});
    view.BuyFurnitureButton = &AddButton(furniture, "hud/furniture_button");
    AddStaticLabel(Centred("Label", furniture, {0, 0}, {220, 100}), 38, "rent_hud_furniture", "RentTable");
    RectTransform& badge = ui::UiBuilders::AnchoredNode("Badge", furniture, {1, 1}, {0, 0}, {70, 70});
    auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
    counter.counterLabel = &AddText(badge, 36);
    view.buyFurnitureNotificationCounter = &counter;
    view.SetNotificationStatus(0);
    view.BuyFurnitureFingerPoint = &Centred("FingerPoint", furniture, {0, -60}, {0, 0});
    view.BuyFurnitureTooltipPoint = &Centred("TooltipPoint", furniture, {-60, 70}, {0, 0});
    node.gameObject().SetActive(false);
    gameScreen.SetRentHouseView(&view);
}

void BuildLocationsCards(work::LocationsPopup& popup, RectTransform& body) {
    for (int p = 0; p < work::LocationsPopup::kHouseCount; ++p) {
        RectTransform& row =
            Centred(std::to_string(p), body, {0, -600 + 220 * static_cast<float>(p)}, {900, 200});
        row.gameObject().AddComponent<platform::Image>().SetSprite("popups/row");
        auto& card = row.gameObject().AddComponent<work::LocationsPointInfoView>();
        card.nameLabel = &AddText(Centred("Name", row, {-200, 50}, {460, 80}), 44);
        RectTransform& collected = Centred("Collected", row, {0, 0}, {900, 210});
        card.collectedState = &collected.gameObject();
        card.timeUntilCollectLabel = &AddText(Centred("Time", collected, {-200, -50}, {460, 70}), 38);
        RectTransform& collect = Centred("Collect", collected, {140, 0}, {220, 120});
        card.enabledCollectButtonRoot = &collect.gameObject();
        card.collectButton = &AddButton(collect, "popups/button_green");
        card.rentalCollectButtonLabel = &AddText(Centred("Label", collect, {0, 0}, {200, 100}), 44);
        RectTransform& waiting = Centred("Waiting", collected, {140, 0}, {220, 120});
        card.disabledCollectButtonRoot = &waiting.gameObject();
        ui::UiBuilders::AddImage(waiting, "popups/button_grey", false);
        AddStaticLabel(Centred("Label", waiting, {0, 0}, {200, 100}), 36, "locations_renting");
        RectTransform& visit = Centred("Visit", collected, {340, 0}, {160, 120});
        card.visitButton = &AddButton(visit, "popups/button_blue");
        AddStaticLabel(Centred("Label", visit, {0, 0}, {150, 100}), 36, "locations_visit");
        RectTransform& current = Centred("Current", row, {200, 0}, {440, 120});
        AddStaticLabel(current, 40, "locations_here");
        card.currentState = &current.gameObject();
        RectTransform& locked = Centred("Locked", row, {200, 0}, {440, 120});
        AddStaticLabel(locked, 40, "locations_locked");
        card.lockedState = &locked.gameObject();
        card.SetNextState();
        card.UpdateRentalProgress(-1);
        popup.pointInfoViews[static_cast<std::size_t>(p)] = &card;
    }
}

}  // namespace hw::game
