/*
 * Builds the node trees of three popups and points the fields of each popup component at the nodes
 * it will drive. BuildPopupFrame supplies the component, the body and the close button; the
 * functions here add the content and wire it, but attach no listeners and show no person's data.
 * For the person info popup, SelectPersonPopup fills the labels and stats later, and takes its
 * member rows from a pool that calls BuildPersonRow when it has no spare one.
 */
#include "life/ui/LifePopupsBuilder.h"

#include <utility>

#include "events/popups/EventPopupsBuilder.h"
#include "events/popups/PersonStatView.h"
#include "life/hudflow/GameIntersPopup.h"
#include "life/lose/LosePopup.h"
#include "life/ui/LiveBalanceViewsPool.h"
#include "life/ui/PersonLiveBalanceView.h"
#include "life/ui/SelectPersonPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/popups/PopupFrame.h"
#include "ui/views/PersonPreviewView.h"
#include "ui/views/UiBuilders.h"

namespace hw::life {

using platform::Color;
using platform::RectTransform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;

namespace {

// One member row of the person info popup: portrait, first name and age over a button.
PersonLiveBalanceView* BuildPersonRow(platform::Transform& parent) {
    // Tied to the top middle of its parent, so that SelectPersonPopup can stack the rows downward
    // with growing negative y.
    RectTransform& row = AnchoredNode("Member", parent, {0.5f, 1}, {0, 0}, {820, 120});
    auto& view = row.gameObject().AddComponent<PersonLiveBalanceView>();
    // The button sits on the row's own node rather than on a child, and the popup attaches the
    // choice of this member to it.
    view.SelectPersonButton = &AddButton(row, "popups/option");
    view.personIconImage =
        &Node("Portrait", row, {-330, 0}, {100, 100}).gameObject().AddComponent<platform::RawImage>();
    view.personIconImage->SetTexture("hud/person_portrait");
    view.nameLabel = &AddText(Node("Name", row, {-40, 0}, {420, 90}), 48);
    view.ageLabel = &AddText(Node("Age", row, {300, 0}, {160, 90}), 48);
    return &view;
}

}  // namespace

void BuildGameIntersPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<GameIntersPopup>(manager, "GameIntersPopup", "inters_popup_title",
                                                       {900, 900}, false, frame);
    popup.closeButton = frame.close;
    RectTransform& message = Node("Message", *frame.body, {0, 80}, {760, 260});
    AddStaticLabel(message, 44, "inters_popup_message");
    RectTransform& continueNode = Node("Continue", *frame.body, {0, -280}, {520, 140});
    // The label is a child of the button's node, so it moves and hides with the button.
    popup.continueButton = &AddButton(continueNode, "popups/button_green");
    AddStaticLabel(Node("Label", continueNode, {0, 0}, {480, 110}), 48, "inters_popup_continue");
}

void BuildLosePopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup =
        ui::BuildPopupFrame<LosePopup>(manager, "LosePopup", "lose_popup_title", {900, 900}, false, frame);
    // The frame comes with a close button even for this popup, so it is switched off and not
    // handed to the popup, which leaves startNewGameButton as the one button in view.
    frame.close->gameObject().SetActive(false);
    AddStaticLabel(Node("Message", *frame.body, {0, 80}, {760, 260}), 44, "lose_popup_message");
    RectTransform& start = Node("StartNewGame", *frame.body, {0, -280}, {560, 140});
    popup.startNewGameButton = &AddButton(start, "popups/button_green");
    AddStaticLabel(Node("Label", start, {0, 0}, {520, 110}), 48, "lose_popup_start_new_game");
}

void BuildSelectPersonPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<SelectPersonPopup>(manager, "SelectPersonPopup", "person_info_title",
                                                         {940, 1640}, false, frame);
    // SelectPersonPopup::Awake attaches its close listener to this field once, so it has to be set
    // before Awake runs.
    popup.closeButton = frame.close;
    RectTransform& body = *frame.body;
    RectTransform& preview = Node("Preview", body, {-280, 530}, {260, 260});
    popup.personPreviewView = &preview.gameObject().AddComponent<ui::PersonPreviewView>();
    AddImage(preview, "hud/person_portrait", false);
    // This node is both the parent of the name and record labels and the area the popup exposes,
    // so anything meant to belong to that area has to hang under it.
    popup.CharacterInfoFocusTransform = &Node("Info", body, {120, 450}, {560, 440});
    RectTransform& info = *popup.CharacterInfoFocusTransform;
    popup.CharacterInfoTooltipPoint = &Node("TooltipPoint", info, {0, 230}, {10, 10});
    const Color ink{0.2f, 0.3f, 0.43f, 1};
    popup.nameLabel = &AddText(Node("Name", info, {0, 170}, {560, 80}), 60, ink);
    float y = 90;
    // The order of this table is the order on screen, from the top down. Steps of 64 put the
    // labels at y 90, 26, -38, -102 and -166, which leaves 4 units between labels 60 high; a
    // further record would land at -230. The first entry names std::pair, and the other braces
    // take their type from it.
    for (auto [label, name] : {std::pair{&SelectPersonPopup::ageLabel, "Age"},
                               {&SelectPersonPopup::relationshipLabel, "Relationship"},
                               {&SelectPersonPopup::workLabel, "Work"},
                               {&SelectPersonPopup::educationLabel, "Education"},
                               {&SelectPersonPopup::petLabel, "Pets"}}) {
        popup.*label = &AddText(Node(name, info, {0, y}, {560, 60}), 38, ink);
        y -= 64;
    }
    // These strings serve as formats, not as finished labels: SelectPersonPopup::Formatted passes
    // hexColorValue as argument 0 and the person's value as argument 1.
    popup.ageLocalizedString = platform::LocalizedString("PersonInfoTable", "person_info_age");
    popup.relationshipLocalizedString =
        platform::LocalizedString("PersonInfoTable", "person_info_relationship");
    popup.professionLocalizedString = platform::LocalizedString("PersonInfoTable", "person_info_work");
    popup.educationLocalizedString = platform::LocalizedString("PersonInfoTable", "person_info_education");
    popup.petsLocalizedString = platform::LocalizedString("PersonInfoTable", "person_info_pets");

    popup.NeedsFocusTransform = &Node("Stats", body, {0, 80}, {860, 300});
    RectTransform& stats = *popup.NeedsFocusTransform;
    popup.NeedsTooltipPoint = &Node("TooltipPoint", stats, {0, 160}, {10, 10});
    // The field and the StatType have to agree, since the popup later feeds each view the figure
    // that belongs to its field.
    popup.healthView = &events::BuildPersonStatView("Health", stats, 90, core::StatType::Health);
    popup.intellectView = &events::BuildPersonStatView("Intellect", stats, 0, core::StatType::Intellect);
    popup.happinessView = &events::BuildPersonStatView("Happiness", stats, -90, core::StatType::Happiness);

    RectTransform& members = Node("Members", body, {0, -480}, {860, 560});
    AddStaticLabel(Node("Title", members, {0, 250}, {820, 70}), 44, "person_info_family", "PersonInfoTable")
        .SetColor(ink);
    popup.OtherFamilyMemberTooltipPoint = &Node("TooltipPoint", members, {0, 290}, {10, 10});
    // The parent for the member rows only; the title, the notice and the shadow are its siblings,
    // so placing rows does not touch them.
    popup.viewsRoot = &AnchoredNode("Rows", members, {0.5f, 1}, {0, -110}, {820, 450});
    RectTransform& nobody = Node("Nobody", members, {0, 60}, {820, 80});
    AddStaticLabel(nobody, 40, "person_info_nobody_else", "PersonInfoTable").SetColor(ink);
    // Shown or hidden at each refresh of the member list, depending on whether anyone besides the
    // selected person lives in the house.
    popup.noOtherCharactersObject = &nobody.gameObject();
    RectTransform& shadow = Node("BottomShadow", members, {0, -270}, {860, 40});
    AddImage(shadow, "stats/bar_track", false).SetColor({0, 0, 0, 0.25f});
    popup.bottomShadowObject = &shadow.gameObject();
    // Starts hidden, as the popup turns it on only when there are more than three other members.
    shadow.gameObject().SetActive(false);
    // The pool can make no row without its template, and GetOrCreateView then returns null.
    // Initialize clears the spare rows but leaves the template in place, so setting it once is
    // enough.
    popup.pool = &members.gameObject().AddComponent<LiveBalanceViewsPool>();
    popup.pool->personLiveBalanceViewTemplate = BuildPersonRow;
}

}  // namespace hw::life
