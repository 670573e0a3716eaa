/*
 * Builds two cheat canvases in code, Build for the house and BuildFarm for the farm, and returns
 * pointers to the components a caller has to reach. Small helpers place controls on a grid of
 * numbered rows, and the section functions use them to lay out controls and hand them to the
 * component that drives them. Each canvas is switched off first and on again last, so components
 * wake with their fields set. Row numbers are agreed by hand between the sections of a panel, so a
 * section that grows must move the ones after it.
 */
#include "debug/DebugPanelBuilder.h"

#include <string>

#include "core/utils/DeviceTierDetector.h"
#include "debug/AddressableMemoryOverlay.h"
#include "debug/CameraSettingInput.h"
#include "debug/ChangeTimeCheatProvider.h"
#include "debug/CheatSetParameterButton.h"
#include "debug/CheatsActivator.h"
#include "debug/CheatsController.h"
#include "debug/CheatsParametresSetup.h"
#include "debug/CheatsPlayCustomGraph.h"
#include "debug/CheatsSituations.h"
#include "debug/FarmCheatsController.h"
#include "debug/FreeCameraSettingsTuner.h"
#include "debug/LogMessageNotification.h"
#include "debug/NotificationCheats.h"
#include "debug/PrefsConfigManager.h"
#include "debug/ResourceMemoryMonitor.h"
#include "debug/SkipEventPopup.h"
#include "debug/TextInputPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PerformanceMonitor.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/camera/FreeCameraSettingsByTier.h"
#include "ui/views/UiBuilders.h"

namespace hw::debug {

using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::Vector2;
namespace B = ui::UiBuilders;

namespace {

// Above the HUD and the popups: a tester opens it whatever is shown.
constexpr int kSortingOrder = 20;
constexpr float kFont = 30;
// Anchor as a fraction of the parent: x 0 is the left edge and y 1 the top, so offsets going down
// are negative.
constexpr Vector2 kTopLeft{0, 1};
// At() makes controls 68 high, which leaves 10 of the 78 as the gap.
constexpr float kRow = 78;  // the height of one row of controls, with its gap
constexpr float kLeft = 30;

// --- the panel's rows and controls -------------------------------------------------------------------------

// Rows count down from the top of the panel.
float RowY(int row) {
    // Row 0 is at -110, row 1 at -188 and row 21, the last of the house panel, at -1748. Row -1 is
    // valid as well and gives -32, which the sub-panels use for titles and Close buttons.
    return -110 - kRow * static_cast<float>(row);
}

RectTransform& At(const std::string& name, Transform& parent, float x, int row, float width) {
    return B::AnchoredNode(name, parent, kTopLeft, {x, RowY(row)}, {width, kRow - 10});
}

// Adds white text as a child the size of the node. The size is copied now, so the node needs its
// final size first, and a later resize will not carry over to the text.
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

// Puts the text on the placed node itself, unlike Label, which adds a child to a node that already
// has a background.
platform::Text& MakeLabel(const std::string& name, Transform& parent, float x, int row, float width,
                          const std::string& text) {
    platform::Text& label = B::AddText(At(name, parent, x, row, width), kFont);
    label.SetText(text);
    return label;
}

// Builds the background, the hint and the typed text as one field. The hint is registered through
// SetPlaceholder, which lets BuildPrompt fetch it again with placeholder().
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
    // Stretched over the whole control and handed to the slider as its fill.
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
    // Label makes white text, so the caption is recoloured on the next line to the dark ink that
    // MakeField uses for typed text.
    dropdown.SetCaptionText(&Label(node, ""));
    dropdown.captionText()->SetColor({0.1f, 0.1f, 0.1f, 1});
    return dropdown;
}

// --- the panel's sections ----------------------------------------------------------------------------------

void BuildEdits(CheatsController& panel, Transform& body) {
    // Two columns: fields run from 30 to 410 and buttons from 430 to 830.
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
    // Finds the child that MakeButton added through Label; a button built without that child would
    // give null here.
    panel.currentGraphLabel = panel.currentGraphButton->gameObject().GetComponentInChildren<platform::Text>();
    // Same row and column as the graph button above, so the two overlap; this text starts empty.
    panel.nextCategoryLabel = &MakeLabel("NextCategory", body, x2, 5, button, "");
    panel.addPersonButton = &MakeButton("AddPerson", body, kLeft, 6, field, "Add person");
    panel.killPersonButton = &MakeButton("KillPerson", body, x2, 6, button, "Remove person");
    panel.deviceTierButton = &MakeButton("DeviceTier", body, kLeft, 7, field, "Device tier");
    panel.deviceTierText = &MakeLabel("DeviceTierName", body, x2, 7, button, "");
    panel.debugAllPeopleDataButton = &MakeButton("LogPeople", body, kLeft, 8, field, "Log people");
    panel.resetPrefsButton = &MakeButton("ResetPrefs", body, x2, 8, button, "Wipe all data");
}

// Fills row 9 with three controls, at 30 to 410, 430 to 690 and 710 to 1030.
void BuildSnapshots(PrefsConfigManager& snapshots, Transform& body) {
    snapshots.dropDown = &MakeDropdown("Snapshots", body, kLeft, 9, 380);
    snapshots.setConfigButton = &MakeButton("ImportSnapshot", body, kLeft + 400, 9, 260, "Import");
    snapshots.addNewConfig = &MakeButton("ExportSnapshot", body, kLeft + 680, 9, 320, "Export");
}

void BuildClock(Transform& body) {
    auto& clock = body.gameObject().AddComponent<ChangeTimeCheatProvider>();
    const float label = 200, slider = 560, value = 200;
    // Each entry holds the addresses of two fields of clock, so the loop below can create a slider
    // and its value text and store both straight into the component. A new slider needs one more
    // entry, but it also pushes the pause row down by one, onto row 15, where the notification
    // section starts.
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
    // Each pass lays out a name at 30, a slider from 240 to 800 and a value text at 810. The
    // sliders run from 0 to the maximum in the table, in whole steps, so Hours can give 0 to 23.
    for (const auto& r : rows) {
        MakeLabel(std::string(r.name) + "Name", body, kLeft, row, label, r.name);
        *r.slider =
            &MakeSlider(std::string(r.name) + "Slider", body, kLeft + label + 10, row, slider, 0, r.max);
        (*r.slider)->SetWholeNumbers(true);
        *r.value =
            &MakeLabel(std::string(r.name) + "Value", body, kLeft + label + slider + 20, row, value, "");
        ++row;
    }
    // After four sliders from row 10, row is 14 here.
    RectTransform& pause = At("PauseClock", body, kLeft, row, 380);
    platform::Image& back = B::AddImage(pause, "debug/button");
    platform::Toggle& toggle = pause.gameObject().AddComponent<platform::Toggle>();
    toggle.SetTargetGraphic(&back);
    RectTransform& check = B::AnchoredNode("Check", pause, {0, 0.5f}, {10, 0}, {50, 50});
    // The toggle gets two images: the background as its target graphic above, and this mark as the
    // graphic for its on state.
    toggle.SetGraphic(&B::AddImage(check, "debug/slider_fill", false));
    B::AddText(B::Node("Label", pause, {30, 0}, {300, kRow - 10}), kFont).SetText("Pause clock");
    clock.pauseTimeToggle = &toggle;
    clock.resetTimeButton = &MakeButton("ResetClock", body, kLeft + 400, row, 400, "Real clock");
}

void BuildNotification(Transform& body) {
    auto& cheats = body.gameObject().AddComponent<NotificationCheats>();
    // Takes rows 15 to 17, right after the clock's last row and before the graph player on row 18.
    const int row = 15;
    cheats.notificationTitle = &MakeField("NotificationTitle", body, kLeft, row, 500, "title");
    cheats.notificationSubTitle = &MakeField("NotificationSubtitle", body, kLeft + 520, row, 500, "subtitle");
    cheats.notificationBody = &MakeField("NotificationBody", body, kLeft, row + 1, 500, "body");
    cheats.notificationPriority =
        &MakeField("NotificationPriority", body, kLeft + 520, row + 1, 500, "priority");
    MakeLabel("NotificationMinutesName", body, kLeft, row + 2, 200, "In min");
    // The slider ends at 600, the value text covers 610 to 710 and Send starts at 730, so widening
    // one means moving those to its right.
    cheats.minutesSlider = &MakeSlider("NotificationMinutes", body, kLeft + 210, row + 2, 360, 0, 60);
    cheats.minutesSlider->SetWholeNumbers(true);
    cheats.minutesValueText = &MakeLabel("NotificationMinutesValue", body, kLeft + 580, row + 2, 100, "");
    cheats.sendButton = &MakeButton("SendNotification", body, kLeft + 700, row + 2, 320, "Send");
}

void BuildGraphPlayer(Transform& body) {
    // The component joins the panel body while the canvas is off. Its Awake attaches the listeners
    // to the field and the button, so the three pointers below must be set before the body is
    // first shown.
    auto& player = body.gameObject().AddComponent<CheatsPlayCustomGraph>();
    const int row = 18;
    player.inputField = &MakeField("GraphFilter", body, kLeft, row, 300, "filter");
    player.dropDown = &MakeDropdown("Graphs", body, kLeft + 320, row, 440);
    player.playButton = &MakeButton("PlayGraph", body, kLeft + 780, row, 240, "Play");
}

void BuildTools(CheatsController& panel, Transform& body) {
    const int row = 19;
    panel.skipGoButton = &MakeButton("SkipGo", body, kLeft, row, 300, "Skip Go");
    panel.customParametersButton = &MakeButton("Parameters", body, kLeft + 320, row, 320, "Parameters");
    panel.monitorToggleButton = &MakeButton("Monitor", body, kLeft + 660, row, 360, "");
}

// Returned instead of stored in a component, because BuildCameraTuner attaches the click itself.
// It covers 30 to 330 of row 20; BuildMemoryOverlays puts its two buttons in the rest of that row.
platform::Button& BuildCameraButton(Transform& body) {
    return MakeButton("Camera", body, kLeft, 20, 300, "Camera");
}

// --- overlays and sub-panels -------------------------------------------------------------------------------

// The on-screen performance monitor, made the first time a tester turns it on; it stays over the house
// when the panel closes, in the bottom corner that neither the HUD nor the panel's rows use.
GameObject* BuildMonitor(Transform& canvas) {
    // Anchored to the bottom right corner and moved 20 inwards on both axes.
    RectTransform& node =
        B::AnchoredNode(platform::PerformanceMonitor::kObjectName, canvas, {1, 0}, {-20, 20}, {300, 110});
    B::AddImage(node, "debug/overlay", false);
    auto& monitor = node.gameObject().AddComponent<platform::PerformanceMonitor>();
    monitor.label =
        &B::AddText(B::Node("Stats", node, {0, 0}, node.sizeDelta()), 28, platform::Color::White());
    return &node.gameObject();
}

// Serves as the row template of CheatsParametresSetup: it makes an empty row under the given
// parent, and the Add methods there supply name, value and callback afterwards.
CheatSetParameterButton* BuildParameterRow(Transform& parent) {
    RectTransform& node = platform::UiFactory::CreateNode("Parameter", &parent);
    // The size has to be set here, since the layout group in BuildParameters is told not to
    // control its children. The parts fill it as name 0 to 380, input 400 to 700, Apply 720 to 940
    // and marker 960 to 1010.
    node.SetSizeDelta({1020, kRow - 10});
    auto& row = node.gameObject().AddComponent<CheatSetParameterButton>();
    row.nameLabel = &B::AddText(B::AnchoredNode("Name", node, {0, 0.5f}, {0, 0}, {380, kRow - 10}), kFont);
    RectTransform& input = B::AnchoredNode("Input", node, {0, 0.5f}, {400, 0}, {300, kRow - 10});
    B::AddImage(input, "debug/field");
    row.inputField = &input.gameObject().AddComponent<platform::InputField>();
    row.inputField->SetTextComponent(&B::AddText(B::Node("Text", input, {0, 0}, input.sizeDelta()), kFont,
                                                 platform::Color{0.1f, 0.1f, 0.1f, 1}));
    RectTransform& apply = B::AnchoredNode("Apply", node, {0, 0.5f}, {720, 0}, {220, kRow - 10});
    row.applyButton = &B::AddButton(apply, "debug/button");
    Label(apply, "Apply");
    row.applyImage =
        &B::AddImage(B::AnchoredNode("Marker", node, {0, 0.5f}, {960, 0}, {50, 50}), "debug/marker", false);
    return &row;
}

// On the canvas itself, not in the hidden menu, so that rows can be added from the scene's start.
void BuildParameters(Transform& canvas) {
    RectTransform& holder = platform::UiFactory::CreateNode("Parameters", &canvas);
    platform::UiFactory::Stretch(holder);
    // The component sits on the holder, which stays active, while the box below is what gets
    // hidden. On the hidden box its Awake would wait until the box was shown, and Instance() would
    // return null until then.
    auto& parameters = holder.gameObject().AddComponent<CheatsParametresSetup>();
    RectTransform& box = platform::UiFactory::CreateNode("Panel", &holder);
    platform::UiFactory::Stretch(box);
    B::AddImage(box, "debug/sheet");
    parameters.visualRoot = &box.gameObject();
    parameters.closeButton = &MakeButton("Close", box, 800, -1, 240, "Close");
    // With rows of 68 and a spacing of 10, this height of 1600 takes 20 rows (1550); a 21st would
    // need 1628.
    RectTransform& rows = B::AnchoredNode("Rows", box, kTopLeft, {kLeft, RowY(0)}, {1020, 1600});
    rows.SetPivot({0, 1});
    auto& layout = rows.gameObject().AddComponent<platform::VerticalLayoutGroup>();
    // Matches the gap inside kRow, so spawned rows repeat every 78 like the rows of the main
    // panel.
    layout.SetSpacing(10);
    layout.SetChildControlHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandHeight(false);
    // Spawn returns null unless both this parent and the template on the next line are set.
    parameters.spawnRoot = &rows;
    parameters.setParameterButtonTemplate = BuildParameterRow;
    // Hidden until the panel's Parameters button shows it.
    box.gameObject().SetActive(false);
}

void BuildSkipPopup(Transform& menu) {
    RectTransform& box = B::Node("SkipEvent", menu, {0, 0}, {900, 520});
    B::AddImage(box, "debug/prompt");
    auto& popup = box.gameObject().AddComponent<SkipEventPopup>();
    popup.mainLabel = &MakeLabel("Question", box, 30, -1, 840, "");
    // Answers are appended in order on rows 0 to 2, so index 0 is the button named Answer1. Back
    // sits on row 3, and a fourth answer would land on it.
    for (int i = 0; i < 3; ++i)
        popup.answerButtons.push_back(&MakeButton("Answer" + std::to_string(i + 1), box, 30, i, 840, ""));
    popup.backCloseButton = &MakeButton("Back", box, 30, 3, 840, "Back");
    box.gameObject().SetActive(false);
}

// Shown by the panel's Camera button: one input per tuning value of the camera's settings for this
// device's tier.
void BuildCameraTuner(Transform& menu, platform::Button& open) {
    RectTransform& box = platform::UiFactory::CreateNode("CameraTuner", &menu);
    platform::UiFactory::Stretch(box);
    B::AddImage(box, "debug/sheet");
    auto& tuner = box.gameObject().AddComponent<FreeCameraSettingsTuner>();
    // The tier is read once, while the panel is being built, and the tuner gets a pointer to the
    // settings found for it. The call does not run again when the tier is changed later from the
    // panel.
    tuner.settings =
        &ui::FreeCameraSettingsByTier::Instance().ResolveForTier(core::DeviceTierDetector::CurrentTier());
    int row = 0;
    // The tuner's own table drives the rows, so a binding added there gets a label and a field
    // without a change here.
    for (const FreeCameraSettingsTuner::Binding& b : FreeCameraSettingsTuner::Bindings()) {
        MakeLabel(std::string(b.name) + "Name", box, kLeft, row, 560, b.name);
        platform::InputField& field = MakeField(b.name, box, kLeft + 600, row, 400, "");
        CameraSettingInput& input = field.gameObject().AddComponent<CameraSettingInput>();
        input.inputField = &field;
        // b.input is a pointer to a member of the tuner, so this stores the new input in the field
        // that the binding names.
        tuner.*b.input = &input;
        ++row;
    }
    platform::Button& close = MakeButton("Close", box, 800, -1, 240, "Close");
    // The listeners copy this pointer. The box and both buttons belong to the same canvas, so they
    // share its lifetime.
    GameObject* shown = &box.gameObject();
    open.onClick().AddListener([shown] { shown->SetActive(true); });
    close.onClick().AddListener([shown] { shown->SetActive(false); });
    box.gameObject().SetActive(false);
}

// Toasts of errors and of the tween code's warnings, over everything at the top of the screen, whether
// the panel is open or not; they let taps through to what lies below.
void BuildLogToasts(Transform& canvas) {
    RectTransform& holder = platform::UiFactory::CreateNode("LogToasts", &canvas);
    platform::UiFactory::Stretch(holder);
    // The component lives on the canvas rather than in the menu, which is hidden at the start and
    // would keep it from waking.
    auto& toasts = holder.gameObject().AddComponent<LogMessageNotification>();
    const struct {
        platform::LogLevel level;
        const char* name;
        const char* sprite;
    } kinds[] = {{platform::LogLevel::Error, "Error", "debug/toast_error"},
                 {platform::LogLevel::Warning, "Warning", "debug/toast_warning"}};
    // The error toast is placed at -130 and the warning toast at -220; a height of 80 and a step
    // of 90 leave 10 between them.
    float y = -130;
    for (const auto& kind : kinds) {
        RectTransform& toast = B::AnchoredNode(kind.name, holder, {0.5f, 1}, {0, y}, {760, 80});
        B::AddImage(toast, kind.sprite, false);
        LogMessageNotification::NotificationData data;
        data.logType = kind.level;
        data.toastObject = &toast.gameObject();
        data.label = &B::AddText(B::AnchoredNode("Message", toast, {0, 0.5f}, {10, 0}, {660, 70}), 26);
        data.counterLabel =
            &B::AddText(B::AnchoredNode("Count", toast, {1, 0.5f}, {-10, 0}, {70, 70}), kFont);
        // The entry is copied into the list, and the copy points to the same toast and labels. All
        // entries are added while the canvas is still off, so they are there when the component
        // wakes.
        toasts.notificationsData.push_back(data);
        y -= 90;
    }
}

// Makes a hidden box with a background and a rich text label. Neither the node nor the label is
// given a real size here; the label starts at 0 by 0.
OverlayBox MakeOverlayBox(const std::string& name, Transform& canvas) {
    RectTransform& node = platform::UiFactory::CreateNode(name, &canvas);
    OverlayBox box;
    box.box = &node;
    box.background = &B::AddImage(node, "debug/marker", false);
    box.label = &B::AddText(B::Node("Stats", node, {0, 0}, {0, 0}), kFont, platform::Color::White());
    box.label->SetRichText(true);
    node.gameObject().SetActive(false);
    return box;
}

// The two memory overlays, over everything whether the panel is open or not; each of the panel's two
// buttons turns one on or off.
void BuildMemoryOverlays(Transform& canvas, Transform& body) {
    // Both monitors sit on a holder that stays active, apart from the boxes they draw into. They
    // start disabled, so nothing is shown until a button is pressed.
    GameObject& holder = GameObject::Create("MemoryOverlays", &canvas);
    auto& skins = holder.AddComponent<AddressableMemoryOverlay>();
    skins.overlay = MakeOverlayBox("SkinMemory", canvas);
    skins.SetEnabled(false);
    auto& memory = holder.AddComponent<ResourceMemoryMonitor>();
    memory.overlay = MakeOverlayBox("ResourceMemory", canvas);
    memory.SetEnabled(false);
    platform::Button& skinsButton = MakeButton("SkinMemory", body, kLeft + 320, 20, 320, "Skin memory");
    platform::Button& memoryButton = MakeButton("ResourceMemory", body, kLeft + 660, 20, 360, "Memory");
    // The listeners hold references to components on the holder, and each press flips the current
    // enabled state. The buttons and the holder are under the same canvas.
    skinsButton.onClick().AddListener([&skins] { skins.SetEnabled(!skins.enabled()); });
    memoryButton.onClick().AddListener([&memory] { memory.SetEnabled(!memory.enabled()); });
}

void BuildSituationPlayer(Transform& body) {
    // houseActions is not set here. While it stays empty, CheatsSituations treats a press as
    // Failed and blinks the button.
    auto& player = body.gameObject().AddComponent<CheatsSituations>();
    const int row = 21;
    player.selectSituationDropdown = &MakeDropdown("Situations", body, kLeft, row, 440);
    player.playButton = &MakeButton("PlaySituation", body, kLeft + 460, row, 300, "Play situation");
}

void BuildPrompt(TextInputPopup& prompt, Transform& parent) {
    RectTransform& box = B::Node("Prompt", parent, {0, 200}, {900, 360});
    B::AddImage(box, "debug/prompt");
    // The popup component is on the menu and only this box is hidden, so the component can stay
    // active while its container is not shown.
    prompt.container = &box.gameObject();
    prompt.titleText = &MakeLabel("Title", box, 30, -1, 840, "");
    prompt.inputField = &MakeField("Name", box, 30, 0, 840, "");
    // Reuses the hint text that MakeField created, so the popup can change the hint without a
    // label of its own.
    prompt.placeholderText = prompt.inputField->placeholder();
    prompt.confirmButton = &MakeButton("Confirm", box, 30, 1, 400, "Save");
    prompt.cancelButton = &MakeButton("Cancel", box, 470, 1, 400, "Cancel");
    box.gameObject().SetActive(false);
}

// The "Dev" button at the left edge and the hidden panel it opens, with its close button.
RectTransform& BuildOpenerAndPanel(CheatsController& controller, RectTransform& menu) {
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
    // The cast holds because AnchoredNode created this button's node as a RectTransform.
    Label(*static_cast<RectTransform*>(&controller.closeCheatsButton->transform()), "Close");
    return body;
}

}  // namespace

// --- the panel ---------------------------------------------------------------------------------------------

DebugPanel DebugPanelBuilder::Build() {
    platform::Canvas& canvas = platform::UiFactory::CreateCanvas("Cheats", kSortingOrder);
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
    platform::UiFactory::Stretch(root);
    // Everything is wired before it wakes, as scene data is.
    canvas.gameObject().SetActive(false);

    // The opener: three small buttons that show nothing, in corners the HUD leaves free.
    auto& activator = canvas.gameObject().AddComponent<CheatsActivator>();
    // Returns a pointer to a component owned by the canvas, not to the local name, so it stays
    // usable after the lambda ends.
    auto corner = [&](const char* name, Vector2 anchor) {
        platform::Button& button =
            B::AddButton(B::AnchoredNode(name, root, anchor, {0, 0}, {90, 50}), "debug/opener");
        // Fully transparent: taps reach it, nothing of it is seen.
        if (auto* image = button.gameObject().GetComponent<platform::Image>())
            image->SetColor(platform::Color::Clear());
        return &button;
    };
    // The taps sit at the top left and top right, and the clearing button at the top middle.
    activator.firstTap = corner("FirstTap", {0, 1});
    activator.secondTap = corner("SecondTap", {1, 1});
    activator.clearTaps = corner("ClearTaps", {0.5f, 1});

    RectTransform& menu = platform::UiFactory::CreateNode("CheatsMenu", &root);
    platform::UiFactory::Stretch(menu);
    // These three components share the menu object, so they stay asleep until the activator's menu
    // is shown for the first time.
    auto& controller = menu.gameObject().AddComponent<CheatsController>();
    auto& snapshots = menu.gameObject().AddComponent<PrefsConfigManager>();
    auto& prompt = menu.gameObject().AddComponent<TextInputPopup>();
    activator.cheatsMenu = &menu.gameObject();

    RectTransform& body = BuildOpenerAndPanel(controller, menu);

    BuildEdits(controller, body);
    BuildSnapshots(snapshots, body);
    snapshots.textInputPopup = &prompt;
    BuildClock(body);
    BuildNotification(body);
    BuildGraphPlayer(body);
    BuildSituationPlayer(body);
    BuildTools(controller, body);
    // BuildMonitor runs later, when this function is called, and not during Build. The lambda
    // refers to the root object itself, which lives as long as the canvas, so it still works after
    // Build has returned.
    controller.monitorTemplate = [&root] { return BuildMonitor(root); };
    BuildPrompt(prompt, menu);
    BuildSkipPopup(menu);
    // The argument is built first, so the Camera button exists before the tuner attaches its
    // listener to it.
    BuildCameraTuner(menu, BuildCameraButton(body));
    // Two levels are hidden: the menu with the Dev button, and inside it this body. Showing the
    // menu therefore brings up just the Dev button, and the rows need a second step.
    body.gameObject().SetActive(false);
    // Hidden until the opener shows it; the panel starts the first time it is shown.
    menu.gameObject().SetActive(false);
    BuildParameters(root);
    BuildLogToasts(root);
    BuildMemoryOverlays(root, body);
    // Must come last: it wakes the activator, the parameter panel and the log toasts, which expect
    // their fields to be filled. The hidden menu below the canvas stays asleep.
    canvas.gameObject().SetActive(true);
    // Plain pointers without ownership; they are valid as long as the canvas exists.
    return {&activator, &controller, &snapshots};
}

// Builds the smaller farm canvas with the same opener and row helpers. There are no corner taps
// here and the menu stays active, so the Dev button is visible at once and both components on the
// menu wake when the canvas is switched on.
FarmDebugPanel DebugPanelBuilder::BuildFarm() {
    platform::Canvas& canvas = platform::UiFactory::CreateCanvas("FarmCheats", kSortingOrder);
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
    platform::UiFactory::Stretch(root);
    canvas.gameObject().SetActive(false);

    RectTransform& menu = platform::UiFactory::CreateNode("CheatsMenu", &root);
    platform::UiFactory::Stretch(menu);
    auto& controller = menu.gameObject().AddComponent<CheatsController>();
    auto& farm = menu.gameObject().AddComponent<FarmCheatsController>();

    RectTransform& body = BuildOpenerAndPanel(controller, menu);

    // The same two columns as in BuildEdits, but with row numbers of its own: the trophy score is
    // on row 2 here and on row 3 of the house panel.
    const float field = 380, button = 400, x2 = kLeft + field + 20;
    controller.moneyInputField = &MakeField("MoneyInput", body, kLeft, 0, field, "money");
    controller.addMoneyButton = &MakeButton("AddMoney", body, x2, 0, button, "Add money");
    controller.adsSkipTicketsInputField = &MakeField("TicketsInput", body, kLeft, 1, field, "tickets");
    controller.adsSkipTicketsButton = &MakeButton("AddTickets", body, x2, 1, button, "Add tickets");
    controller.trophyScoreInputField = &MakeField("TrophyInput", body, kLeft, 2, field, "trophy score");
    controller.addTrophyScoreButton = &MakeButton("AddTrophyScore", body, x2, 2, button, "Add trophy score");
    farm.debugAllPlotsData = &MakeButton("LogPlots", body, kLeft, 3, field, "Log plots");
    controller.resetPrefsButton = &MakeButton("ResetPrefs", body, x2, 3, button, "Wipe all data");
    controller.customParametersButton = &MakeButton("Parameters", body, kLeft, 4, field, "Parameters");
    controller.monitorToggleButton = &MakeButton("Monitor", body, x2, 4, button, "");
    controller.monitorTemplate = [&root] { return BuildMonitor(root); };
    body.gameObject().SetActive(false);
    BuildParameters(root);
    canvas.gameObject().SetActive(true);
    return {&controller, &farm};
}

}  // namespace hw::debug
