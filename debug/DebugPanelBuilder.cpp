#include "debug/DebugPanelBuilder.h"

#include <string>

#include "debug/ChangeTimeCheatProvider.h"
#include "debug/CheatsActivator.h"
#include "debug/CheatsController.h"
#include "debug/CheatsPlayCustomGraph.h"
#include "debug/NotificationCheats.h"
#include "debug/PrefsConfigManager.h"
#include "debug/TextInputPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/UiBuilders.h"

namespace hw::debug {

using platform::RectTransform;
using platform::Transform;
using platform::Vector2;
namespace B = ui::UiBuilders;

namespace {

// Above the HUD and the popups: a tester opens it whatever is shown.
constexpr int kSortingOrder = 20;
constexpr float kFont = 30;
constexpr Vector2 kTopLeft{0, 1};
constexpr float kRow = 78;  // the height of one row of controls, with its gap
constexpr float kLeft = 30;

// Rows count down from the top of the panel.
float RowY(int row) {
    return -110 - kRow * static_cast<float>(row);
}

RectTransform& At(const std::string& name, Transform& parent, float x, int row, float width) {
    return B::AnchoredNode(name, parent, kTopLeft, {x, RowY(row)}, {width, kRow - 10});
}

platform::Text& Label(RectTransform& node, const std::string& text) {
    platform::Text& label =
        B::AddText(B::Node("Label", node, {0, 0}, node.sizeDelta()), kFont, platform::Color::White());
    label.SetText(text);
    return label;
}

platform::Button& MakeButton(const std::string& name, Transform& parent, float x, int row, float width,
                             const std::string& text) {
    RectTransform& node = At(name, parent, x, row, width);
    platform::Button& button = B::AddButton(node, "debug/button");
    Label(node, text);
    return button;
}

platform::Text& MakeLabel(const std::string& name, Transform& parent, float x, int row, float width,
                          const std::string& text) {
    platform::Text& label = B::AddText(At(name, parent, x, row, width), kFont);
    label.SetText(text);
    return label;
}

platform::InputField& MakeField(const std::string& name, Transform& parent, float x, int row, float width,
                                const std::string& placeholder) {
    RectTransform& node = At(name, parent, x, row, width);
    B::AddImage(node, "debug/field");
    platform::InputField& field = node.gameObject().AddComponent<platform::InputField>();
    const platform::Color ink{0.1f, 0.1f, 0.1f, 1};
    platform::Text& hint = B::AddText(B::Node("Placeholder", node, {0, 0}, node.sizeDelta()), kFont,
                                      platform::Color{0.45f, 0.45f, 0.45f, 1});
    hint.SetText(placeholder);
    field.SetPlaceholder(&hint);
    field.SetTextComponent(&B::AddText(B::Node("Text", node, {0, 0}, node.sizeDelta()), kFont, ink));
    return field;
}

platform::Slider& MakeSlider(const std::string& name, Transform& parent, float x, int row, float width,
                             float min, float max) {
    RectTransform& node = At(name, parent, x, row, width);
    B::AddImage(node, "debug/field");
    platform::Slider& slider = node.gameObject().AddComponent<platform::Slider>();
    RectTransform& fill = platform::UiFactory::CreateNode("Fill", &node);
    platform::UiFactory::Stretch(fill);
    B::AddImage(fill, "debug/slider_fill", false);
    slider.SetFillRect(&fill);
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    return slider;
}

platform::Dropdown& MakeDropdown(const std::string& name, Transform& parent, float x, int row, float width) {
    RectTransform& node = At(name, parent, x, row, width);
    B::AddImage(node, "debug/field");
    platform::Dropdown& dropdown = node.gameObject().AddComponent<platform::Dropdown>();
    dropdown.SetCaptionText(&Label(node, ""));
    dropdown.captionText()->SetColor({0.1f, 0.1f, 0.1f, 1});
    return dropdown;
}

void BuildEdits(CheatsController& panel, Transform& body) {
    const float field = 380, button = 400, x2 = kLeft + field + 20;
    panel.moneyInputField = &MakeField("MoneyInput", body, kLeft, 0, field, "money");
    panel.addMoneyButton = &MakeButton("AddMoney", body, x2, 0, button, "Add money");
    panel.adsSkipTicketsInputField = &MakeField("TicketsInput", body, kLeft, 1, field, "tickets");
    panel.adsSkipTicketsButton = &MakeButton("AddTickets", body, x2, 1, button, "Add tickets");
    panel.hardCurrencyInputField = &MakeField("HardCurrencyInput", body, kLeft, 2, field, "hard currency");
    panel.hardcurrencyButton = &MakeButton("AddHardCurrency", body, x2, 2, button, "Add hard currency");
    panel.trophyScoreInputField = &MakeField("TrophyInput", body, kLeft, 3, field, "trophy score");
    panel.addTrophyScoreButton = &MakeButton("AddTrophyScore", body, x2, 3, button, "Add trophy score");
    panel.setDayNumberInputField = &MakeField("DayInput", body, kLeft, 4, field, "day");
    panel.setDayNumberButton = &MakeButton("SetDay", body, x2, 4, button, "Set day");
    panel.setNextDayStepButton = &MakeButton("NextStep", body, kLeft, 5, field, "Next day step");
    panel.currentGraphButton = &MakeButton("CurrentGraph", body, x2, 5, button, "no active graph");
    panel.currentGraphLabel = panel.currentGraphButton->gameObject().GetComponentInChildren<platform::Text>();
    panel.nextCategoryLabel = &MakeLabel("NextCategory", body, x2, 5, button, "");
    panel.addPersonButton = &MakeButton("AddPerson", body, kLeft, 6, field, "Add person");
    panel.killPersonButton = &MakeButton("KillPerson", body, x2, 6, button, "Remove person");
    panel.deviceTierButton = &MakeButton("DeviceTier", body, kLeft, 7, field, "Device tier");
    panel.deviceTierText = &MakeLabel("DeviceTierName", body, x2, 7, button, "");
    panel.debugAllPeopleDataButton = &MakeButton("LogPeople", body, kLeft, 8, field, "Log people");
    panel.resetPrefsButton = &MakeButton("ResetPrefs", body, x2, 8, button, "Wipe all data");
}

void BuildSnapshots(PrefsConfigManager& snapshots, Transform& body) {
    snapshots.dropDown = &MakeDropdown("Snapshots", body, kLeft, 9, 380);
    snapshots.setConfigButton = &MakeButton("ImportSnapshot", body, kLeft + 400, 9, 260, "Import");
    snapshots.addNewConfig = &MakeButton("ExportSnapshot", body, kLeft + 680, 9, 320, "Export");
}

void BuildClock(Transform& body) {
    auto& clock = body.gameObject().AddComponent<ChangeTimeCheatProvider>();
    const float label = 200, slider = 560, value = 200;
    const struct {
        const char* name;
        float max;
        platform::Slider** slider;
        platform::Text** value;
    } rows[] = {{"Minutes", 59, &clock.minutesSlider, &clock.minutesValueText},
                {"Hours", 23, &clock.hoursSlider, &clock.hoursValueText},
                {"Days", 30, &clock.daysSlider, &clock.daysValueText},
                {"Speed", 60, &clock.timeScaleSlider, &clock.timeScaleValueText}};
    int row = 10;
    for (const auto& r : rows) {
        MakeLabel(std::string(r.name) + "Name", body, kLeft, row, label, r.name);
        *r.slider =
            &MakeSlider(std::string(r.name) + "Slider", body, kLeft + label + 10, row, slider, 0, r.max);
        (*r.slider)->SetWholeNumbers(true);
        *r.value =
            &MakeLabel(std::string(r.name) + "Value", body, kLeft + label + slider + 20, row, value, "");
        ++row;
    }
    RectTransform& pause = At("PauseClock", body, kLeft, row, 380);
    platform::Image& back = B::AddImage(pause, "debug/button");
    platform::Toggle& toggle = pause.gameObject().AddComponent<platform::Toggle>();
    toggle.SetTargetGraphic(&back);
    RectTransform& check = B::AnchoredNode("Check", pause, {0, 0.5f}, {10, 0}, {50, 50});
    toggle.SetGraphic(&B::AddImage(check, "debug/slider_fill", false));
    B::AddText(B::Node("Label", pause, {30, 0}, {300, kRow - 10}), kFont).SetText("Pause clock");
    clock.pauseTimeToggle = &toggle;
    clock.resetTimeButton = &MakeButton("ResetClock", body, kLeft + 400, row, 400, "Real clock");
}

void BuildNotification(Transform& body) {
    auto& cheats = body.gameObject().AddComponent<NotificationCheats>();
    const int row = 15;
    cheats.notificationTitle = &MakeField("NotificationTitle", body, kLeft, row, 500, "title");
    cheats.notificationSubTitle = &MakeField("NotificationSubtitle", body, kLeft + 520, row, 500, "subtitle");
    cheats.notificationBody = &MakeField("NotificationBody", body, kLeft, row + 1, 500, "body");
    cheats.notificationPriority =
        &MakeField("NotificationPriority", body, kLeft + 520, row + 1, 500, "priority");
    MakeLabel("NotificationMinutesName", body, kLeft, row + 2, 200, "In min");
    cheats.minutesSlider = &MakeSlider("NotificationMinutes", body, kLeft + 210, row + 2, 360, 0, 60);
    cheats.minutesSlider->SetWholeNumbers(true);
    cheats.minutesValueText = &MakeLabel("NotificationMinutesValue", body, kLeft + 580, row + 2, 100, "");
    cheats.sendButton = &MakeButton("SendNotification", body, kLeft + 700, row + 2, 320, "Send");
}

void BuildGraphPlayer(Transform& body) {
    auto& player = body.gameObject().AddComponent<CheatsPlayCustomGraph>();
    const int row = 18;
    player.inputField = &MakeField("GraphFilter", body, kLeft, row, 300, "filter");
    player.dropDown = &MakeDropdown("Graphs", body, kLeft + 320, row, 440);
    player.playButton = &MakeButton("PlayGraph", body, kLeft + 780, row, 240, "Play");
}

void BuildPrompt(TextInputPopup& prompt, Transform& parent) {
    RectTransform& box = B::Node("Prompt", parent, {0, 200}, {900, 360});
    B::AddImage(box, "debug/prompt");
    prompt.container = &box.gameObject();
    prompt.titleText = &MakeLabel("Title", box, 30, -1, 840, "");
    prompt.inputField = &MakeField("Name", box, 30, 0, 840, "");
    prompt.placeholderText = prompt.inputField->placeholder();
    prompt.confirmButton = &MakeButton("Confirm", box, 30, 1, 400, "Save");
    prompt.cancelButton = &MakeButton("Cancel", box, 470, 1, 400, "Cancel");
    box.gameObject().SetActive(false);
}

}  // namespace

DebugPanel DebugPanelBuilder::Build() {
    platform::Canvas& canvas = platform::UiFactory::CreateCanvas("Cheats", kSortingOrder);
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
    platform::UiFactory::Stretch(root);
    // Everything is wired before it wakes, as scene data is.
    canvas.gameObject().SetActive(false);

    // The opener: three small buttons that show nothing, in corners the HUD leaves free.
    auto& activator = canvas.gameObject().AddComponent<CheatsActivator>();
    auto corner = [&](const char* name, Vector2 anchor) {
        return &B::AddButton(B::AnchoredNode(name, root, anchor, {0, 0}, {90, 50}), "debug/opener");
    };
    activator.firstTap = corner("FirstTap", {0, 1});
    activator.secondTap = corner("SecondTap", {1, 1});
    activator.clearTaps = corner("ClearTaps", {0.5f, 1});

    RectTransform& menu = platform::UiFactory::CreateNode("CheatsMenu", &root);
    platform::UiFactory::Stretch(menu);
    auto& controller = menu.gameObject().AddComponent<CheatsController>();
    auto& snapshots = menu.gameObject().AddComponent<PrefsConfigManager>();
    auto& prompt = menu.gameObject().AddComponent<TextInputPopup>();
    activator.cheatsMenu = &menu.gameObject();

    RectTransform& open = B::AnchoredNode("OpenCheats", menu, {0, 0.5f}, {0, 0}, {120, 90});
    controller.openCheatsButton = &B::AddButton(open, "debug/button");
    Label(open, "Dev");
    controller.openCheatsRoot = &open.gameObject();

    RectTransform& body = platform::UiFactory::CreateNode("Panel", &menu);
    platform::UiFactory::Stretch(body);
    B::AddImage(body, "debug/panel");
    controller.cheatsRoot = &body.gameObject();
    controller.closeCheatsButton =
        &B::AddButton(B::AnchoredNode("Close", body, {1, 1}, {-20, -20}, {200, 70}), "debug/button");
    Label(*static_cast<RectTransform*>(&controller.closeCheatsButton->transform()), "Close");

    BuildEdits(controller, body);
    BuildSnapshots(snapshots, body);
    snapshots.textInputPopup = &prompt;
    BuildClock(body);
    BuildNotification(body);
    BuildGraphPlayer(body);
    BuildPrompt(prompt, menu);
    body.gameObject().SetActive(false);
    // Hidden until the opener shows it; the panel starts the first time it is shown.
    menu.gameObject().SetActive(false);
    canvas.gameObject().SetActive(true);
    return {&activator, &controller, &snapshots};
}

}  // namespace hw::debug
