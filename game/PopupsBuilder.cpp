#include "game/PopupsBuilder.h"

#include <string>
#include <utility>

#include "core/localization/LanguageConfigMapping.h"
#include "core/localization/LanguageDropdownController.h"
#include "core/localization/LocalizeStaticText.h"
#include "hud/AdsSkipTicketsTutorialPopup.h"
#include "hud/DeeplinkPopup.h"
#include "hud/FullScreenPopupBehavior.h"
#include "hud/SettingsPopup.h"
#include "hud/StartNewGamePopup.h"
#include "life/hudflow/GameIntersPopup.h"
#include "life/lose/LosePopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "shop/EnergyPopup.h"
#include "shop/NotEnoughHardCurrencyPopup.h"
#include "shop/ShopPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/DropdownOptionButtons.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/SettingsToggleButtonView.h"
#include "ui/views/UiBuilders.h"

namespace hw::game {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;
namespace UiFactory = platform::UiFactory;

namespace {

const Color kBlockerColor{0, 0, 0, 0.6f};

using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddStaticLabel;
constexpr auto& Centred = ui::UiBuilders::Node;

struct PopupParts {
    RectTransform* body = nullptr;
    Button* close = nullptr;
};

// A full-screen popup of type T under the popup canvas: the dimming blocker, the body that slides and
// scales in, the title and the close button on the body's corner. Starts inactive.
template <class T>
T& BuildPopup(ui::PopupManager& manager, RectTransform& canvas, const char* name, const char* titleEntry,
              Vector2 bodySize, bool showCurrencyViews, PopupParts& parts) {
    RectTransform& root = UiFactory::CreateNode(name, &canvas);
    GameObject& obj = root.gameObject();
    obj.SetActive(false);
    UiFactory::Stretch(root);

    RectTransform& blocker = UiFactory::CreateNode("Blocker", &root);
    UiFactory::Stretch(blocker);
    Image& dim = blocker.gameObject().AddComponent<Image>();
    dim.SetColor(kBlockerColor);  // a raycast target: taps under the popup stop here

    RectTransform& body = Centred("Body", root, {0, 0}, bodySize);
    body.gameObject().AddComponent<Image>().SetSprite("popups/body");
    RectTransform& title = Centred("Title", body, {0, bodySize.y / 2 - 90}, {bodySize.x - 160, 90});
    AddStaticLabel(title, 60, titleEntry);

    RectTransform& closeNode = Centred("Close", root, {bodySize.x / 2 - 50, bodySize.y / 2 - 50}, {110, 110});
    Button& close = AddButton(closeNode, "popups/close");

    auto& popup = obj.AddComponent<T>();
    auto& group = obj.AddComponent<platform::CanvasGroup>();
    auto& showable = obj.AddComponent<ui::PopupShowable>();
    showable.canvasGroup = &group;
    showable.viewRoot = &body;
    showable.closeButtonIcon = close.gameObject().GetComponent<Image>();
    popup.showable = &showable;
    obj.AddComponent<hud::FullScreenPopupBehavior>().showCurrencyViews = showCurrencyViews;
    manager.popups.push_back(&popup);

    parts.body = &body;
    parts.close = &close;
    return popup;
}

void BuildEnergyPopup(ui::PopupManager& manager, RectTransform& canvas) {
    PopupParts parts;
    auto& popup = BuildPopup<shop::EnergyPopup>(manager, canvas, "EnergyPopup", "energy_popup_title",
                                                {900, 900}, false, parts);
    popup.closeButton = parts.close;
    RectTransform& message = Centred("Message", *parts.body, {0, 80}, {760, 220});
    AddStaticLabel(message, 44, "energy_popup_message");
    RectTransform& shopNode = Centred("Shop", *parts.body, {0, -280}, {520, 140});
    popup.shopButton = &AddButton(shopNode, "popups/button_green");
    AddStaticLabel(Centred("Label", shopNode, {0, 0}, {480, 110}), 48, "energy_popup_shop");
}

void BuildShopPopup(ui::PopupManager& manager, RectTransform& canvas) {
    PopupParts parts;
    // The player keeps seeing the balance while shopping.
    auto& popup =
        BuildPopup<shop::ShopPopup>(manager, canvas, "ShopPopup", "shop_title", {1000, 1600}, true, parts);
    popup.closeButton = parts.close;
}

void BuildAdsSkipTicketsTutorialPopup(ui::PopupManager& manager, RectTransform& canvas) {
    PopupParts parts;
    auto& popup = BuildPopup<hud::AdsSkipTicketsTutorialPopup>(manager, canvas, "AdsSkipTicketsTutorialPopup",
                                                               "ads_skip_tickets_tutorial_title", {900, 900},
                                                               false, parts);
    popup.closeButton = parts.close;
    RectTransform& message = Centred("Message", *parts.body, {0, 80}, {760, 260});
    AddStaticLabel(message, 44, "ads_skip_tickets_tutorial_message");
    RectTransform& okNode = Centred("Ok", *parts.body, {0, -280}, {520, 140});
    popup.okButton = &AddButton(okNode, "popups/button_green");
    AddStaticLabel(Centred("Label", okNode, {0, 0}, {480, 110}), 48, "ads_skip_tickets_tutorial_ok");
}

void BuildGameIntersPopup(ui::PopupManager& manager, RectTransform& canvas) {
    PopupParts parts;
    auto& popup = BuildPopup<life::GameIntersPopup>(manager, canvas, "GameIntersPopup", "inters_popup_title",
                                                    {900, 900}, false, parts);
    popup.closeButton = parts.close;
    RectTransform& message = Centred("Message", *parts.body, {0, 80}, {760, 260});
    AddStaticLabel(message, 44, "inters_popup_message");
    RectTransform& continueNode = Centred("Continue", *parts.body, {0, -280}, {520, 140});
    popup.continueButton = &AddButton(continueNode, "popups/button_green");
    AddStaticLabel(Centred("Label", continueNode, {0, 0}, {480, 110}), 48, "inters_popup_continue");
}

// The end of a family: no corner close, only the start of a new game.
void BuildLosePopup(ui::PopupManager& manager, RectTransform& canvas) {
    PopupParts parts;
    auto& popup = BuildPopup<life::LosePopup>(manager, canvas, "LosePopup", "lose_popup_title", {900, 900},
                                              false, parts);
    parts.close->gameObject().SetActive(false);
    AddStaticLabel(Centred("Message", *parts.body, {0, 80}, {760, 260}), 44, "lose_popup_message");
    RectTransform& start = Centred("StartNewGame", *parts.body, {0, -280}, {560, 140});
    popup.startNewGameButton = &AddButton(start, "popups/button_green");
    AddStaticLabel(Centred("Label", start, {0, 0}, {520, 110}), 48, "lose_popup_start_new_game");
}

// The video refill of a short hard-currency balance.
void BuildNotEnoughHardCurrencyPopup(ui::PopupManager& manager, RectTransform& canvas) {
    PopupParts parts;
    auto& popup = BuildPopup<shop::NotEnoughHardCurrencyPopup>(manager, canvas, "NotEnoughHardCurrencyPopup",
                                                               "not_enough_title", {900, 900}, true, parts);
    popup.closeButton = parts.close;
    AddStaticLabel(Centred("Message", *parts.body, {0, 160}, {760, 200}), 44, "not_enough_message");
    RectTransform& reward = Centred("Reward", *parts.body, {0, -20}, {400, 100});
    ui::UiBuilders::AddImage(reward, "hud/hard_currency_icon", false);
    popup.amountLabel = &ui::UiBuilders::AddText(Centred("Amount", reward, {0, 0}, {360, 90}), 56);
    RectTransform& watch = Centred("Watch", *parts.body, {0, -260}, {520, 140});
    popup.watchButton = &AddButton(watch, "popups/button_green");
    AddStaticLabel(Centred("Label", watch, {0, 0}, {480, 110}), 48, "not_enough_watch");
}

// The welcome of a house the family moves into; one header and text serve every house for now.
void BuildStartNewGamePopup(ui::PopupManager& manager, RectTransform& canvas) {
    PopupParts parts;
    auto& popup = BuildPopup<hud::StartNewGamePopup>(manager, canvas, "StartNewGamePopup", "new_house_title",
                                                     {900, 900}, false, parts);
    popup.headerLabel = parts.body->Find("Title")->gameObject().GetComponent<Text>();
    popup.label = &ui::UiBuilders::AddText(Centred("Text", *parts.body, {0, 40}, {760, 300}), 48);
    RectTransform& ok = Centred("Ok", *parts.body, {0, -300}, {420, 140});
    popup.closeButtons = {parts.close, &AddButton(ok, "popups/button_green")};
    AddStaticLabel(Centred("Label", ok, {0, 0}, {380, 110}), 48, "deeplink_popup_ok");
    popup.localizedHeaders = {platform::LocalizedString("UITable", "new_house_title")};
    popup.localizedDescriptions = {platform::LocalizedString("UITable", "new_house_text")};
}

// A switch: a track with the two knobs, the off knob drawn first.
ui::SettingsToggleButtonView& BuildSwitch(RectTransform& parent, const char* name, Vector2 position) {
    RectTransform& track = Centred(name, parent, position, {200, 90});
    Button& button = AddButton(track, "popups/switch_track");
    auto& toggle = track.gameObject().AddComponent<ui::SettingsToggleButtonView>();
    toggle.button = &button;
    toggle.padding = 45;
    toggle.transitionDuration = 0.25f;
    for (auto [icon, sprite] :
         {std::pair{&toggle.iconOff, "popups/switch_off"}, {&toggle.iconOn, "popups/switch_on"}}) {
        RectTransform& knob =
            UiFactory::CreateNode(sprite == std::string("popups/switch_on") ? "On" : "Off", &track);
        knob.SetAnchors({0, 0.5f}, {0, 0.5f});
        knob.SetPivot({0.5f, 0.5f});
        knob.SetSizeDelta({80, 80});
        Image& image = knob.gameObject().AddComponent<Image>();
        image.SetSprite(sprite);
        image.SetRaycastTarget(false);  // the track takes the tap
        *icon = &image;
    }
    return toggle;
}

// The language dropdown, its options shown as one button per language (named by the locale code).
void BuildLanguageRow(RectTransform& body, Vector2 position) {
    RectTransform& row = Centred("Language", body, position, {800, 260});
    AddStaticLabel(Centred("Label", row, {0, 80}, {760, 80}), 48, "settings_language");
    platform::GameObject& obj = row.gameObject();
    auto& dropdown = obj.AddComponent<platform::Dropdown>();
    auto& controller = obj.AddComponent<core::LanguageDropdownController>();
    controller.configMapping = &core::LanguageConfigMapping::Instance();
    auto& options = obj.AddComponent<ui::DropdownOptionButtons>();
    options.dropdown = &dropdown;
    options.container = &Centred("Options", row, {0, -40}, {800, 100});
    platform::WeakRef<ui::DropdownOptionButtons> optionsRef(&options);
    platform::WeakRef<core::LanguageDropdownController> controllerRef(&controller);
    controller.OnUpdateDuplicates.Add([optionsRef, controllerRef](int) {
        ui::DropdownOptionButtons* view = optionsRef.Get();
        core::LanguageDropdownController* languages = controllerRef.Get();
        if (view == nullptr || languages == nullptr) return;
        view->names = languages->DisplayableLocales();
        view->Refresh();
    });
}

void BuildSettingsPopup(ui::PopupManager& manager, RectTransform& canvas) {
    PopupParts parts;
    auto& popup = BuildPopup<hud::SettingsPopup>(manager, canvas, "SettingsPopup", "settings_title",
                                                 {900, 1200}, false, parts);
    popup.closeButton = parts.close;
    struct Row {
        ui::SettingsToggleButtonView* hud::SettingsPopup::*field;
        const char* name;
        const char* text;
        float y;
    };
    const Row rows[] = {{&hud::SettingsPopup::soundToggleButton, "Sounds", "settings_sounds", 310},
                        {&hud::SettingsPopup::musicToggleButton, "Music", "settings_music", 150},
                        {&hud::SettingsPopup::hapticToggleButton, "Haptics", "settings_haptics", -10}};
    for (const Row& row : rows) {
        RectTransform& line = Centred(row.name, *parts.body, {0, row.y}, {760, 120});
        AddStaticLabel(Centred("Label", line, {-140, 0}, {440, 100}), 48, row.text);
        popup.*row.field = &BuildSwitch(line, "Switch", {250, 0});
    }
    BuildLanguageRow(*parts.body, {0, -260});
}

// The seasonal-event popup of the deep links: seven themed backgrounds, one shown at a time.
void BuildDeeplinkPopup(ui::PopupManager& manager, RectTransform& canvas) {
    PopupParts parts;
    auto& popup = BuildPopup<hud::DeeplinkPopup>(manager, canvas, "DeeplinkPopup", "deeplink_popup_title",
                                                 {900, 1100}, false, parts);
    struct Theme {
        GameObject* hud::DeeplinkPopup::*field;
        const char* name;
        const char* text;
    };
    const Theme themes[] = {
        {&hud::DeeplinkPopup::backgroundSpecial, "Special", "deeplink_popup_special"},
        {&hud::DeeplinkPopup::backgroundReward, "Reward", "deeplink_popup_reward"},
        {&hud::DeeplinkPopup::backgroundFootball, "Football", "deeplink_popup_football"},
        {&hud::DeeplinkPopup::backgroundLGBT, "LGBT", "deeplink_popup_lgbt"},
        {&hud::DeeplinkPopup::backgroundSummer, "Summer", "deeplink_popup_summer"},
        {&hud::DeeplinkPopup::backgroundFourthJuly, "FourthJuly", "deeplink_popup_4thjuly"},
        {&hud::DeeplinkPopup::backgroundFamilyDay, "FamilyDay", "deeplink_popup_familyday"}};
    for (const Theme& theme : themes) {
        RectTransform& node = Centred(theme.name, *parts.body, {0, 60}, {760, 600});
        node.gameObject().AddComponent<Image>().SetSprite(std::string("popups/deeplink_") + theme.name);
        AddStaticLabel(Centred("Label", node, {0, 0}, {700, 200}), 52, theme.text);
        node.gameObject().SetActive(false);
        popup.*theme.field = &node.gameObject();
    }
    RectTransform& ok = Centred("Ok", *parts.body, {0, -400}, {420, 140});
    popup.okButton = &AddButton(ok, "popups/button_green");
    AddStaticLabel(Centred("Label", ok, {0, 0}, {380, 110}), 48, "deeplink_popup_ok");
    // The corner close does what OK does.
    parts.close->onClick().AddListener([ref = platform::WeakRef<hud::DeeplinkPopup>(&popup)] {
        if (auto* p = ref.Get()) p->Hide();
    });
}

}  // namespace

ui::PopupManager& BuildScenePopups(platform::Transform& parent) {
    platform::Canvas& canvas = UiFactory::CreateCanvas("Popups", 10);
    canvas.transform().SetParent(&parent, false);
    auto& manager = canvas.gameObject().AddComponent<ui::PopupManager>();
    RectTransform& root = *canvas.rectTransform();
    BuildEnergyPopup(manager, root);
    BuildShopPopup(manager, root);
    BuildAdsSkipTicketsTutorialPopup(manager, root);
    BuildGameIntersPopup(manager, root);
    BuildDeeplinkPopup(manager, root);
    BuildSettingsPopup(manager, root);
    BuildNotEnoughHardCurrencyPopup(manager, root);
    BuildStartNewGamePopup(manager, root);
    BuildLosePopup(manager, root);
    return manager;
}

}  // namespace hw::game
