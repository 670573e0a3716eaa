/*
 * Builds the coloring book's object trees in code and wires their components together by raw
 * pointer. Some helpers make a node at once, others return a Template whose lambda fills in a
 * fresh root when a region view, label, colour, book card or finishing effect is made. One
 * ColoringBookView is the hub of a gameplay canvas: controller, labels, panel, colours and overlay
 * all point at it. BuildGameplay has to run before BuildBookMenu, whose style prompt keeps the
 * address of a gameplay controller. Overlays open and close through their CanvasGroup, while a
 * gameplay canvas that starts inactive is switched off as an object.
 */
#include "minigames/coloring/ColoringBookBuilder.h"

#include "minigames/coloring/data/BookContent.h"
#include "minigames/coloring/data/DataHandler.h"
#include "minigames/coloring/gameplay/BookInputHandlers.h"
#include "minigames/coloring/gameplay/ColoringBookPanel.h"
#include "minigames/coloring/gameplay/ColoringBookView.h"
#include "minigames/coloring/gameplay/CompleteEffect.h"
#include "minigames/coloring/gameplay/RegionColorsView.h"
#include "minigames/coloring/gameplay/RegionDataView.h"
#include "minigames/coloring/menu/GameplayMenuController.h"
#include "minigames/coloring/menu/MenuController.h"
#include "minigames/coloring/overlays/BookMenuOverlays.h"
#include "minigames/coloring/overlays/ColorsPanel.h"
#include "minigames/coloring/overlays/GameplayOverlay.h"
#include "minigames/coloring/overlays/GameplayWidgets.h"
#include "minigames/coloring/services/AudioService.h"
#include "minigames/coloring/services/TextureComputeService.h"
#include "minigames/coloring/tween/GraphicTweens.h"
#include "minigames/shell/MinigameWidgets.h"
#include "minigames/shell/SceneBuilding.h"
#include "minigames/shell/SceneHelpers.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/views/UiBuilders.h"

namespace hw::minigames::coloring {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::Vector2;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;
using namespace SceneBuilding;

namespace {

// Called first in each template, because the children, layout calls and casts that follow need the
// root's transform to be a RectTransform.
RectTransform& RectRoot(GameObject& root) {
    return root.AddComponent<RectTransform>();
}

// A canvas of its own under parent, faded in and out as a whole.
RectTransform& Canvas(Transform& parent, const std::string& name, int sortingOrder) {
    RectTransform& rect = CanvasUnder(parent, name, sortingOrder);
    rect.gameObject().AddComponent<platform::CanvasGroup>();
    // Only the two ends of the fade are set here; its playback time stays at the component's own
    // default, whereas Overlay sets 0.25.
    auto& fade = rect.gameObject().AddComponent<AlphaTween>();
    fade.from = 0;
    fade.to = 1;
    return rect;
}

// An overlay's node: shown and hidden through its canvas group, closed unless it starts open.
template <class T>
T& Overlay(Transform& parent, const std::string& name, bool open) {
    RectTransform& node = platform::UiFactory::CreateNode(name, &parent);
    platform::UiFactory::Stretch(node);
    auto& group = node.gameObject().AddComponent<platform::CanvasGroup>();
    // Alpha, interactability and raycast blocking are set together. At alpha 0 alone, an overlay
    // would be invisible but could still catch taps meant for what lies behind it.
    group.SetAlpha(open ? 1.0f : 0.0f);
    group.SetInteractable(open);
    group.SetBlocksRaycasts(open);
    auto& fade = node.gameObject().AddComponent<AlphaTween>();
    fade.from = 0;
    fade.to = 1;
    fade.playbackTime = 0.25f;
    // T goes on last, so the CanvasGroup and the AlphaTween are already on its object however
    // early it looks for them.
    return node.gameObject().AddComponent<T>();
}

platform::Template RegionViewTemplate() {
    return platform::Template("RegionView", [](GameObject& root, const nlohmann::json*) {
        RectRoot(root);
        auto& image = root.AddComponent<platform::RawImage>();
        // The pointer leads to the RawImage on the same object, so view and image share one
        // lifetime.
        root.AddComponent<RegionDataView>().image = &image;
    });
}

platform::Template CompleteEffectTemplate() {
    return platform::Template("CompleteEffect", [](GameObject& root, const nlohmann::json*) {
        RectRoot(root);
        auto& particles = root.AddComponent<platform::ParticleSystem>();
        // One burst for each effect: without this the particles would keep coming after the region
        // is finished.
        particles.main().loop = false;
        particles.main().startLifetime = 0.8f;
        root.AddComponent<CompleteEffect>().emitter = &particles;
    });
}

platform::Template LabelTemplate() {
    return platform::Template("RegionLabel", [](GameObject& root, const nlohmann::json*) {
        RectRoot(root).SetSizeDelta({40, 40});
        // The cast holds because RectRoot has just made this root's transform a RectTransform.
        auto& rect = static_cast<RectTransform&>(root.transform());
        // Both anchors sit on one corner of the parent, so the label keeps its own 40x40 size
        // whatever the parent's size, and its position is measured from that corner to the label's
        // centre.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0.5f, 0.5f});
        auto& widget = root.AddComponent<RegionColorWidget>();
        widget.colorTarget = &AddImage(rect, "coloring/label", false);
        RectTransform& text = Node("Number", rect, {0, 0}, {40, 40});
        widget.label = &AddText(text, 26, kInk);
        auto& fade = root.AddComponent<AlphaTween>();
        fade.propagate = true;
        fade.from = 0;
        fade.to = 1;
    });
}

platform::Template ColorWidgetTemplate() {
    return platform::Template("ColorWidget", [](GameObject& root, const nlohmann::json*) {
        RectTransform& rect = RectRoot(root);
        rect.SetSizeDelta({112, 112});
        auto& widget = root.AddComponent<ColorWidget>();
        platform::Button& button = AddButton(rect, "coloring/widget_border");
        // AddButton's target graphic doubles as the border, so the widget tints the very image
        // that the button uses. The cast relies on that graphic being an Image.
        widget.border = static_cast<platform::Image*>(button.targetGraphic());
        widget.border->SetColor({0.85f, 0.85f, 0.88f, 1});
        // An 88 swatch centred in the 112 widget leaves 12 units of border showing on each side.
        RectTransform& swatch = Node("Swatch", rect, {0, 0}, {88, 88});
        widget.graphics = &AddImage(swatch, "coloring/swatch", false);
        RectTransform& number = Node("Number", rect, {0, 0}, {88, 88});
        widget.label = &AddText(number, 40, kInk);
        // Centred 30 units off in x and y and 48 wide, the icon reaches 54 of the widget's 56
        // units from the centre, so it stays just inside the corner.
        RectTransform& done = Node("Done", rect, {30, 30}, {48, 48});
        AddImage(done, "coloring/done", false);
        widget.completeIcon = &done.gameObject();
        done.gameObject().SetActive(false);
        // An empty node that exists to carry the HapticBit. It is switched off once its type is
        // set, and the widget holds the object itself so that it can switch it on.
        RectTransform& haptic = Node("Haptic", rect, {0, 0}, {0, 0});
        haptic.gameObject().AddComponent<HapticBit>()._type = core::HapticTypes::Selection;
        widget._hapticBit = &haptic.gameObject();
        haptic.gameObject().SetActive(false);
        widget._anim = &StatesAnimator(root, {"MG_Painter_ColorWidget_bounce", "MG_Painter_ColorWidget_pop"});
        widget._source = &root.AddComponent<platform::AudioSource>();
        widget._clip = platform::AudioClips::Load("Sounds/coloring/pick_colour");
    });
}

platform::Template BookWidgetTemplate() {
    return platform::Template("BookWidget", [](GameObject& root, const nlohmann::json*) {
        RectTransform& rect = RectRoot(root);
        rect.SetSizeDelta({760, 250});
        // The button goes on the root, so the whole 760x250 card is the tap target.
        AddButton(rect, "coloring/book_card");
        auto& widget = root.AddComponent<ColoringBookWidget>();
        // The picture spans x from -360 to -140 and the name from -110 to 350, which leaves 30
        // units between them inside a card reaching 380 either way.
        RectTransform& picture = Node("Picture", rect, {-250, 0}, {220, 220});
        widget.graphics = &picture.gameObject().AddComponent<platform::RawImage>();
        // Taps on the picture are left to the card's button.
        widget.graphics->SetRaycastTarget(false);
        RectTransform& name = Node("Name", rect, {120, 0}, {460, 100});
        widget.nameLabel = &AddText(name, 46, kInk);
    });
}

}  // namespace

// May be called again: the data and audio holders are made only while their Instance() is null, so
// a second call adds neither a second holder nor a second set of sounds.
void ColoringBookBuilder::EnsureServices() {
    TextureComputeService::Create();
    if (!DataHandler::Instance()) {
        GameObject& holder = GameObject::Create("ColoringBookData");
        auto& data = holder.AddComponent<DataHandler>();
        // The books are loaded as part of making the holder, so the first call bears the cost of
        // cutting them into regions.
        data.coloringBooks = BookContent::LoadDefaultBooks();
        for (const char* id : {"menu-click", "fill", "wrong"})
            data.audioRepository->data.push_back(
                {id, 0.2f, {platform::AudioClips::Load(std::string("Sounds/coloring/") + id)}});
    }
    if (!AudioService::Instance()) {
        GameObject& obj = GameObject::Create("ColoringBookAudio");
        // The AudioSource is added before AudioService, so it is on the object when the service
        // arrives; the mixer is assigned only after the service has been added.
        obj.AddComponent<platform::AudioSource>();
        obj.AddComponent<AudioService>().mixer = std::make_shared<platform::AudioMixer>("ColoringBook");
    }
}

// The returned struct holds plain pointers into the tree under parent. They own nothing and are
// valid only as long as the canvas exists.
ColoringBookBuilder::Gameplay ColoringBookBuilder::BuildGameplay(Transform& parent, const std::string& name,
                                                                 bool startsActive, int sortingOrder,
                                                                 const SceneLinks& links) {
    Gameplay made;
    RectTransform& canvas = Canvas(parent, name, sortingOrder);
    auto& controller = canvas.gameObject().AddComponent<GameplayMenuController>();
    controller.active = startsActive;
    made.controller = &controller;
    // Opened even when the canvas itself starts inactive, so the overlay needs no opening of its
    // own once the canvas is switched on.
    auto& overlay = Overlay<GameplayOverlay>(canvas, "Gameplay", true);
    overlay.isDefault = true;
    made.overlay = &overlay;
    Transform& root = overlay.transform();

    // The painting, fitted into its board, zoomed by a pinch.
    RectTransform& board = AnchoredNode("Board", root, {0.5f, 0.5f}, {0, 60}, {1040, 1080});
    AddImage(board, "coloring/board", true);
    // Clips the painting to the board, which matters once the panel is zoomed or dragged past the
    // board's 1040x1080 area.
    board.gameObject().AddComponent<platform::RectMask2D>();
    auto& scroll = board.gameObject().AddComponent<platform::ScrollRect>();
    // The panel is the scroll content and starts at exactly the board's size. The book is its
    // child, so moving or scaling the panel carries the picture, regions and labels along.
    RectTransform& panel = Node("Panel", board, {0, 0}, {1040, 1080});
    scroll.SetContent(&panel);
    panel.gameObject().AddComponent<PanelInteraction>();
    RectTransform& book = Node("Book", panel, {0, 0}, {100, 100});
    auto& background = book.gameObject().AddComponent<platform::RawImage>();
    auto& view = book.gameObject().AddComponent<ColoringBookView>();
    view.background = &background;
    view.regionViewTemplate = RegionViewTemplate();
    view._completeEffect = CompleteEffectTemplate();
    view._source = &book.gameObject().AddComponent<platform::AudioSource>();
    view._wrongSound = platform::AudioClips::Load("Sounds/coloring/wrong");
    // The click and drag handlers sit on the same object as the view they serve, so no pointer to
    // it is set here.
    book.gameObject().AddComponent<ColoringBookViewClickHandler>();
    book.gameObject().AddComponent<TrailingDragPointsModifier>();
    book.gameObject().AddComponent<ColoringBookViewDragHandler>();
    auto& labels = book.gameObject().AddComponent<RegionColorsView>();
    labels.coloringBookView = &view;
    labels.labelTemplate = LabelTemplate();
    labels.referenceSize = 360;
    // Sits on the panel, not on the book, and is given the view by pointer.
    auto& fit = panel.gameObject().AddComponent<ColoringBookPanel>();
    fit.coloringBookView = &view;
    made.view = &view;
    controller.coloringBookView = &view;

    // The colours to pick, and the brush for free drawing.
    RectTransform& colors = AnchoredNode("Colors", root, {0.5f, 0}, {0, 260}, {1040, 130});
    auto& row = colors.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
    row.SetSpacing(12);
    row.SetChildAlignment(platform::TextAnchor::MiddleCenter);
    auto& panelOfColors = colors.gameObject().AddComponent<ColorsPanel>();
    panelOfColors.coloringBookView = &view;
    // The row is its own parent for the widgets: the layout group on this object is what spaces
    // them out.
    panelOfColors.colorWidgetsParent = &colors;
    panelOfColors.colorWidgetTemplate = ColorWidgetTemplate();
    // Shifted right by 130 to make room for the name on its left. With centred pivots the name
    // starts at 130 - 440 - 120 = -430 and the track ends at 130 + 310 = 440, so the pair is
    // nearly centred.
    RectTransform& brush = AnchoredNode("Brush", root, {0.5f, 0}, {130, 150}, {620, 56});
    AddImage(brush, "coloring/brush_track", true);
    RectTransform& brushName = Node("Name", brush, {-440, 0}, {240, 56});
    platform::Text& brushText = AddStaticLabel(brushName, 34, "book_brush_size", kTable);
    brushText.SetColor(kInk);
    brushText.SetRaycastTarget(false);
    auto& brushSlider = brush.gameObject().AddComponent<platform::Slider>();
    auto& brushWidget = brush.gameObject().AddComponent<BrushSizeWidget>();
    brushWidget.slider = &brushSlider;
    // Starts hidden; the overlay is handed the widget on this object below, so the pointer is set
    // although the object is off.
    brush.gameObject().SetActive(false);

    overlay.coloringBookView = &view;
    overlay.colorsPanel = &panelOfColors;
    overlay.brushSizeWidget = &brushWidget;
    // The links are passed on as they come, null defaults included; nothing in this function
    // dereferences them.
    overlay.progressBar = links.progressBar;
    overlay._winScreen = links.winScreen;
    overlay._timer = links.timer;
    overlay._winVFX = links.winVFX;
    overlay._wrongPopup = &Popup(root, "Wrong", "painting_wrong", {0, 720}, core::HapticTypes::Warning);
    overlay._warningPopup =
        &Popup(root, "PickColour", "painting_pick_colour", {0, 720}, core::HapticTypes::Warning);
    // Left until everything is wired. Only the canvas object goes off, so the overlay inside keeps
    // its open state.
    if (!startsActive) canvas.gameObject().SetActive(false);
    return made;
}

// The gameplay controller is kept by address in the style prompt, so it must outlive the menu
// built here.
MainMenuController& ColoringBookBuilder::BuildBookMenu(Transform& parent, GameplayMenuController& gameplay,
                                                       int sortingOrder) {
    RectTransform& canvas = Canvas(parent, "BookMenu", sortingOrder);
    auto& controller = canvas.gameObject().AddComponent<MainMenuController>();
    controller.active = true;

    // Of the three overlays only this one starts open, and it is the default; the book list and
    // the style prompt start at alpha 0 and take no taps.
    auto& main = Overlay<MainMenuOverlay>(canvas, "Main", true);
    main.isDefault = true;
    // A child of the first page, so it fades in and out with that page and not with the canvas as
    // a whole.
    RectTransform& backdrop = platform::UiFactory::CreateNode("Backdrop", &main.transform());
    platform::UiFactory::Stretch(backdrop);
    AddImage(backdrop, "coloring/menu_backdrop", false);
    backdrop.gameObject().AddComponent<MainMenuBGScroller>().scrollSpeed = {0.02f, 0.01f};
    RectTransform& title = Node("Title", main.transform(), {0, 420}, {900, 120});
    AddStaticLabel(title, 72, "book_title", kTable).SetColor(kInk);
    RectTransform& intro = Node("Intro", main.transform(), {0, 250}, {900, 160});
    AddStaticLabel(intro, 40, "book_intro", kTable).SetColor(kInk);
    main.playButton = &LabelledButton(main.transform(), "Play", {0.5f, 0.5f}, {0, -80}, {520, 150},
                                      "minigame/button_go", "book_play");

    auto& list = Overlay<SelectColoringBookOverlay>(canvas, "Books", false);
    RectTransform& listTitle = Node("Title", list.transform(), {0, 640}, {900, 100});
    AddStaticLabel(listTitle, 56, "book_pick", kTable).SetColor(kInk);
    RectTransform& entries = Node("List", list.transform(), {0, 0}, {800, 1000});
    auto& column = entries.gameObject().AddComponent<platform::VerticalLayoutGroup>();
    column.SetSpacing(30);
    column.SetChildAlignment(platform::TextAnchor::UpperCenter);
    // The column that lays out the cards is also the parent they are made under. At the template's
    // 250 height with 30 between, three cards take 810 of its 1000 units.
    list.widgetsParent = &entries;
    list.widgetTemplate = BookWidgetTemplate();

    auto& prompt = Overlay<ColoringStyleSelectPrompt>(canvas, "Style", false);
    RectTransform& card = Node("Card", prompt.transform(), {0, 0}, {900, 760});
    AddImage(card, "minigame/panel", true);
    RectTransform& promptTitle = Node("Title", card, {0, 260}, {820, 120});
    // The prompt keeps the label itself, not just its node, so the text can be changed after the
    // prompt is built.
    prompt.title = &AddStaticLabel(promptTitle, 52, "book_style_title", kTable);
    prompt.title->SetColor(kInk);
    prompt.dropColorButton = &LabelledButton(card, "Fill", {0.5f, 0.5f}, {0, 80}, {640, 130},
                                             "minigame/button", "book_style_fill");
    prompt.freeDrawingButton = &LabelledButton(card, "Draw", {0.5f, 0.5f}, {0, -90}, {640, 130},
                                               "minigame/button", "book_style_draw");
    prompt.rejectButton = &LabelledButton(card, "Cancel", {0.5f, 0.5f}, {0, -260}, {400, 110},
                                          "minigame/button_back", "book_style_cancel");
    prompt.gameplayMenuController = &gameplay;
    return controller;
}

}  // namespace hw::minigames::coloring
