/*
 * Builds a scene's popups in code and gives the scene the PopupManager they are built for.
 * BuildScenePopups makes the canvas and the manager first, then runs one builder per popup. Each
 * builder gets the common frame from BuildPopupFrame, which passes the body, title and close
 * button back through `parts`, then adds its own nodes and stores pointers to them in the popup's
 * fields. Those fields are how the popup's class reaches its controls. Fixed texts get a
 * localization key through AddStaticLabel, while texts filled in later get a plain AddText label.
 */
#include "game/PopupsBuilder.h"

#include <string>
#include <tuple>
#include <utility>

#include "core/localization/DropDownDuplicateOption.h"
#include "core/localization/LanguageConfigMapping.h"
#include "core/localization/LanguageDropdownController.h"
#include "core/localization/LocalizeStaticText.h"
#include "events/popups/EventPopupsBuilder.h"
#include "events/popups/PersonStatView.h"
#include "game/GoalsInstaller.h"
#include "game/LocationsInstaller.h"
#include "hud/AdsSkipTicketsTutorialPopup.h"
#include "hud/DeeplinkPopup.h"
#include "hud/PersonDataPopup.h"
#include "hud/SelectGenderPopup.h"
#include "hud/SelectNamePopup.h"
#include "hud/SettingsPopup.h"
#include "hud/StartNewGamePopup.h"
#include "life/hudflow/GameIntersPopup.h"
#include "life/lose/LosePopup.h"
#include "life/ui/LiveBalanceViewsPool.h"
#include "life/ui/PersonLiveBalanceView.h"
#include "life/ui/SelectPersonPopup.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/goals/GoalsPopup.h"
#include "shop/EnergyPopup.h"
#include "shop/NotEnoughHardCurrencyPopup.h"
#include "shop/ShopPopup.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TimerSkipPopup.h"
#include "ui/views/DropdownOptionButtons.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/PersonPreviewView.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/SettingsToggleButtonView.h"
#include "ui/views/ToolTipBuilder.h"
#include "ui/views/UiBuilders.h"
#include "work/locations/LocationsPopup.h"
#include "work/popup/WorkCharacterSelectionView.h"
#include "work/popup/WorkPopup.h"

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

using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddStaticLabel;
// A short name bound to the function itself. A call through a reference cannot use default
// arguments, so each call spells out name, parent, position and size.
constexpr auto& Centred = ui::UiBuilders::Node;

// The plainest builder, and the pattern for the others. Positions are offsets from the parent's
// centre with y pointing up: the message at 80 with height 220 covers -30 to 190, and the button
// at -280 with height 140 covers -350 to -210, inside a frame 900 high.
void BuildEnergyPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<shop::EnergyPopup>(manager, "EnergyPopup", "energy_popup_title",
                                                         {900, 900}, false, parts);
    popup.closeButton = parts.close;
    RectTransform& message = Centred("Message", *parts.body, {0, 80}, {760, 220});
    AddStaticLabel(message, 44, "energy_popup_message");
    RectTransform& shopNode = Centred("Shop", *parts.body, {0, -280}, {520, 140});
    popup.shopButton = &AddButton(shopNode, "popups/button_green");
    // The label is a child of the button's node, so it moves with the button, and it is a little
    // smaller than the button to leave a margin.
    AddStaticLabel(Centred("Label", shopNode, {0, 0}, {480, 110}), 48, "energy_popup_shop");
}

void BuildShopPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    // The player keeps seeing the balance while shopping.
    auto& popup =
        ui::BuildPopupFrame<shop::ShopPopup>(manager, "ShopPopup", "shop_title", {1000, 1600}, true, parts);
    // Only the frame and its close button are made here; this builder adds nothing to the body.
    popup.closeButton = parts.close;
}

void BuildAdsSkipTicketsTutorialPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<hud::AdsSkipTicketsTutorialPopup>(
        manager, "AdsSkipTicketsTutorialPopup", "ads_skip_tickets_tutorial_title", {900, 900}, false, parts);
    popup.closeButton = parts.close;
    // The message is 260 high here, so it covers -50 to 210 and ends 160 above the top of the
    // button at -210.
    RectTransform& message = Centred("Message", *parts.body, {0, 80}, {760, 260});
    AddStaticLabel(message, 44, "ads_skip_tickets_tutorial_message");
    RectTransform& okNode = Centred("Ok", *parts.body, {0, -280}, {520, 140});
    popup.okButton = &AddButton(okNode, "popups/button_green");
    AddStaticLabel(Centred("Label", okNode, {0, 0}, {480, 110}), 48, "ads_skip_tickets_tutorial_ok");
}

void BuildGameIntersPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<life::GameIntersPopup>(manager, "GameIntersPopup", "inters_popup_title",
                                                             {900, 900}, false, parts);
    popup.closeButton = parts.close;
    RectTransform& message = Centred("Message", *parts.body, {0, 80}, {760, 260});
    AddStaticLabel(message, 44, "inters_popup_message");
    RectTransform& continueNode = Centred("Continue", *parts.body, {0, -280}, {520, 140});
    // Continue and the corner close go into separate fields, so the popup can tell the two apart.
    popup.continueButton = &AddButton(continueNode, "popups/button_green");
    AddStaticLabel(Centred("Label", continueNode, {0, 0}, {480, 110}), 48, "inters_popup_continue");
}

// The end of a family: no corner close, only the start of a new game.
void BuildLosePopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<life::LosePopup>(manager, "LosePopup", "lose_popup_title", {900, 900},
                                                       false, parts);
    // The frame comes with a corner close, so it is switched off here instead of being left out.
    // The start button is then the one control this builder gives the popup.
    parts.close->gameObject().SetActive(false);
    AddStaticLabel(Centred("Message", *parts.body, {0, 80}, {760, 260}), 44, "lose_popup_message");
    RectTransform& start = Centred("StartNewGame", *parts.body, {0, -280}, {560, 140});
    popup.startNewGameButton = &AddButton(start, "popups/button_green");
    AddStaticLabel(Centred("Label", start, {0, 0}, {520, 110}), 48, "lose_popup_start_new_game");
}

// The video refill of a short hard-currency balance.
void BuildNotEnoughHardCurrencyPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<shop::NotEnoughHardCurrencyPopup>(
        manager, "NotEnoughHardCurrencyPopup", "not_enough_title", {900, 900}, true, parts);
    popup.closeButton = parts.close;
    AddStaticLabel(Centred("Message", *parts.body, {0, 160}, {760, 200}), 44, "not_enough_message");
    RectTransform& reward = Centred("Reward", *parts.body, {0, -20}, {400, 100});
    ui::UiBuilders::AddImage(reward, "hud/hard_currency_icon", false);
    // The amount is known only when the popup is used, so it gets a plain label and no key. As a
    // child of the icon's node it stays centred on the icon.
    popup.amountLabel = &ui::UiBuilders::AddText(Centred("Amount", reward, {0, 0}, {360, 90}), 56);
    RectTransform& watch = Centred("Watch", *parts.body, {0, -260}, {520, 140});
    popup.watchButton = &AddButton(watch, "popups/button_green");
    AddStaticLabel(Centred("Label", watch, {0, 0}, {480, 110}), 48, "not_enough_watch");
}

// The welcome of a house the family moves into; one header and text serve every house for now.
void BuildStartNewGamePopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<hud::StartNewGamePopup>(manager, "StartNewGamePopup", "new_house_title",
                                                              {900, 900}, false, parts);
    // The frame has already made the title, so the header label is looked up and not added again.
    // The lookup goes by name and its result is used unchecked: the frame's body must keep a child
    // called "Title" that carries a Text.
    popup.headerLabel = parts.body->Find("Title")->gameObject().GetComponent<Text>();
    popup.label = &ui::UiBuilders::AddText(Centred("Text", *parts.body, {0, 40}, {760, 300}), 48);
    RectTransform& ok = Centred("Ok", *parts.body, {0, -300}, {420, 140});
    // The corner close and OK go into one list, so the popup can treat them as the same action.
    popup.closeButtons = {parts.close, &AddButton(ok, "popups/button_green")};
    AddStaticLabel(Centred("Label", ok, {0, 0}, {380, 110}), 48, "deeplink_popup_ok");
    popup.localizedHeaders = {platform::LocalizedString("UITable", "new_house_title")};
    popup.localizedDescriptions = {platform::LocalizedString("UITable", "new_house_text")};
}

// The name of a new person: the field prefilled with a random name, a button for another, and OK.
void BuildSelectNamePopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<hud::SelectNamePopup>(manager, "SelectNamePopup", "select_name_title",
                                                            {900, 700}, false, parts);
    RectTransform& fieldNode = Centred("Name", *parts.body, {0, 60}, {620, 110});
    ui::UiBuilders::AddImage(fieldNode, "popups/option");
    popup.nameInputField = &fieldNode.gameObject().AddComponent<platform::InputField>();
    // The text the field writes into is a child node, 20 narrower than the field, so the letters
    // keep off the edges of the background.
    popup.nameInputField->SetTextComponent(
        &ui::UiBuilders::AddText(Centred("Text", fieldNode, {0, 0}, {600, 100}), 48));
    // The field is 620 wide and ends at x 310; this button is 110 wide around 380 and covers 325
    // to 435, which leaves a gap of 15 and stays inside the 900 wide frame.
    RectTransform& refresh = Centred("Refresh", *parts.body, {380, 60}, {110, 110});
    popup.refreshNameButton = &AddButton(refresh, "popups/option");
    RectTransform& ok = Centred("Ok", *parts.body, {0, -220}, {420, 140});
    popup.confirmButton = &AddButton(ok, "popups/button_green");
    AddStaticLabel(Centred("Label", ok, {0, 0}, {380, 110}), 48, "deeplink_popup_ok");
}

// The gender choice: the two sides, each a fading group around its button.
void BuildSelectGenderPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<hud::SelectGenderPopup>(
        manager, "SelectGenderPopup", "select_gender_title", {900, 700}, false, parts);
    // Each tuple carries pointers to two members of the popup along with a node name and a sprite,
    // so one loop body fills the fields of both sides. A new side needs its own pair of fields in
    // the popup.
    for (auto [side, button, name, sprite] :
         {std::tuple{&hud::SelectGenderPopup::maleRoot, &hud::SelectGenderPopup::genderMaleButton, "Male",
                     "popups/gender_male"},
          std::tuple{&hud::SelectGenderPopup::femaleRoot, &hud::SelectGenderPopup::genderFemaleButton,
                     "Female", "popups/gender_female"}}) {
        // Both sides are placed at the same spot in the body, one over the other. The CanvasGroup
        // on each root lets the popup treat a side and its button as one unit.
        RectTransform& root = Centred(name, *parts.body, {0, -40}, {300, 300});
        popup.*side = &root.gameObject().AddComponent<platform::CanvasGroup>();
        popup.*button = &AddButton(Centred("Button", root, {0, 0}, {260, 260}), sprite);
    }
}

// A person's sheet, with its portrait and close button.
void BuildPersonDataPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<hud::PersonDataPopup>(manager, "PersonDataPopup", "person_data_title",
                                                            {900, 1100}, false, parts);
    popup.closeButton = parts.close;
    RectTransform& preview = Centred("Preview", *parts.body, {0, 200}, {300, 300});
    // The portrait is a component on its own square node; this builder leaves its content to be
    // set later.
    popup.personPreviewView = &preview.gameObject().AddComponent<ui::PersonPreviewView>();
}

// One member row of the person info popup: portrait, first name and age over a button.
life::PersonLiveBalanceView* BuildPersonRow(platform::Transform& parent) {
    // Each row is made at the same position under the top middle of its parent, so spacing the
    // rows is left to the code that uses this template.
    RectTransform& row = ui::UiBuilders::AnchoredNode("Member", parent, {0.5f, 1}, {0, 0}, {820, 120});
    auto& view = row.gameObject().AddComponent<life::PersonLiveBalanceView>();
    // The button sits on the row's own node, so the whole 820 by 120 strip takes the tap and not
    // just the portrait or the name.
    view.SelectPersonButton = &AddButton(row, "popups/option");
    view.personIconImage =
        &Centred("Portrait", row, {-330, 0}, {100, 100}).gameObject().AddComponent<platform::RawImage>();
    view.personIconImage->SetTexture("hud/person_portrait");
    view.nameLabel = &ui::UiBuilders::AddText(Centred("Name", row, {-40, 0}, {420, 90}), 48);
    view.ageLabel = &ui::UiBuilders::AddText(Centred("Age", row, {300, 0}, {160, 90}), 48);
    // The view is a component of the new node, so the pointer stays good after this function
    // returns, for as long as that node lives.
    return &view;
}

// The person info popup: the controlled person's records and stats, and the other members' rows.
void BuildSelectPersonPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<life::SelectPersonPopup>(
        manager, "SelectPersonPopup", "person_info_title", {940, 1640}, false, parts);
    popup.closeButton = parts.close;
    RectTransform& body = *parts.body;
    RectTransform& preview = Centred("Preview", body, {-280, 530}, {260, 260});
    popup.personPreviewView = &preview.gameObject().AddComponent<ui::PersonPreviewView>();
    ui::UiBuilders::AddImage(preview, "hud/person_portrait", false);
    // The portrait sprite goes on the same node as the preview component, so both share one
    // rectangle.
    popup.CharacterInfoFocusTransform = &Centred("Info", body, {120, 450}, {560, 440});
    // `info` is the node just stored in the popup. The labels below are its children, so their
    // positions are relative to this block and not to the body.
    RectTransform& info = *popup.CharacterInfoFocusTransform;
    popup.CharacterInfoTooltipPoint = &Centred("TooltipPoint", info, {0, 230}, {10, 10});
    const Color ink{0.2f, 0.3f, 0.43f, 1};
    popup.nameLabel = &ui::UiBuilders::AddText(Centred("Name", info, {0, 170}, {560, 80}), 60, ink);
    // The five labels step down by 64 from here: 90, 26, -38, -102, -166. Each is 60 high, so 4 is
    // left between them, and the last ends at -196, above the block's lower edge at -220. A sixth
    // would run over that edge.
    float y = 90;
    for (auto [label, name] : {std::pair{&life::SelectPersonPopup::ageLabel, "Age"},
                               {&life::SelectPersonPopup::relationshipLabel, "Relationship"},
                               {&life::SelectPersonPopup::workLabel, "Work"},
                               {&life::SelectPersonPopup::educationLabel, "Education"},
                               {&life::SelectPersonPopup::petLabel, "Pets"}}) {
        popup.*label = &ui::UiBuilders::AddText(Centred(name, info, {0, y}, {560, 60}), 38, ink);
        y -= 64;
    }
    // These strings come from PersonInfoTable. The labels above are created without a key, so the
    // popup has both the label and the localized string to fill it from.
    popup.ageLocalizedString = platform::LocalizedString("PersonInfoTable", "person_info_age");
    popup.relationshipLocalizedString =
        platform::LocalizedString("PersonInfoTable", "person_info_relationship");
    popup.professionLocalizedString = platform::LocalizedString("PersonInfoTable", "person_info_work");
    popup.educationLocalizedString = platform::LocalizedString("PersonInfoTable", "person_info_education");
    popup.petsLocalizedString = platform::LocalizedString("PersonInfoTable", "person_info_pets");

    // The three blocks follow one another down the body: Info covers 230 to 670, Stats -70 to 230
    // and Members -760 to -200. Info and Stats touch at 230, so making either one taller means
    // moving the other.
    popup.NeedsFocusTransform = &Centred("Stats", body, {0, 80}, {860, 300});
    RectTransform& stats = *popup.NeedsFocusTransform;
    popup.NeedsTooltipPoint = &Centred("TooltipPoint", stats, {0, 160}, {10, 10});
    // The three stat views sit 90 apart around the middle of the block, at 90, 0 and -90, and each
    // is tied to its stat type here.
    popup.healthView = &events::BuildPersonStatView("Health", stats, 90, core::StatType::Health);
    popup.intellectView = &events::BuildPersonStatView("Intellect", stats, 0, core::StatType::Intellect);
    popup.happinessView = &events::BuildPersonStatView("Happiness", stats, -90, core::StatType::Happiness);

    RectTransform& members = Centred("Members", body, {0, -480}, {860, 560});
    AddStaticLabel(Centred("Title", members, {0, 250}, {820, 70}), 44, "person_info_family",
                   "PersonInfoTable")
        .SetColor(ink);
    popup.OtherFamilyMemberTooltipPoint = &Centred("TooltipPoint", members, {0, 290}, {10, 10});
    popup.viewsRoot = &ui::UiBuilders::AnchoredNode("Rows", members, {0.5f, 1}, {0, -110}, {820, 450});
    RectTransform& nobody = Centred("Nobody", members, {0, 60}, {820, 80});
    AddStaticLabel(nobody, 40, "person_info_nobody_else", "PersonInfoTable").SetColor(ink);
    // The popup gets the whole object, so it can switch the line on or off depending on whether
    // there are other members to list.
    popup.noOtherCharactersObject = &nobody.gameObject();
    RectTransform& shadow = Centred("BottomShadow", members, {0, -270}, {860, 40});
    ui::UiBuilders::AddImage(shadow, "stats/bar_track", false).SetColor({0, 0, 0, 0.25f});
    popup.bottomShadowObject = &shadow.gameObject();
    // The shadow starts hidden; the popup holds the object and can turn it on.
    shadow.gameObject().SetActive(false);
    popup.pool = &members.gameObject().AddComponent<life::LiveBalanceViewsPool>();
    // The pool is given the function, not a finished row. No member row exists after this builder
    // has run; rows are made when the template is called.
    popup.pool->personLiveBalanceViewTemplate = BuildPersonRow;
}

// A switch: a track with the two knobs, the off knob drawn first.
ui::SettingsToggleButtonView& BuildSwitch(RectTransform& parent, const char* name, Vector2 position) {
    RectTransform& track = Centred(name, parent, position, {200, 90});
    Button& button = AddButton(track, "popups/switch_track");
    // The toggle lives on the track's node beside the button it is given, so the track, its button
    // and its state go away together.
    auto& toggle = track.gameObject().AddComponent<ui::SettingsToggleButtonView>();
    toggle.button = &button;
    toggle.padding = 45;
    toggle.transitionDuration = 0.25f;
    // Each pair holds the address of one of the toggle's icon fields, so the write at the end of
    // the loop body goes straight into the toggle. The off knob comes first in the list because
    // the list's order is the order in which the children are made.
    for (auto [icon, sprite] :
         {std::pair{&toggle.iconOff, "popups/switch_off"}, {&toggle.iconOn, "popups/switch_on"}}) {
        // The comparison goes through std::string because `sprite` is a plain char pointer;
        // comparing two pointers would test addresses and not the text.
        RectTransform& knob =
            UiFactory::CreateNode(sprite == std::string("popups/switch_on") ? "On" : "Off", &track);
        // Both anchors sit at the middle of the track's left edge and the pivot is the knob's
        // centre, so a knob's x is the distance from that edge to its centre. At x 45, the
        // toggle's padding, a knob 80 wide would cover 5 to 85.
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
    // The mapping is one shared instance, so the dropdown's controller only points at it and does
    // not own it.
    controller.configMapping = &core::LanguageConfigMapping::Instance();
    auto& options = obj.AddComponent<ui::DropdownOptionButtons>();
    options.dropdown = &dropdown;
    options.container = &Centred("Options", row, {0, -40}, {800, 100});
    // The handler below is stored in the controller's event, so it holds weak references: it
    // neither keeps the views alive nor touches one that is gone.
    platform::WeakRef<ui::DropdownOptionButtons> optionsRef(&options);
    platform::WeakRef<core::LanguageDropdownController> controllerRef(&controller);
    controller.OnUpdateDuplicates.Add([optionsRef, controllerRef](int) {
        ui::DropdownOptionButtons* view = optionsRef.Get();
        core::LanguageDropdownController* languages = controllerRef.Get();
        // Both ends are needed to refresh the buttons, so if either component no longer exists the
        // update is dropped.
        if (view == nullptr || languages == nullptr) return;
        // The names are replaced before Refresh, so the buttons are rebuilt from the current list
        // of languages. The handler's int argument is not needed for this.
        view->names = languages->DisplayableLocales();
        view->Refresh();
    });
    // The chosen language repeated under the row: its name and its flag.
    RectTransform& current = Centred("Current", row, {0, -110}, {400, 50});
    auto& mirror = current.gameObject().AddComponent<core::DropDownDuplicateOption>();
    // The two field names are close: `dropdownTmp` takes the dropdown widget, while `dropdown`
    // takes the language controller.
    mirror.dropdownTmp = &dropdown;
    mirror.dropdown = &controller;
    mirror.iconImage = &ui::UiBuilders::AddImage(Centred("Flag", current, {-170, 0}, {50, 40}), "", false);
    mirror.option = &ui::UiBuilders::AddText(Centred("Name", current, {30, 0}, {320, 50}), 36);
}

void BuildSettingsPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<hud::SettingsPopup>(manager, "SettingsPopup", "settings_title",
                                                          {900, 1200}, false, parts);
    popup.closeButton = parts.close;
    // `field` points to a member of the popup that is itself a pointer to a toggle, so each row of
    // the table says which field receives its switch.
    struct Row {
        ui::SettingsToggleButtonView* hud::SettingsPopup::*field;
        const char* name;
        const char* text;
        float y;
    };
    // The rows are 160 apart and 120 high, which leaves 40 between them. The last one ends at -70
    // and the language row, 260 high around -260, starts at -130, so a fourth switch would need
    // the language row moved down.
    const Row rows[] = {{&hud::SettingsPopup::soundToggleButton, "Sounds", "settings_sounds", 310},
                        {&hud::SettingsPopup::musicToggleButton, "Music", "settings_music", 150},
                        {&hud::SettingsPopup::hapticToggleButton, "Haptics", "settings_haptics", -10}};
    for (const Row& row : rows) {
        RectTransform& line = Centred(row.name, *parts.body, {0, row.y}, {760, 120});
        AddStaticLabel(Centred("Label", line, {-140, 0}, {440, 100}), 48, row.text);
        // The label covers x -360 to 80 and the switch 150 to 350, so a longer text has 70 of
        // spare room before it reaches the track.
        popup.*row.field = &BuildSwitch(line, "Switch", {250, 0});
    }
    BuildLanguageRow(*parts.body, {0, -260});
}

// The person tabs on the top edge of the work popup's body, right of the money counter.
void BuildWorkPersonTabs(work::WorkPopup& popup, RectTransform& body) {
    // In a frame 1500 high the top edge is at 750. The strip is 130 high around 810 and covers 745
    // to 875, so it stands on that edge and overlaps the body by 5. Its left end is at x -100.
    RectTransform& tabs = Centred("Tabs", body, {180, 810}, {560, 130});
    auto& layout = tabs.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(platform::TextAnchor::LowerLeft);
    popup.characterSelectionRoot = &tabs;
    // The template captures nothing, so the popup can keep it and call it long after this function
    // has returned. Each call builds one complete tab under `root` and returns its view.
    popup.workCharacterSelectionViewTemplate = [](RectTransform& root) {
        RectTransform& node = Centred("Tab", root, {0, 0}, {130, 100});
        auto& tab = node.gameObject().AddComponent<work::WorkCharacterSelectionView>();
        // The default size repeats the size the node is created with, so a change to one has to be
        // made in the other too.
        tab.defaultSize = {130, 100};
        tab.selectedSize = {150, 120};
        tab.defaultTabSprite = "popups/tab";
        tab.firstTabSprite = "popups/tab_first";
        tab.SelectButton = &AddButton(node, "popups/tab");
        // Despite its name the field receives the node's Image. Nothing in this lambda adds one to
        // the node directly, so AddButton has to run first.
        tab.viewRectTransform = node.gameObject().GetComponent<Image>();
        RectTransform& preview = Centred("Preview", node, {0, 0}, {130, 70});
        tab.personPreviewRoot = &preview;
        tab.personPreviewView = &preview.gameObject().AddComponent<ui::PersonPreviewView>();
        tab.personNameLabel = &ui::UiBuilders::AddText(preview, 34);
        RectTransform& mask = Centred("Mask", node, {0, 0}, {130, 100});
        ui::UiBuilders::AddImage(mask, "popups/tab_mask", false);
        // The mask is a separate object over the tab, so the popup can dim a tab by switching it
        // on without touching the button or the portrait.
        tab.blackMask = &mask.gameObject();
        // The badge is anchored to the tab's top right corner, so it follows that corner when the
        // tab changes between its default and selected size.
        RectTransform& badge = ui::UiBuilders::AnchoredNode("Badge", node, {1, 1}, {0, 0}, {56, 56});
        ui::UiBuilders::AddImage(badge, "hud/badge", false);
        auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
        counter.counterLabel = &ui::UiBuilders::AddText(Centred("Count", badge, {0, 0}, {56, 56}), 32);
        tab.notificationCounter = &counter;
        tab.ToolTipPoint = &Centred("TooltipPoint", node, {0, -20}, {10, 10});
        return &tab;
    };
    // Drawn as a dimmed tab with a lock; the person tabs are put before it.
    RectTransform& locked = Centred("LockedTab", tabs, {0, 0}, {130, 100});
    // The locked tab is a single node made here, unlike the person tabs, which come from the
    // template.
    popup.LockedTabButton = &AddButton(locked, "popups/tab");
    ui::UiBuilders::AddImage(Centred("Mask", locked, {0, 0}, {130, 100}), "popups/tab_mask", false);
    ui::UiBuilders::AddImage(Centred("Lock", locked, {0, 0}, {50, 60}), "hud/lock", false);
    // Low enough that the text above it stays on the screen: the tab row runs along its top edge.
    popup.lockedTabTooltipPoint = &Centred("TooltipPoint", locked, {0, -85}, {10, 10});
}

// The work popup: the person's career, then the quiz row and one row per task of the set (text, state,
// start or claim).
// A bar of the work popup on `bar`: its track and a fill the slider stretches to the value; taps pass.
platform::Slider& AddWorkProgressBar(RectTransform& bar) {
    ui::UiBuilders::AddImage(bar, "hud/work_progress_back", false);
    auto& slider = bar.gameObject().AddComponent<platform::Slider>();
    // The bar only displays a value, so the slider takes no input; its two images are also added
    // with taps turned off, which leaves the tap to what lies beneath.
    slider.SetInteractable(false);
    RectTransform& fill = UiFactory::CreateNode("Fill", &bar);
    UiFactory::Stretch(fill);
    ui::UiBuilders::AddImage(fill, "hud/work_progress_fill", false);
    // The fill is stretched over the track first and then given to the slider, which changes this
    // rectangle to show its value. The career bar and the task rows share this function.
    slider.SetFillRect(&fill);
    return slider;
}

// Under the work popup's header: this status, the bar towards the next, the next status.
void BuildWorkCareerBar(work::WorkPopup& popup, RectTransform& body) {
    // The three parts fill the 860 wide strip: the current status covers -430 to -260, the bar
    // -240 to 240 and the next status 260 to 430. Widening the bar by more than 20 on a side would
    // push it into the status texts.
    RectTransform& career = Centred("Career", body, {0, 515}, {860, 44});
    popup.selectedPersonCareerProgressRoot = &career.gameObject();
    popup.selectedPersonCurrentLevelLabel =
        &ui::UiBuilders::AddText(Centred("Current", career, {-345, 0}, {170, 44}), 30);
    popup.selectedPersonNextLevelLabel =
        &ui::UiBuilders::AddText(Centred("Next", career, {345, 0}, {170, 44}), 30);
    RectTransform& bar = Centred("Progress", career, {0, 0}, {480, 30});
    popup.selectedPersonWorkStatusScoreSlider = &AddWorkProgressBar(bar);
    // The score is a child of the bar and has its full size, so the text lies centred over the
    // fill.
    popup.selectedPersonWorkStatusScoreLabel =
        &ui::UiBuilders::AddText(Centred("Score", bar, {0, 0}, {480, 30}), 26);
}

void BuildWorkPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<work::WorkPopup>(manager, "WorkPopup", "work_popup_title", {1000, 1500},
                                                       true, parts);
    popup.CloseButton = parts.close;
    // The header lines are packed tightly above the quiz row: names cover 577 to 633, the
    // profession 540 to 576, the career bar 493 to 537, and the quiz row ends at 490. Making one
    // of them taller means moving its neighbours.
    popup.personNameLabel =
        &ui::UiBuilders::AddText(Centred("Name", *parts.body, {-220, 605}, {440, 56}), 44);
    popup.selectedPersonProfessionLabel =
        &ui::UiBuilders::AddText(Centred("Profession", *parts.body, {-220, 558}, {440, 36}), 30);
    popup.personLabel = &ui::UiBuilders::AddText(Centred("Person", *parts.body, {220, 605}, {440, 56}), 44);
    BuildWorkPersonTabs(popup, *parts.body);
    BuildWorkCareerBar(popup, *parts.body);
    RectTransform& quit = Centred("QuitJob", *parts.body, {-250, -670}, {380, 100});
    popup.QuitJobButton = &AddButton(quit, "hud/counter_back");
    AddStaticLabel(Centred("Label", quit, {0, 0}, {350, 80}), 40, "work_quit_job");
    // This button and the notice below lie in the same area as the task rows, so they share space
    // with the rows and are not set apart from them.
    RectTransform& findWork = Centred("FindWork", *parts.body, {0, -200}, {440, 120});
    popup.FindWorkButton = &AddButton(findWork, "popups/button_green");
    AddStaticLabel(Centred("Label", findWork, {0, 0}, {400, 100}), 44, "work_find_work");
    popup.noticeLabel = &ui::UiBuilders::AddText(Centred("Notice", *parts.body, {0, 0}, {800, 200}), 48);
    // Builds the part that the quiz and the tasks have in common. `slot` counts rows from the top:
    // slot 0 is centred at 390, slot 1 at 170 and slot 2 at -50. Rows are 200 high, so the step of
    // 220 leaves 20 between them.
    auto row = [&](work::WorkTaskView& view, const std::string& name, int slot) {
        RectTransform& root =
            Centred(name, *parts.body, {0, 390 - 220 * static_cast<float>(slot)}, {900, 200});
        root.gameObject().AddComponent<Image>().SetSprite("popups/row");
        view.root = &root.gameObject();
        view.titleLabel = &ui::UiBuilders::AddText(Centred("Title", root, {-160, 45}, {560, 80}), 42);
        view.statusLabel = &ui::UiBuilders::AddText(Centred("Status", root, {-160, -45}, {560, 80}), 38);
        RectTransform& action = Centred("Action", root, {290, 45}, {280, 100});
        view.actionButton = &AddButton(action, "popups/button_green");
        view.actionLabel = &ui::UiBuilders::AddText(Centred("Label", action, {0, 0}, {260, 90}), 40);
        view.tooltipPoint = &Centred("TooltipPoint", root, {200, 95}, {10, 10});
        return &root;
    };
    // The quiz takes slot 0 and needs only the common part, so the returned root is not used. Its
    // skip, video, progress and locked fields keep the values they were constructed with.
    row(popup.quizView, "Quiz", 0);
    // The number of rows follows the size of the popup's `taskViews`. Tasks start at slot 1
    // because the quiz has slot 0, so "Task0" is centred at 170.
    for (std::size_t i = 0; i < popup.taskViews.size(); ++i) {
        work::WorkTaskView& view = popup.taskViews[i];
        RectTransform& root = *row(view, "Task" + std::to_string(i), static_cast<int>(i) + 1);
        RectTransform& skip = Centred("Skip", root, {290, -55}, {280, 80});
        view.skipButton = &AddButton(skip, "popups/button_blue");
        AddStaticLabel(Centred("Label", skip, {0, 0}, {260, 70}), 36, "work_task_skip");
        // The video claim has exactly the place of the skip button, under the main action, so just
        // one of the two can be usable at a time.
        RectTransform& claimRv = Centred("ClaimWithVideo", root, {290, -55}, {280, 80});
        view.claimWithRvButton = &AddButton(claimRv, "popups/button_blue");
        view.claimWithRvLabel = &ui::UiBuilders::AddText(Centred("Label", claimRv, {0, 0}, {260, 70}), 36);
        view.progressSlider = &AddWorkProgressBar(Centred("Progress", root, {-160, -82}, {520, 22}));
        // The locked button covers the same rectangle as the row's action button and stands in for
        // it. Moving the action means moving this one as well.
        RectTransform& locked = Centred("Locked", root, {290, 45}, {280, 100});
        view.lockedButton = &AddButton(locked, "popups/button_grey");
        AddStaticLabel(Centred("Label", locked, {0, 0}, {260, 90}), 40, "work_task_locked");
        // A locked task shows its tooltip at the same point as an open one, so no second node is
        // made.
        view.lockedTooltipPoint = view.tooltipPoint;
    }
    // The tooltip hangs on the popup's root and not on the body. The reference cast throws
    // std::bad_cast if the root is not a RectTransform. It is built last, after the rows that hold
    // the tooltip points.
    popup.TooltipRoot = &ui::BuildToolTip(dynamic_cast<RectTransform&>(popup.transform()));
}

// The map of the houses, with the rent of the left ones.
void BuildLocationsPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<work::LocationsPopup>(
        manager, "LocationsPopup", "locations_popup_title", {1000, 1600}, true, parts);
    popup.CloseButton = parts.close;
    // Only the frame is made here; the contents of the map are added to the body by
    // BuildLocationsMap, which also receives the popup.
    BuildLocationsMap(popup, *parts.body);
}

// The achievements and the daily goals, a tab each.
void BuildGoalsPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<progression::GoalsPopup>(manager, "GoalsPopup", "goals_popup_title",
                                                               {1000, 1700}, true, parts);
    popup.closeButton = parts.close;
    // The tabs and their lists come from BuildGoalsPopupContent, so this builder settles only the
    // frame, its size and the close button.
    BuildGoalsPopupContent(popup, *parts.body);
}

// The skip of a running timer: the time left, its hard-currency price and, for cheap skips, a video.
void BuildTimerSkipPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<ui::TimerSkipPopup>(manager, "TimerSkipPopup", "timer_skip_title",
                                                          {900, 900}, true, parts);
    popup.closeButton = parts.close;
    // The time left and the price change with the timer being skipped, so both get plain labels,
    // while the video button's text is fixed and uses a key.
    popup.timerLabel = &ui::UiBuilders::AddText(Centred("Timer", *parts.body, {0, 150}, {700, 110}), 64);
    RectTransform& hc = Centred("HardCurrency", *parts.body, {0, -60}, {520, 140});
    popup.hcButton = &AddButton(hc, "popups/button_green");
    popup.priceLabel = &ui::UiBuilders::AddText(Centred("Price", hc, {0, 0}, {480, 110}), 52);
    RectTransform& rv = Centred("Video", *parts.body, {0, -250}, {520, 140});
    popup.rvButton = &AddButton(rv, "popups/button_blue");
    AddStaticLabel(Centred("Label", rv, {0, 0}, {480, 110}), 44, "timer_skip_video");
    // This text takes the place of the video button, with the same position and size. It starts
    // hidden, so the popup has to show it and hide the button when no video is available.
    RectTransform& noRv = Centred("NoVideo", *parts.body, {0, -250}, {520, 140});
    AddStaticLabel(noRv, 40, "timer_skip_no_video");
    popup.noRvStateObject = &noRv.gameObject();
    noRv.gameObject().SetActive(false);
}

// The seasonal-event popup of the deep links: seven themed backgrounds, one shown at a time.
void BuildDeeplinkPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup = ui::BuildPopupFrame<hud::DeeplinkPopup>(manager, "DeeplinkPopup", "deeplink_popup_title",
                                                          {900, 1100}, false, parts);
    // A row of the table ties a background field of the popup to its name and its text key. A new
    // theme needs a field in the popup and a row here.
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
        // The name serves as both node name and sprite suffix: "Football" gives
        // "popups/deeplink_Football". Renaming a theme therefore changes the sprite it asks for.
        node.gameObject().AddComponent<Image>().SetSprite(std::string("popups/deeplink_") + theme.name);
        AddStaticLabel(Centred("Label", node, {0, 0}, {700, 200}), 52, theme.text);
        // All backgrounds share one place and start hidden, so the popup has to switch on the one
        // it wants; until then none is visible.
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

// A yes/no question: the header and the text above the two answers; a tap beside the body answers no.
void BuildConfirmPopup(ui::PopupManager& manager) {
    ui::PopupFrame parts;
    auto& popup =
        ui::BuildPopupFrame<ui::ConfirmPopup>(manager, "ConfirmPopup", nullptr, {900, 800}, false, parts);
    // The question must be answered with one of its two buttons or beside the body, so the frame's
    // corner close is switched off.
    parts.close->gameObject().SetActive(false);
    // The frame must have a child named "Blocker" directly under the popup. The result is
    // dereferenced at once, so renaming that node in the frame breaks this line.
    RectTransform& blocker = *dynamic_cast<RectTransform*>(popup.transform().Find("Blocker"));
    popup.backgroundButtons = &blocker.gameObject().AddComponent<Button>();
    // No title key was given to the frame above, since the header differs from question to
    // question; the label goes on the frame's title node for the popup to fill.
    popup.headerLabel = &ui::UiBuilders::AddText(*parts.title, 60);
    popup.infoLabel = &ui::UiBuilders::AddText(Centred("Info", *parts.body, {0, 80}, {780, 300}), 44);
    // Builds one answer. The button is returned and the label comes back through the reference
    // parameter, so a single call sets two fields of the popup.
    auto answer = [&](const char* name, float x, const char* sprite, Text*& label) -> Button& {
        RectTransform& node = Centred(name, *parts.body, {x, -260}, {360, 140});
        Button& button = AddButton(node, sprite);
        label = &ui::UiBuilders::AddText(Centred("Label", node, {0, 0}, {330, 110}), 46);
        return button;
    };
    // At x 200 and -200 with a width of 360 the answers cover 20 to 380 and -380 to -20, which
    // leaves 40 between them.
    popup.confirmButton = &answer("Confirm", 200, "popups/button_green", popup.confirmButtonLabel);
    popup.refuseButton = &answer("Refuse", -200, "hud/counter_back", popup.refuseButtonLabel);
}

}  // namespace

// Each call makes a new canvas with a new manager under `parent`. The manager is a component of
// the canvas's object, so the returned reference is good only while that object lives, and the
// caller does not own it.
ui::PopupManager& BuildScenePopups(platform::Transform& parent) {
    platform::Canvas& canvas = UiFactory::CreateCanvas("Popups", 10);
    canvas.transform().SetParent(&parent, false);
    // The manager has to exist before the first builder runs, because each of them passes it on to
    // BuildPopupFrame.
    auto& manager = canvas.gameObject().AddComponent<ui::PopupManager>();
    // A popup exists in the scene only if its builder is called in this list, so a new builder
    // needs a line here.
    BuildEnergyPopup(manager);
    BuildShopPopup(manager);
    BuildAdsSkipTicketsTutorialPopup(manager);
    BuildGameIntersPopup(manager);
    BuildDeeplinkPopup(manager);
    BuildSettingsPopup(manager);
    BuildNotEnoughHardCurrencyPopup(manager);
    BuildStartNewGamePopup(manager);
    BuildSelectNamePopup(manager);
    BuildWorkPopup(manager);
    BuildTimerSkipPopup(manager);
    BuildLocationsPopup(manager);
    BuildConfirmPopup(manager);
    BuildGoalsPopup(manager);
    BuildSelectGenderPopup(manager);
    BuildPersonDataPopup(manager);
    BuildLosePopup(manager);
    BuildSelectPersonPopup(manager);
    return manager;
}

}  // namespace hw::game
