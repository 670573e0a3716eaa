#include "hud/customization/CustomizationViewsBuilder.h"

#include <string>

#include "hud/customization/ClothColorizationView.h"
#include "hud/customization/ClothSlotView.h"
#include "hud/customization/ClothSlotViewMicroPool.h"
#include "hud/customization/ColorView.h"
#include "hud/customization/CustomizationTabSelectionView.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "hud/customization/PersonCustomizeButtonView.h"
#include "hud/customization/PersonCustomizeButtonViewController.h"
#include "hud/customization/PersonCustomizeBuyClothView.h"
#include "hud/customization/PersonCustomizeInventoryClothView.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "hud/customization/PersonCustomizeSelectSlotView.h"
#include "hud/customization/PersonCustomizeSetupView.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/LockedFeatureView.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/ToolTipBuilder.h"
#include "ui/views/UiBuilders.h"

namespace hw::hud {

namespace {

using platform::Button;
using platform::GameObject;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;

constexpr const char* kTable = "ClothesTable";

// A labelled button.
Button& LabelledButton(const char* name, RectTransform& parent, Vector2 position, Vector2 size,
                       const char* sprite, const char* entry) {
    RectTransform& node = Node(name, parent, position, size);
    Button& button = AddButton(node, sprite);
    AddStaticLabel(Node("Label", node, {0, 0}, size), 44, entry, kTable);
    return button;
}

Text& Badge(RectTransform& parent, Vector2 position) {
    RectTransform& node = Node("Badge", parent, position, {70, 70});
    AddImage(node, "popups/close", false);
    Text& text = AddText(Node("Count", node, {0, 0}, {70, 70}), 36);
    node.gameObject().SetActive(false);
    return text;
}

void Fade(ui::BaseView& view) {
    auto& group = view.gameObject().AddComponent<platform::CanvasGroup>();
    auto& showable = view.gameObject().AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;
}

// A colour swatch: the button takes the colour; the marked one stands larger with its check mark.
ColorView& BuildColorView(platform::Transform& parent, const std::string& name, Vector2 size,
                          const char* sprite) {
    RectTransform& root = Node(name.c_str(), parent, {0, 0}, size);
    auto& swatch = root.gameObject().AddComponent<ColorView>();
    swatch.Root = &root;
    swatch.baseSize = size;
    swatch.activeSize = {size.x * 1.2f, size.y * 1.2f};
    swatch.Button = &AddButton(root, sprite);
    swatch.Image = root.gameObject().GetComponent<platform::Image>();
    RectTransform& inner = Node("View", root, {0, 0}, size);
    swatch.view = &inner;
    swatch.checkMark =
        &AddImage(Node("Check", inner, {0, -size.y / 2 + 14}, {size.x / 2, 12}), "setup/skin_mark", false);
    return swatch;
}

// The content of a swatch strip: against the viewport's top (a column) or its left (a row).
RectTransform& StripContent(RectTransform& viewport, bool horizontal) {
    RectTransform& content = platform::UiFactory::CreateNode("Content", &viewport);
    const Vector2 corner = horizontal ? Vector2{0, 0.5f} : Vector2{0.5f, 1};
    content.SetAnchors(corner, corner);
    content.SetPivot(corner);
    content.SetSizeDelta(viewport.sizeDelta());
    content.SetAnchoredPosition({0, 0});
    return content;
}

// The scroll view of a swatch strip along one axis.
platform::ScrollRect& StripScroll(RectTransform& viewport, RectTransform& content, bool horizontal) {
    auto& scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    return scroll;
}

// One item tile: the icon (a tap tries it on), its name, and the button that buys or wears it.
ClothSlotView& BuildTile(platform::Transform& parent) {
    RectTransform& root = platform::UiFactory::CreateNode("ClothSlot", &parent);
    root.SetSizeDelta({280, 340});
    auto& tile = root.gameObject().AddComponent<ClothSlotView>();
    AddImage(root, "popups/body", false);
    RectTransform& icon = Node("Icon", root, {0, 50}, {220, 200});
    tile.PreviewButton = &AddButton(icon, "hud/counter_back");
    tile.image = icon.gameObject().GetComponent<platform::Image>();
    tile.nameLabel = &AddText(Node("Name", icon, {0, 0}, {220, 60}), 32);
    RectTransform& buy = Node("Buy", root, {0, -120}, {240, 80});
    tile.Button = &AddButton(buy, "popups/button_green");
    tile.costLabel = &AddText(Node("Cost", buy, {0, 0}, {240, 80}), 36);
    tile.ToolTipRoot = &Node("ToolTipRoot", root, {0, -80}, {10, 10});
    tile.videoRewardText = &AddText(Node("Videos", root, {90, 130}, {100, 50}), 30);
    RectTransform& worn = Node("Worn", root, {-100, 130}, {60, 60});
    AddImage(worn, "popups/button_green", false);
    tile.rootEquipped = &worn.gameObject();
    RectTransform& locked = Node("Locked", root, {100, 50}, {60, 60});
    AddImage(locked, "hud/lock", false);
    tile.blockedIcon = &locked.gameObject();
    RectTransform& selected = Node("Selected", root, {0, 160}, {200, 12});
    AddImage(selected, "hud/settings_button", false);
    tile.selectedMarker = &selected.gameObject();
    return tile;
}

template <class Page>
Page& BuildPage(const char* name, RectTransform& content, ClothColorizationView& colours) {
    RectTransform& node = Node(name, content, {0, -250}, {1000, 1200});
    // The group list and the pages swap at once: no fade, so a hidden one never takes a tap.
    auto& page = node.gameObject().AddComponent<Page>();
    page.backButton =
        &LabelledButton("Back", node, {-380, 560}, {200, 90}, "hud/counter_back", "customize_back");
    page.slotViewsRoot = &Node("Slots", node, {0, 300}, {1000, 900});
    page.colorizationView = &colours;
    node.gameObject().SetActive(false);
    return page;
}

// A tab: its label, with a lock beside it and faded while the tab is locked.
CustomizationTabSelectionView& BuildTab(const char* name, RectTransform& parent, Vector2 position,
                                        const char* entry) {
    RectTransform& node = Node(name, parent, position, {360, 110});
    auto& tab = node.gameObject().AddComponent<CustomizationTabSelectionView>();
    tab.Button = &AddButton(node, "hud/counter_back");
    tab.backgroundImage = node.gameObject().GetComponent<platform::Image>();
    tab.defaultBackgroundSprite = "hud/counter_back";
    tab.activeBackgroundSprite = "popups/button_green";
    tab.canvasGroup = &node.gameObject().AddComponent<platform::CanvasGroup>();
    AddStaticLabel(Node("Label", node, {0, 0}, {360, 110}), 44, entry, kTable);
    RectTransform& lock = Node("Lock", node, {165, 40}, {50, 50});
    AddImage(lock, "hud/lock", false);
    tab.iconLockedView = &lock.gameObject();
    lock.gameObject().SetActive(false);
    return tab;
}

// A new person's first page: the name with its redraw button, the gender switch, the skin colours with the
// random one.
PersonCustomizeSetupView& BuildSetupPage(RectTransform& content) {
    RectTransform& page = Node("Setup", content, {0, -150}, {1000, 1200});
    auto& view = page.gameObject().AddComponent<PersonCustomizeSetupView>();
    RectTransform& name = Node("Name", page, {-60, 330}, {640, 110});
    AddImage(name, "popups/option");
    auto& field = name.gameObject().AddComponent<platform::InputField>();
    field.SetTextComponent(&AddText(Node("Text", name, {0, 0}, {600, 100}), 48));
    view.nameInputField = &field;
    view.refreshNameButton =
        &AddButton(Node("RefreshName", page, {330, 330}, {110, 110}), "setup/refresh_name");

    RectTransform& gender = Node("Gender", page, {0, 150}, {200, 140});
    view.genderToggleButton = &AddButton(gender, "popups/switch_track");
    view.genderIcon = &AddImage(Node("Icon", gender, {0, 0}, {110, 110}), "", false);
    view.maleSprite = "setup/gender_male";
    view.femaleSprite = "setup/gender_female";

    // The skin colours in a row that scrolls: the first and the last can reach the middle.
    constexpr float kStripWidth = 900, kSkinSpacing = 150, kSkinLead = 25;
    RectTransform& strip = Node("Skins", page, {0, -60}, {kStripWidth, 170});
    AddImage(strip, "popups/option");
    strip.gameObject().AddComponent<platform::RectMask2D>();
    RectTransform& row = StripContent(strip, true);
    view.skinColorsScrollRect = &StripScroll(strip, row, true);
    const std::vector<platform::Color>& tones = people::PersonSkinTones();
    const float firstX = kStripWidth / 2 - kSkinLead;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        ColorView& skin = BuildColorView(row, "Skin" + std::to_string(i), {120, 120}, "setup/skin");
        auto& rect = dynamic_cast<RectTransform&>(skin.transform());
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetAnchoredPosition({firstX + kSkinSpacing * static_cast<float>(i), 0});
        skin.Image->SetColor(tones[i]);
        view.skinColorViews.push_back(&skin);
    }
    const float lastX = firstX + kSkinSpacing * static_cast<float>(tones.empty() ? 0 : tones.size() - 1);
    row.SetSizeDelta({lastX + kStripWidth / 2 + kSkinLead, 170});
    view.randomSetClothButton = &AddButton(Node("RandomSkin", page, {0, -230}, {110, 110}), "setup/random");
    page.gameObject().SetActive(false);
    return view;
}

// The preview's own corner of the world, far from the house: the camera with its framings (the whole
// person, a close-up of the head, one of the feet) and the point the model stands on. It lives and goes
// with the popup.
void BuildPreviewStage(PersonCustomizePreviewView& preview, platform::Transform& popupRoot) {
    GameObject& stage = GameObject::Create("CustomizePreviewStage", &popupRoot);
    stage.transform().SetPosition({0, -1000, 0});
    auto point = [&stage](const char* name, platform::Vector3 position, platform::Vector3 euler = {}) {
        platform::Transform& transform = GameObject::Create(name, &stage.transform()).transform();
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(platform::Quaternion::Euler(euler));
        return &transform;
    };
    preview.personModelPoint = point("ModelPoint", {0, 0, 0});
    preview.defaultCameraPoint = point("DefaultCamera", {0, 0.9f, -4});
    preview.startCameraPoint = point("StartCamera", {0, 0.9f, -5});
    preview.topZoomCameraPoint = point("TopZoomCamera", {0, 1.45f, -2.2f});
    // The fit places the feet's close-up from the model's height on this rig.
    platform::Transform* bottomRig = point("BottomZoomRig", {0, 0.25f, -2.4f});
    platform::Transform& bottom = GameObject::Create("BottomZoomCamera", bottomRig).transform();
    preview.bottomZoomCameraPoint = &bottom;
    preview.setupCustomizeCameraOffset = {0, 0, -0.3f};
    auto& camera = point("Camera", {0, 0.9f, -4})->gameObject().AddComponent<platform::Camera>();
    camera.SetFieldOfView(30);
    preview.camera = &camera;
}

}  // namespace

PersonCustomizeButtonView& BuildPersonCustomizeButton(RectTransform& screen) {
    RectTransform& node = AnchoredNode("Customize", screen, {1, 1}, {-40, -320}, {110, 110});
    auto& view = node.gameObject().AddComponent<PersonCustomizeButtonView>();
    Fade(view);
    // Its own look: the settings gear under the word would read as a second settings button.
    view.Button = &AddButton(node, "hud/customize_button");
    AddStaticLabel(Node("Label", node, {0, 0}, {110, 110}), 30, "customize_button", kTable);
    RectTransform& lock = Node("Lock", node, {40, -40}, {44, 44});
    AddImage(lock, "hud/lock", false);  // a lock, not the close cross
    view.lockedIcon = &lock.gameObject();
    // Customisation of people is on no trophy road of the first house.
    view.lockedFeatureView = &ui::LockedFeatureView::AddTo(
        node, core::TrophyRoadUnlockFeatureType::PersonCustomize, 1, ui::UIToolTipView::DirectionType::Right);
    view.notificationCounter = &Badge(node, {45, 45});
    view.SetUnlocked(false);  // until its controller has looked at the trophy road
    node.gameObject().AddComponent<PersonCustomizeButtonViewController>().view = &view;
    return view;
}

void BuildPersonCustomizationPopup(ui::PopupManager& manager) {
    RectTransform& root = platform::UiFactory::CreateNode("PersonCustomizationPopup", &manager.transform());
    GameObject& obj = root.gameObject();
    obj.SetActive(false);
    platform::UiFactory::Stretch(root);
    RectTransform& content = platform::UiFactory::CreateNode("Content", &root);
    platform::UiFactory::Stretch(content);
    AddImage(content, "popups/body", true);

    auto& popup = obj.AddComponent<PersonCustomizationPopup>();
    // A look at the household's clothes is what a story goal of changing clothes asks.
    popup.InteractiveGoalTypesToCompleteOnOpen = {people::ActionType::ClosetChangeClothes};
    auto& group = obj.AddComponent<platform::CanvasGroup>();
    auto& showable = obj.AddComponent<ui::PopupShowable>();
    showable.canvasGroup = &group;
    showable.viewRoot = &content;
    popup.showable = &showable;

    popup.TitleViewLabel =
        &AddText(Node("Title", content, {0, 860}, {800, 100}), 64, platform::Color{0.2f, 0.2f, 0.3f, 1});
    popup.CloseButton = &AddButton(Node("Close", content, {450, 860}, {110, 110}), "popups/close");
    popup.previousPersonButton = &LabelledButton("PreviousPerson", content, {-380, 720}, {160, 100},
                                                 "hud/counter_back", "customize_previous");
    popup.nextPersonButton =
        &LabelledButton("NextPerson", content, {380, 720}, {160, 100}, "hud/counter_back", "customize_next");
    // The help and random-outfit buttons' places: at the top while a new person is set up (the close
    // button's corner is free then), at the bottom otherwise.
    RectTransform& helpTop = Node("HelpTop", content, {450, 860}, {110, 110});
    RectTransform& helpBottom = Node("HelpBottom", content, {-420, -860}, {110, 110});
    RectTransform& randomTop = Node("RandomTop", content, {0, -860}, {420, 110});
    RectTransform& randomBottom = Node("RandomBottom", content, {0, -860}, {420, 110});
    popup.helpButtonTopContainer = &helpTop;
    popup.helpButtonBottomContainer = &helpBottom;
    popup.randomButtonTopContainer = &randomTop;
    popup.randomButtonBottomContainer = &randomBottom;
    RectTransform& help = Node("Help", helpBottom, {0, 0}, {110, 110});
    popup.helpButton = &AddButton(help, "hud/counter_back");
    AddText(Node("Label", help, {0, 0}, {110, 110}), 64).SetText("?");
    popup.helpButtonToolTipOffset = &Node("HelpTooltip", help, {0, 0}, {1, 1});
    popup.helpButtonTopToolTipOffset = {0, -70};
    popup.helpButtonTopToolTipDirection = ui::UIToolTipView::DirectionType::Up;
    popup.helpButtonBottomToolTipOffset = {0, 70};
    popup.helpButtonBottomToolTipDirection = ui::UIToolTipView::DirectionType::Down;
    popup.helpCreatePersonLocalizedString = platform::LocalizedString(kTable, "customize_help_create");
    popup.helpDressPersonLocalizedString = platform::LocalizedString(kTable, "customize_help_dress");
    popup.randomSetClothButton = &LabelledButton("RandomOutfit", randomBottom, {0, 0}, {420, 110},
                                                 "popups/button_green", "customize_random");
    // A short burst of sparkles from the button's middle at each new outfit.
    RectTransform& sparkles = Node(
        "Sparkles", *dynamic_cast<RectTransform*>(&popup.randomSetClothButton->transform()), {0, 0}, {0, 0});
    auto& burst = sparkles.gameObject().AddComponent<platform::ParticleSystem>();
    burst.main().loop = false;
    burst.main().duration = 0.5f;
    burst.main().startLifetime = 0.6f;
    burst.main().playOnAwake = false;
    burst.emission().bursts = {{0.0f, 20}};
    popup.randomSetClothUIParticle = &burst;
    popup.personCounterLabel =
        &AddText(Node("Counter", content, {200, 720}, {160, 90}), 48, platform::Color{0.2f, 0.2f, 0.3f, 1});
    // The looks tab of a new person and the shop tab never show together: they share a place.
    popup.setupPersonTabView = &BuildTab("DnaTab", content, {-200, 580}, "customize_tab_dna");
    popup.selectBuyClothTabView = &BuildTab("ShopTab", content, {-200, 580}, "customize_tab_shop");
    popup.allNotificationCounter =
        &Badge(*dynamic_cast<RectTransform*>(&popup.selectBuyClothTabView->transform()), {160, 45});
    popup.selectInventoryTabView = &BuildTab("InventoryTab", content, {200, 580}, "customize_tab_wardrobe");

    RectTransform& poolNode = Node("Pool", root, {0, 0}, {0, 0});
    poolNode.gameObject().SetActive(false);
    auto& pool = poolNode.gameObject().AddComponent<ClothSlotViewMicroPool>();
    pool.createSlotView = [](platform::Transform& parent) -> ClothSlotView& { return BuildTile(parent); };
    popup.microPool = &pool;

    // The person between the switcher's buttons, seen by the preview's own camera: a drag on the picture
    // turns them. The figure (head, hair and hat, top, bottom and shoes) stands where the camera sees the
    // model, clipped to the picture.
    RectTransform& previewNode = Node("Preview", content, {0, 722}, {240, 170});
    AddImage(previewNode, "popups/option");
    previewNode.gameObject().AddComponent<platform::RectMask2D>();
    auto& preview = previewNode.gameObject().AddComponent<PersonCustomizePreviewView>();
    preview.modelPicture = &previewNode.gameObject();
    RectTransform& figure = Node("Figure", previewNode, {0, 0}, {110, 180});
    preview.figureRoot = &figure;
    preview.figureHeight = 180;
    auto part = [&](const char* name, Vector2 position, Vector2 size) {
        platform::Image& image = AddImage(Node(name, figure, position, size), "", false);
        image.gameObject().SetActive(false);
        return &image;
    };
    preview.figureHair = part("Hair", {0, 58}, {80, 44});
    preview.figureHead = part("Head", {0, 42}, {56, 48});
    preview.figureHat = part("Hat", {0, 80}, {92, 20});
    preview.figureTop = part("Top", {0, -6}, {84, 52});
    preview.figureBottom = part("Bottom", {0, -54}, {64, 46});
    preview.figureShoes = part("Shoes", {0, -84}, {72, 14});
    // The screen anchors the whole person is fitted between: the picture's top and bottom.
    preview.characterTopPoint = &Node("FitTop", previewNode, {0, 78}, {1, 1});
    preview.characterDownPoint = &Node("FitDown", previewNode, {0, -78}, {1, 1});
    preview.setupCharacterDownPoint = preview.characterDownPoint;
    BuildPreviewStage(preview, root);
    popup.personPreviewView = &preview;

    // The panel the group list and the pages stand on, from under the tabs down: to the buttons' row at the
    // bottom, or, while a new person is set up, to the save button over it.
    RectTransform& body = platform::UiFactory::CreateNode("Body", &content);
    body.SetAnchors({0, 0.5f}, {1, 0.5f});
    body.SetPivot({0.5f, 1});
    body.SetAnchoredPosition({0, 510});
    AddImage(body, "popups/content", false);
    popup.contentRectTransform = &body;
    popup.defaultContentHeight = 1300;
    popup.setupContentHeight = 1130;
    body.SetSizeDelta({0, popup.defaultContentHeight});

    // The group list: one button a group type, two to a row.
    RectTransform& list = Node("Groups", content, {0, -150}, {1000, 1200});
    auto& select = list.gameObject().AddComponent<PersonCustomizeSelectSlotView>();
    int index = 0;
    for (int value = 1; value <= static_cast<int>(people::kLastGroupType); ++value, ++index) {
        const auto type = static_cast<people::GroupType>(value);
        const float x = index % 2 == 0 ? -240.f : 240.f;
        const float y = 500.f - static_cast<float>(index / 2) * 170.f;
        RectTransform& node = Node(("Group" + std::to_string(value)).c_str(), list, {x, y}, {440, 140});
        PersonCustomizeSelectSlotView::GroupButtonView buttonView;
        buttonView.Button = &AddButton(node, "hud/counter_back");
        buttonView.Label = &AddText(Node("Label", node, {0, 0}, {420, 120}), 44);
        buttonView.NotificationCounter = &Badge(node, {200, 50});
        // Hair and headwear are looked at close to the face, trousers and shoes close to the feet.
        const bool top = type == people::GroupType::HairTypes || type == people::GroupType::HairColor ||
                         type == people::GroupType::HeadWear || type == people::GroupType::EyesColor;
        const bool bottom = type == people::GroupType::Pants || type == people::GroupType::Shoes;
        select.buttonSlotsData.push_back({type, buttonView, {}, top, bottom});
    }
    RectTransform& empty = Node("NothingToBuy", list, {0, 0}, {800, 120});
    AddStaticLabel(empty, 44, "customize_nothing_to_buy", kTable);
    select.noSlotsToBuyRoot = &empty.gameObject();
    popup.personSelectSlotView = &select;

    // The colour panel both pages share: the colours of the piece just tried on or worn, in a column.
    // A window onto the column: a drag scrolls it, the colour in the middle is the one worn.
    RectTransform& coloursNode = Node("Colours", content, {420, -300}, {160, 700});
    AddImage(coloursNode, "hud/counter_back");
    coloursNode.gameObject().AddComponent<platform::RectMask2D>();
    auto& colours = coloursNode.gameObject().AddComponent<ClothColorizationView>();
    colours.buttonsRoot = &StripContent(coloursNode, false);
    colours.colorsScrollRect = &StripScroll(coloursNode, *colours.buttonsRoot, false);
    colours.randomSetClothButton = popup.randomSetClothButton;
    colours.personPreviewView = &preview;
    colours.createColorButton = [](platform::Transform& parent) -> ColorView& {
        return BuildColorView(parent, "Color", {110, 110}, "popups/body");
    };
    coloursNode.gameObject().SetActive(false);
    popup.personBuyClothView = &BuildPage<PersonCustomizeBuyClothView>("ShopPage", content, colours);
    // While a new person is set up, the group list and the wardrobe page stand a little higher, clear of
    // the save button under them.
    popup.setupBottomOffset = 50;
    popup.personInventoryView =
        &BuildPage<PersonCustomizeInventoryClothView>("InventoryPage", content, colours);
    coloursNode.SetAsLastSibling();  // over the pages' tiles

    popup.personCustomizeSetupView = &BuildSetupPage(content);
    RectTransform& save = Node("SavePanel", content, {0, -700}, {440, 150});
    popup.saveSetupPersonView = &save.gameObject();
    RectTransform& saveNode = Node("Save", save, {0, 0}, {420, 140});
    popup.saveButton = &AddButton(saveNode, "popups/button_green");
    popup.saveButtonLabel = &AddText(Node("Label", saveNode, {0, 0}, {380, 110}), 48);
    popup.saveButtonNextLocalized = platform::LocalizedString(kTable, "customize_save_next");
    popup.saveButtonPlayTheGameLocalized = platform::LocalizedString(kTable, "customize_save_play");
    popup.popupHeaderString = platform::LocalizedString(kTable, "customize_confirm_header");
    popup.popupInfoString = platform::LocalizedString(kTable, "customize_confirm_info");
    popup.popupAcceptString = platform::LocalizedString(kTable, "customize_confirm_accept");
    popup.popupRefuseString = platform::LocalizedString(kTable, "customize_confirm_refuse");
    save.gameObject().SetActive(false);
    // The help's tooltip over everything of the popup; the shop's tiles say in it why no video plays.
    popup.helpToolTip = &ui::BuildToolTip(root);
    popup.personBuyClothView->toolTip = popup.helpToolTip;
    manager.popups.push_back(&popup);
}

}  // namespace hw::hud
