#include "game/LocationsInstaller.h"

#include <string>

#include "core/economy/MoneyController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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
        // A visit has no way back to the reached house yet: the button waits for it.
        visit.gameObject().SetActive(false);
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
