/*
 * Builds three popups in code. BuildPopupFrame supplies the popup and its frame; the function then
 * fills the frame's title and body and stores the widgets in the popup's public fields. The
 * popup's own code works through those fields, as ConfirmPopup does with its buttons and labels.
 */
#include "ui/popups/CommonPopupsBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/TimerSkipPopup.h"
#include "ui/popups/TutorialWorkPopup.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {

using platform::Button;
using platform::RectTransform;
using platform::Text;
using UiBuilders::AddButton;
using UiBuilders::AddStaticLabel;
using UiBuilders::AddText;
using UiBuilders::Node;

void BuildTimerSkipPopup(PopupManager& manager) {
    PopupFrame frame;
    auto& popup = BuildPopupFrame<TimerSkipPopup>(manager, "TimerSkipPopup", "timer_skip_title", {900, 900},
                                                  true, frame);
    popup.closeButton = frame.close;
    popup.timerLabel = &AddText(Node("Timer", *frame.body, {0, 150}, {700, 110}), 64);
    RectTransform& hc = Node("HardCurrency", *frame.body, {0, -60}, {520, 140});
    popup.hcButton = &AddButton(hc, "popups/button_green");
    popup.priceLabel = &AddText(Node("Price", hc, {0, 0}, {480, 110}), 52);
    RectTransform& rv = Node("Video", *frame.body, {0, -250}, {520, 140});
    popup.rvButton = &AddButton(rv, "popups/button_blue");
    AddStaticLabel(Node("Label", rv, {0, 0}, {480, 110}), 44, "timer_skip_video");
    // Takes the same place and size as the video button, so showing both would overlap them; it
    // starts hidden.
    RectTransform& noRv = Node("NoVideo", *frame.body, {0, -250}, {520, 140});
    AddStaticLabel(noRv, 40, "timer_skip_no_video");
    popup.noRvStateObject = &noRv.gameObject();
    noRv.gameObject().SetActive(false);
}

void BuildConfirmPopup(PopupManager& manager) {
    PopupFrame frame;
    auto& popup = BuildPopupFrame<ConfirmPopup>(manager, "ConfirmPopup", nullptr, {900, 800}, false, frame);
    // The frame's close button is switched off and left unwired; the refuse button and the
    // backdrop give the negative answer instead.
    frame.close->gameObject().SetActive(false);
    // The frame must have a node named "Blocker" under the popup: a rename there has to be
    // repeated here.
    RectTransform& blocker = *dynamic_cast<RectTransform*>(popup.transform().Find("Blocker"));
    popup.backgroundButtons = &blocker.gameObject().AddComponent<Button>();
    popup.headerLabel = &AddText(*frame.title, 60);
    popup.infoLabel = &AddText(Node("Info", *frame.body, {0, 80}, {780, 300}), 44);
    // Builds one answer button and returns it, while its label goes out through the reference,
    // straight into the popup's field. Placed 400 apart and 360 wide, the two buttons leave a gap
    // of 40.
    auto answer = [&](const char* name, float x, const char* sprite, Text*& label) -> Button& {
        RectTransform& node = Node(name, *frame.body, {x, -260}, {360, 140});
        Button& button = AddButton(node, sprite);
        label = &AddText(Node("Label", node, {0, 0}, {330, 110}), 46);
        return button;
    };
    popup.confirmButton = &answer("Confirm", 200, "popups/button_green", popup.confirmButtonLabel);
    popup.refuseButton = &answer("Refuse", -200, "hud/counter_back", popup.refuseButtonLabel);
}

void BuildTutorialWorkPopup(PopupManager& manager) {
    PopupFrame frame;
    auto& popup =
        BuildPopupFrame<TutorialWorkPopup>(manager, "TutorialWorkPopup", nullptr, {900, 900}, false, frame);
    popup.closeButton = frame.close;
    // Both labels here name their text table, which the timer popup's labels leave to the default.
    AddStaticLabel(*frame.title, 60, "tutorial_work_title", "FtueTable");
    AddStaticLabel(Node("Info", *frame.body, {0, 20}, {780, 560}), 44, "tutorial_work_info", "FtueTable");
}

}  // namespace hw::ui
