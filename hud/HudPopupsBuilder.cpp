/*
 * Assembles the HUD's popups in code: each builder gets a titled frame from BuildPopupFrame, hangs
 * its own nodes under the frame's body and stores the pieces in the popup component's fields. The
 * work is almost all wiring. Behaviour is attached in just two places, the language row's refresh
 * and the deep-link popup's corner close, and both hold their components through weak references.
 */
#include "hud/HudPopupsBuilder.h"

#include <string>
#include <tuple>
#include <utility>

#include "core/localization/DropDownDuplicateOption.h"
#include "core/localization/LanguageConfigMapping.h"
#include "core/localization/LanguageDropdownController.h"
#include "hud/AdsSkipTicketsTutorialPopup.h"
#include "hud/DeeplinkPopup.h"
#include "hud/PersonDataPopup.h"
#include "hud/SelectGenderPopup.h"
#include "hud/SelectNamePopup.h"
#include "hud/SettingsPopup.h"
#include "hud/StartNewGamePopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/PopupFrame.h"
#include "ui/views/DropdownOptionButtons.h"
#include "ui/views/PersonPreviewView.h"
#include "ui/views/SettingsToggleButtonView.h"
#include "ui/views/UiBuilders.h"

namespace hw::hud {

using platform::Button;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;
namespace UiFactory = platform::UiFactory;

namespace {

// A switch: a track with the two knobs, the off knob drawn first.
ui::SettingsToggleButtonView& BuildSwitch(RectTransform& parent, const char* name, Vector2 position) {
    RectTransform& track = Node(name, parent, position, {200, 90});
    Button& button = AddButton(track, "popups/switch_track");
    auto& toggle = track.gameObject().AddComponent<ui::SettingsToggleButtonView>();
    toggle.button = &button;
    // Half the 80-wide knob plus 5: a knob centred this far from an end of the 200-wide track
    // keeps 5 clear of the edge.
    toggle.padding = 45;
    toggle.transitionDuration = 0.25f;
    // Each pair joins the address of a toggle field to its sprite, so one body builds both knobs.
    // The order of the pairs is the order of the siblings, and swapping them would change which
    // knob lies on top.
    for (auto [icon, sprite] :
         {std::pair{&toggle.iconOff, "popups/switch_off"}, {&toggle.iconOn, "popups/switch_on"}}) {
        // The sprite is a plain char pointer; making one side a std::string compares the text,
        // where == on two pointers would compare addresses.
        RectTransform& knob =
            UiFactory::CreateNode(sprite == std::string("popups/switch_on") ? "On" : "Off", &track);
        // Both anchors are the middle of the track's left edge and the pivot is the knob's centre,
        // so the knob's x is the distance from the left end to its centre.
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
    RectTransform& row = Node("Language", body, position, {800, 260});
    AddStaticLabel(Node("Label", row, {0, 80}, {760, 80}), 48, "settings_language");
    // The dropdown, its controller and the option buttons all sit on the row's own object and so
    // share its lifetime.
    platform::GameObject& obj = row.gameObject();
    auto& dropdown = obj.AddComponent<platform::Dropdown>();
    auto& controller = obj.AddComponent<core::LanguageDropdownController>();
    controller.configMapping = &core::LanguageConfigMapping::Instance();
    auto& options = obj.AddComponent<ui::DropdownOptionButtons>();
    options.dropdown = &dropdown;
    options.container = &Node("Options", row, {0, -40}, {800, 100});
    // The listener below is kept by the controller and also touches the options view, so it holds
    // neither by a plain pointer.
    platform::WeakRef<ui::DropdownOptionButtons> optionsRef(&options);
    platform::WeakRef<core::LanguageDropdownController> controllerRef(&controller);
    // The argument goes unused, because the whole list of names is read afresh from the controller
    // on each update.
    controller.OnUpdateDuplicates.Add([optionsRef, controllerRef](int) {
        ui::DropdownOptionButtons* view = optionsRef.Get();
        core::LanguageDropdownController* languages = controllerRef.Get();
        if (view == nullptr || languages == nullptr) return;
        // The names go in before Refresh, which would otherwise run on the old list.
        view->names = languages->DisplayableLocales();
        view->Refresh();
    });
    // The chosen language repeated under the row: its name and its flag.
    RectTransform& current = Node("Current", row, {0, -110}, {400, 50});
    // The mirror needs both the dropdown and the language controller, so it is built after them
    // and given a pointer to each.
    auto& mirror = current.gameObject().AddComponent<core::DropDownDuplicateOption>();
    mirror.dropdownTmp = &dropdown;
    mirror.dropdown = &controller;
    mirror.iconImage = &AddImage(Node("Flag", current, {-170, 0}, {50, 40}), "", false);
    mirror.option = &AddText(Node("Name", current, {30, 0}, {320, 50}), 36);
}

}  // namespace

void BuildAdsSkipTicketsTutorialPopup(ui::PopupManager& manager) {
    // BuildPopupFrame fills this in; the body and the close button can be used only after that
    // call. The struct is a local carrier, while the nodes it points to stay with the popup.
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<AdsSkipTicketsTutorialPopup>(
        manager, "AdsSkipTicketsTutorialPopup", "ads_skip_tickets_tutorial_title", {900, 900}, false, frame);
    // The corner close and OK go to separate fields, so the popup can tell the two apart.
    popup.closeButton = frame.close;
    RectTransform& message = Node("Message", *frame.body, {0, 80}, {760, 260});
    AddStaticLabel(message, 44, "ads_skip_tickets_tutorial_message");
    RectTransform& okNode = Node("Ok", *frame.body, {0, -280}, {520, 140});
    popup.okButton = &AddButton(okNode, "popups/button_green");
    AddStaticLabel(Node("Label", okNode, {0, 0}, {480, 110}), 48, "ads_skip_tickets_tutorial_ok");
}

void BuildDeeplinkPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<DeeplinkPopup>(manager, "DeeplinkPopup", "deeplink_popup_title",
                                                     {900, 1100}, false, frame);
    // A pointer to member lets each row of the table name the popup field that its node belongs
    // in. A new theme needs a field in DeeplinkPopup and a row here.
    struct Theme {
        GameObject* DeeplinkPopup::*field;
        const char* name;
        const char* text;
    };
    const Theme themes[] = {{&DeeplinkPopup::backgroundSpecial, "Special", "deeplink_popup_special"},
                            {&DeeplinkPopup::backgroundReward, "Reward", "deeplink_popup_reward"},
                            {&DeeplinkPopup::backgroundFootball, "Football", "deeplink_popup_football"},
                            {&DeeplinkPopup::backgroundLGBT, "LGBT", "deeplink_popup_lgbt"},
                            {&DeeplinkPopup::backgroundSummer, "Summer", "deeplink_popup_summer"},
                            {&DeeplinkPopup::backgroundFourthJuly, "FourthJuly", "deeplink_popup_4thjuly"},
                            {&DeeplinkPopup::backgroundFamilyDay, "FamilyDay", "deeplink_popup_familyday"}};
    for (const Theme& theme : themes) {
        // The themes share one place and size, so two active at once would cover each other.
        RectTransform& node = Node(theme.name, *frame.body, {0, 60}, {760, 600});
        // The node name is also the end of the sprite name: "Summer" loads popups/deeplink_Summer.
        // Renaming a row therefore changes the sprite it asks for.
        node.gameObject().AddComponent<Image>().SetSprite(std::string("popups/deeplink_") + theme.name);
        AddStaticLabel(Node("Label", node, {0, 0}, {700, 200}), 52, theme.text);
        // Each theme starts inactive, so no background shows until the popup switches one on.
        node.gameObject().SetActive(false);
        // Member access binds tighter than the pointer-to-member operator, so this reads as
        // popup.*(theme.field).
        popup.*theme.field = &node.gameObject();
    }
    RectTransform& ok = Node("Ok", *frame.body, {0, -400}, {420, 140});
    popup.okButton = &AddButton(ok, "popups/button_green");
    AddStaticLabel(Node("Label", ok, {0, 0}, {380, 110}), 48, "deeplink_popup_ok");
    // The corner close does what OK does.
    frame.close->onClick().AddListener([ref = platform::WeakRef<DeeplinkPopup>(&popup)] {
        if (auto* p = ref.Get()) p->Hide();
    });
}

void BuildSettingsPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<SettingsPopup>(manager, "SettingsPopup", "settings_title", {900, 1200},
                                                     false, frame);
    popup.closeButton = frame.close;
    struct Row {
        ui::SettingsToggleButtonView* SettingsPopup::*field;
        const char* name;
        const char* text;
        float y;
    };
    // The rows are 120 high and 160 apart, which leaves 40 between them. Counted from the centres,
    // the language row below spans -130 to -390, so a fourth switch at -170 would run into it.
    const Row rows[] = {{&SettingsPopup::soundToggleButton, "Sounds", "settings_sounds", 310},
                        {&SettingsPopup::musicToggleButton, "Music", "settings_music", 150},
                        {&SettingsPopup::hapticToggleButton, "Haptics", "settings_haptics", -10}};
    for (const Row& row : rows) {
        RectTransform& line = Node(row.name, *frame.body, {0, row.y}, {760, 120});
        AddStaticLabel(Node("Label", line, {-140, 0}, {440, 100}), 48, row.text);
        // BuildSwitch returns a reference to a component on the track's object, so the stored
        // address stays good as long as that object does.
        popup.*row.field = &BuildSwitch(line, "Switch", {250, 0});
    }
    BuildLanguageRow(*frame.body, {0, -260});
}

void BuildStartNewGamePopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<StartNewGamePopup>(manager, "StartNewGamePopup", "new_house_title",
                                                         {900, 900}, false, frame);
    // The title node is made by BuildPopupFrame. This look-up depends on its being called "Title",
    // within reach of Find from the body, and carrying a Text.
    popup.headerLabel = frame.body->Find("Title")->gameObject().GetComponent<Text>();
    popup.label = &AddText(Node("Text", *frame.body, {0, 40}, {760, 300}), 48);
    RectTransform& ok = Node("Ok", *frame.body, {0, -300}, {420, 140});
    // Here both buttons go into one list, so the popup gets the corner close and OK as equal ways
    // to close it.
    popup.closeButtons = {frame.close, &AddButton(ok, "popups/button_green")};
    // This key also labels OK in the deep-link and name popups, so a change to its text shows on
    // all three buttons.
    AddStaticLabel(Node("Label", ok, {0, 0}, {380, 110}), 48, "deeplink_popup_ok");
    // The key is the one given to the frame as its title; keep the two equal, as both are meant
    // for the same header.
    popup.localizedHeaders = {platform::LocalizedString("UITable", "new_house_title")};
    popup.localizedDescriptions = {platform::LocalizedString("UITable", "new_house_text")};
}

void BuildSelectNamePopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<SelectNamePopup>(manager, "SelectNamePopup", "select_name_title",
                                                       {900, 700}, false, frame);
    RectTransform& fieldNode = Node("Name", *frame.body, {0, 60}, {620, 110});
    AddImage(fieldNode, "popups/option");
    popup.nameInputField = &fieldNode.gameObject().AddComponent<platform::InputField>();
    // The input field writes through a Text on a child node, whose 600 by 100 inside the 620 by
    // 110 box leaves a margin of 10 at the sides and 5 above and below.
    popup.nameInputField->SetTextComponent(&AddText(Node("Text", fieldNode, {0, 0}, {600, 100}), 48));
    // The name field ends at 310 and this button spans 325 to 435, so 15 is left to the field and
    // 15 to the edge of the 900-wide popup.
    RectTransform& refresh = Node("Refresh", *frame.body, {380, 60}, {110, 110});
    popup.refreshNameButton = &AddButton(refresh, "popups/option");
    RectTransform& ok = Node("Ok", *frame.body, {0, -220}, {420, 140});
    popup.confirmButton = &AddButton(ok, "popups/button_green");
    AddStaticLabel(Node("Label", ok, {0, 0}, {380, 110}), 48, "deeplink_popup_ok");
}

void BuildSelectGenderPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<SelectGenderPopup>(manager, "SelectGenderPopup", "select_gender_title",
                                                         {900, 700}, false, frame);
    // Each tuple carries the two popup fields of one side with its node name and sprite, so both
    // sides are built by the same code and cannot drift apart in layout.
    for (auto [side, button, name, sprite] :
         {std::tuple{&SelectGenderPopup::maleRoot, &SelectGenderPopup::genderMaleButton, "Male",
                     "popups/gender_male"},
          std::tuple{&SelectGenderPopup::femaleRoot, &SelectGenderPopup::genderFemaleButton, "Female",
                     "popups/gender_female"}}) {
        RectTransform& root = Node(name, *frame.body, {0, -40}, {300, 300});
        // A CanvasGroup applies its alpha to everything below it, so the popup can fade a side,
        // button included, through this one component.
        popup.*side = &root.gameObject().AddComponent<platform::CanvasGroup>();
        popup.*button = &AddButton(Node("Button", root, {0, 0}, {260, 260}), sprite);
    }
}

void BuildPersonDataPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<PersonDataPopup>(manager, "PersonDataPopup", "person_data_title",
                                                       {900, 1100}, false, frame);
    popup.closeButton = frame.close;
    RectTransform& preview = Node("Preview", *frame.body, {0, 200}, {300, 300});
    // The portrait view gets a node of its own under the body, and the popup reaches it through
    // this field without a search.
    popup.personPreviewView = &preview.gameObject().AddComponent<ui::PersonPreviewView>();
}

}  // namespace hw::hud
