/*
 * Builds the locations popup, its HUD button and the three track templates out of nodes with fixed
 * positions and sizes. BuildLocationsPopup makes the frame, then BuildLocationsMap hangs the
 * backdrop, the scrolling map and an empty progress bar in its body and stores references to them
 * in the popup. Points and cards are not made there: RegisterLocationsTemplates hands their
 * builders to the registry, and the popup gets two empty roots on the track to hold them. The
 * builders fill a component's fields before the first state call on it, and that order has to
 * stay.
 */
#include "work/locations/LocationsViewsBuilder.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/graphics/UILinerGradient.h"
#include "ui/popups/PopupFrame.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/UiBuilders.h"
#include "work/locations/LocationsButtonView.h"
#include "work/locations/LocationsPointInfoView.h"
#include "work/locations/LocationsPointView.h"
#include "work/locations/LocationsPopup.h"

namespace hw::work {

using platform::RectTransform;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddFade;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;

namespace {

// Passed only for the finish card's label and the premium badge; the other static labels leave the
// table to AddStaticLabel's default.
constexpr const char* kTable = "LocationsTable";
// Height of track per house. The popup gets the same number in sliderSpaceSize, so the bar's
// length and the spacing read from the popup stay in step. Cards are 220 high, which leaves 30
// between two neighbours on the same side.
constexpr float kSliderSpaceSize = 250;
// Room under the first point and over the last one.
constexpr float kTrackMargin = 170;
// Width of both the map window and the track inside it, so there is nothing to scroll sideways.
// Half of it, 470, is the room a card has on its side: with an offset of 250 and a half width of
// 200 a card ends 450 from the track.
constexpr float kMapWidth = 940;
constexpr float kMapHeight = 1380;
// A card sits this far to the right of the track (mirrored to the left for even points).
constexpr float kCardOffset = 250;
// The state groups, the glow and the trees are all placed from this size, but the texts and
// buttons inside a card have fixed positions and must be moved by hand if it changes.
const platform::Vector2 kCardSize{400, 220};
const platform::Vector2 kBottom{0.5f, 0};
const platform::Vector2 kTop{0.5f, 1};

// A state group covers the whole card from its centre, so positions inside any group are measured
// like positions on the card's root, and the groups lie exactly over one another.
platform::GameObject& Group(const char* name, RectTransform& parent) {
    return Node(name, parent, {0, 0}, kCardSize).gameObject();
}

// A name over an icon, the two every state group of a card begins with.
void AddNameAndIcon(RectTransform& group, platform::Text*& name, platform::Image*& icon) {
    // Both pointers are references to the card's own fields, so the caller's card is filled
    // directly. The icon spans -190 to -110 and the name -110 to 190: they touch, and widening
    // either makes them overlap.
    name = &AddText(Node("Name", group, {40, 75}, {300, 60}), 38);
    icon = &AddImage(Node("Icon", group, {-150, 60}, {80, 80}), "", false);
}

// Two small trees at the card's outer corner, one set per look, standing below the card's texts.
platform::GameObject& AddTrees(RectTransform& root, const char* name, const std::string& sprite) {
    // For a 400 by 220 card this is (190, -125): 10 in from the right edge and 15 under the bottom
    // one. Returning the parent object lets one switch show or hide both trees.
    RectTransform& trees = Node(name, root, {kCardSize.x / 2 - 10, -kCardSize.y / 2 - 15}, {90, 90});
    AddImage(Node("Tree0", trees, {-20, 0}, {50, 80}), sprite, false);
    AddImage(Node("Tree1", trees, {25, -10}, {40, 60}), sprite, false);
    return trees.gameObject();
}

// The card's root, offset to the right of its point; every card template starts with it.
RectTransform& AddCardRoot(platform::GameObject& object, LocationsPointInfoView& card) {
    // The offset sits on this child and not on the template's own object, so the object can stay
    // on its point while the card moves to either side through card.root.
    RectTransform& root = Node("Root", object.transform(), {kCardOffset, 0}, kCardSize);
    card.root = &root;
    card.canvasGroup = &root.gameObject().AddComponent<platform::CanvasGroup>();
    // A node without size at the middle of the card's top edge, used only as a position; as a
    // child of the root it follows the card to the other side.
    card.ToolTipViewPoint = &Node("TooltipPoint", root, {0, kCardSize.y / 2}, {0, 0});
    return root;
}

void BuildPointView(platform::GameObject& object, const nlohmann::json*) {
    // A template's root is no UI node: the point's frame hang under it at its centre.
    platform::Transform& rect = object.transform();
    // The order of the nodes matters: later siblings are drawn over earlier ones, so the effect
    // lies behind the dot and the number on top.
    auto& point = object.AddComponent<LocationsPointView>();
    // 140 against the dot's 100, so a ring of 20 shows around the dot while the effect is on. It
    // starts switched off.
    RectTransform& effect = Node("Effect", rect, {0, 0}, {140, 140});
    AddImage(effect, "locations/point_effect", false);
    effect.gameObject().SetActive(false);
    point.effectCurrentState = &effect.gameObject();
    point.pointImage = &AddImage(Node("Dot", rect, {0, 0}, {100, 100}), "locations/point", false);
    point.scoreLabel = &AddText(Node("Number", rect, {0, 0}, {100, 80}), 48);
    // The dot is built with the plain sprite; these two are only stored, for the view to put on
    // when the point's state changes.
    point.spriteUnlockedState = "locations/point_passed";
    point.spriteCurrentState = "locations/point_current";
}

// Puts the three states of a house card, collected, current and locked, into one template as
// overlapping groups, and hands the card each group with its labels, images and buttons. Switching
// state is then a matter of which group is active, with no nodes built or destroyed.
void BuildPointInfoView(platform::GameObject& object, const nlohmann::json*) {
    auto& card = object.AddComponent<LocationsPointInfoView>();
    RectTransform& root = AddCardRoot(object, card);
    // Added before the groups so that it lies behind them; the extra 16 leaves a rim of 8 visible
    // on each side.
    RectTransform& glow = Node("Glow", root, {0, 0}, {kCardSize.x + 16, kCardSize.y + 16});
    card.glowImage = &AddImage(glow, "locations/glow", false);
    card.commonRandomTrees = &AddTrees(root, "Trees", "locations/tree");
    card.premiumRandomTrees = &AddTrees(root, "PremiumTrees", "locations/tree_premium");

    // The group's own node carries the back image, so hiding the group hides the back with it. The
    // same holds for the locked group below.
    platform::GameObject& collected = Group("Collected", root);
    RectTransform& collectedRect = *collected.GetComponent<RectTransform>();
    card.collectedState = &collected;
    card.collectedBackImage = &AddImage(collectedRect, "", false);
    AddNameAndIcon(collectedRect, card.collectedStateNameLabel, card.collectedStateIcon);
    // Covers -10 to 40 in height, between the name, which starts at 45, and the buttons, which end
    // at -15.
    card.timeUntilCollectLabel = &AddText(Node("Time", collectedRect, {40, 15}, {300, 50}), 34);
    // The collect button always takes the press: before the rent is ready it says how long is left.
    RectTransform& collect = Node("Collect", collectedRect, {-70, -60}, {220, 90});
    // The button sits on the parent of the ready and waiting faces, so swapping the faces leaves
    // the button and its click handlers alone. The same object is the one to animate, which moves
    // whichever face is shown.
    card.collectButton = &AddButton(collect, "locations/tap");
    card.collectButtonAnimation = &collect.gameObject();
    // The ready and waiting faces have the same place and size, so only one of them should be
    // active at a time.
    RectTransform& ready = Node("Ready", collect, {0, 0}, {220, 90});
    AddImage(ready, "popups/button_green", false);
    card.rentalCollectButtonLabel = &AddText(Node("Amount", ready, {0, 0}, {200, 80}), 42);
    card.enabledCollectButtonRoot = &ready.gameObject();
    RectTransform& waiting = Node("Waiting", collect, {0, 0}, {220, 90});
    AddImage(waiting, "popups/button_grey", false);
    AddStaticLabel(Node("Label", waiting, {0, 0}, {200, 80}), 34, "locations_renting");
    card.disabledCollectButtonRoot = &waiting.gameObject();
    RectTransform& visit = Node("Visit", collectedRect, {115, -60}, {140, 90});
    card.visitButton = &AddButton(visit, "popups/button_blue");
    AddStaticLabel(Node("Label", visit, {0, 0}, {130, 80}), 34, "locations_visit");

    platform::GameObject& current = Group("Current", root);
    RectTransform& currentRect = *current.GetComponent<RectTransform>();
    card.currentState = &current;
    AddImage(currentRect, "locations/card_current", false);
    AddNameAndIcon(currentRect, card.currentStateNameLabel, card.currentStateIcon);
    card.currentNowHereLabel =
        &AddStaticLabel(Node("NowHere", currentRect, {0, -40}, {360, 60}), 38, "locations_here");
    // Under the end of the text, clear of it.
    RectTransform& check = Node("Check", currentRect, {170, -95}, {50, 50});
    // The check spans -120 to -70 in height and so starts right where the label above it ends; it
    // hangs 10 below the card's lower edge.
    AddImage(check, "locations/check", false);
    card.currentCheckIcon = &check.gameObject();

    platform::GameObject& locked = Group("Locked", root);
    RectTransform& lockedRect = *locked.GetComponent<RectTransform>();
    card.lockedState = &locked;
    card.lockedBackImage = &AddImage(lockedRect, "", false);
    // Same place as in the other groups, but written out because the icon's spot is taken by the
    // lock, which is smaller and has a field of its own.
    card.lockedStateNameLabel = &AddText(Node("Name", lockedRect, {40, 75}, {300, 60}), 38);
    card.lockImage = &AddImage(Node("Lock", lockedRect, {-150, 60}, {70, 70}), "", false);
    AddStaticLabel(Node("Label", lockedRect, {0, -40}, {360, 60}), 36, "locations_locked");

    // Sprites and colours of both looks are kept on the card, so a change of look needs no
    // rebuilding. A new look-dependent part needs its pair here as well.
    card.collectedBackCommonSprite = "locations/card_back";
    card.collectedBackPremiumSprite = "locations/card_back_premium";
    card.lockedBackCommonSprite = "locations/card_locked";
    card.lockedBackPremiumSprite = "locations/card_locked_premium";
    card.commonLockSprite = "locations/lock";
    card.premiumLockSprite = "locations/lock_premium";
    card.commonNawHereColor = {0.2f, 0.25f, 0.33f, 1};
    card.premiumNawHereColor = {1, 0.86f, 0.42f, 1};
    card.commonGlowColor = {0.36f, 0.72f, 0.4f, 1};
    card.premiumGlowColor = {0.94f, 0.74f, 0.2f, 1};
    // These two calls bring a new card into a definite starting state. They stay last, after the
    // groups, labels and sprites they may work on have been assigned.
    card.SetNextState();
    card.UpdateRentalProgress(-1);
}

// The end of the track: no house yet, a promise of more.
void BuildFinishPointInfoView(platform::GameObject& object, const nlohmann::json*) {
    // Uses the house card's component so that the end of the track can be handled as a card too.
    // Only the fields of AddCardRoot are assigned here: code that walks the cards must not expect
    // state groups, labels or buttons on this one.
    auto& card = object.AddComponent<LocationsPointInfoView>();
    RectTransform& root = AddCardRoot(object, card);
    AddImage(root, "locations/card_finish", false);
    AddStaticLabel(Node("Label", root, {0, 0}, {360, 160}), 38, "locations_finish", kTable);
}

// The popup's body: the looks' backdrop and the map with the track.
void BuildLocationsMap(LocationsPopup& popup, RectTransform& body) {
    // The looks' backdrop, under the title: a gradient from the bottom colour up to the header's.
    RectTransform& background = Node("Background", body, {0, 0}, body.sizeDelta());
    // Takes no presses, since it covers the whole body and would otherwise catch them.
    auto& gradient = background.gameObject().AddComponent<ui::UILinerGradient>();
    gradient.SetRaycastTarget(false);
    popup.backgroundImage = &gradient;
    RectTransform& header = AnchoredNode("Header", body, kTop, {0, 0}, {body.sizeDelta().x, 220});
    popup.headerGradientImage = &AddImage(header, "locations/header", false);
    // Header first, background second: each call moves its node to the very bottom, so the
    // background ends up lowest with the header image right above it, and both lie under what the
    // frame had already put in the body. Swapped, the background would cover the header.
    header.SetAsFirstSibling();
    background.SetAsFirstSibling();
    RectTransform& bottom = AnchoredNode("Bottom", body, kBottom, {0, 0}, {body.sizeDelta().x, 200});
    popup.bottomGradientImage = &AddImage(bottom, "locations/bottom", false);
    RectTransform& grass = AnchoredNode("Grass", bottom, kBottom, {0, 0}, {body.sizeDelta().x, 70});
    AddImage(grass, "locations/grass", false);
    // The grass has a field of its own, while the other parts that belong to one look go into the
    // commonGraphics and premiumGraphics lists. The stars of the premium look take the same strip,
    // so the two must not be shown together.
    popup.commonOnlyBottomSection = &grass.gameObject();
    // Right of the title, clear of its text and of the close button.
    RectTransform& clouds = Node("Clouds", header, {300, 20}, {160, 70});
    AddImage(clouds, "locations/clouds", false);
    popup.commonGraphics.push_back(&clouds.gameObject());
    // Left of the title: the owned look's badge, where the common look offers double rent.
    RectTransform& badge = Node("PremiumBadge", header, {-350, 20}, {230, 80});
    AddImage(badge, "locations/premium_badge", false);
    AddStaticLabel(Node("Label", badge, {0, 0}, {220, 70}), 30, "locations_premium", kTable);
    popup.premiumGraphics.push_back(&badge.gameObject());
    RectTransform& stars = AnchoredNode("Stars", bottom, kBottom, {0, 0}, {body.sizeDelta().x, 70});
    AddImage(stars, "locations/stars", false);
    popup.premiumGraphics.push_back(&stars.gameObject());
    popup.commonHeaderColor = {0.24f, 0.48f, 0.85f, 1};
    popup.commonBottomGradientColor = {0.37f, 0.69f, 0.35f, 1};
    popup.premiumHeaderColor = {0.88f, 0.66f, 0.18f, 1};
    popup.premiumBottomGradientColor = {0.48f, 0.31f, 0.71f, 1};

    // The map: a masked window over the track, which grows upwards from the first house at its bottom.
    RectTransform& map = Node("Map", body, {0, -40}, {kMapWidth, kMapHeight});
    map.gameObject().AddComponent<platform::RectMask2D>();
    AddImage(map, "locations/map_back", true);
    popup.canvasGroup = &map.gameObject().AddComponent<platform::CanvasGroup>();
    // Window, mask, fade group and scrolling share one node, which is therefore its own viewport.
    auto& scroll = map.gameObject().AddComponent<platform::ScrollRect>();
    // One spacing per house and not one less: with N houses there are N + 1 places from 0 to the
    // full length, the last of them for the end point.
    const float trackLength = kSliderSpaceSize * static_cast<float>(LocationsPopup::kHouseCount);
    RectTransform& content =
        AnchoredNode("Track", map, kTop, {0, 0}, {kMapWidth, trackLength + 2 * kTrackMargin});
    scroll.SetContent(&content);
    scroll.SetViewport(&map);
    scroll.SetHorizontal(false);
    popup.scrollRect = &scroll;
    popup.scrollRectTransform = &map;
    popup.sliderSpaceSize = kSliderSpaceSize;

    RectTransform& bar = AnchoredNode("Progress", content, kBottom, {0, kTrackMargin}, {24, trackLength});
    AddImage(bar, "locations/track_back", false);
    auto& slider = bar.gameObject().AddComponent<platform::Slider>();
    // The bar only displays progress; the player cannot drag it, and the press is left to the
    // map's scrolling.
    slider.SetInteractable(false);
    slider.SetDirection(platform::Slider::Direction::BottomToTop);
    RectTransform& fill = platform::UiFactory::CreateNode("Fill", &bar);
    platform::UiFactory::Stretch(fill);
    AddImage(fill, "locations/track_fill", false);
    slider.SetFillRect(&fill);
    RectTransform& handle = platform::UiFactory::CreateNode("Handle", &bar);
    // Without a size there is nothing to see: the slider moves this node along with its value,
    // which makes it a mark for where the bar currently ends.
    handle.SetSizeDelta({0, 0});
    slider.SetHandleRect(&handle);
    popup.progressSlider = &slider;
    // Both roots start where the bar starts, so a height on the bar is also a height under them:
    // the house with index 3 belongs at 3 * 250 = 750. They come after the bar, so points are
    // drawn over the bar and cards over points.
    popup.viewsPointRoot = &AnchoredNode("Points", content, kBottom, {0, kTrackMargin}, {0, 0});
    popup.viewsPointInfoRoot = &AnchoredNode("Cards", content, kBottom, {0, kTrackMargin}, {0, 0});
}

}  // namespace

// The header is reached through the popup's headerGradientImage, so the map has to be built before
// the double-rent button can be placed.
void BuildLocationsPopup(ui::PopupManager& manager,
                         const std::function<void(platform::RectTransform&)>& addDoubleRentButton) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<LocationsPopup>(manager, "LocationsPopup", "locations_popup_title",
                                                      {1000, 1600}, true, frame);
    popup.CloseButton = frame.close;
    BuildLocationsMap(popup, *frame.body);
    // In the premium badge's place, which it leaves once double rent is owned.
    RectTransform* header = popup.headerGradientImage ? popup.headerGradientImage->rectTransform() : nullptr;
    // The callback may be empty, as it is by default; then the header's place stays free and the
    // popup works without the offer.
    if (header && addDoubleRentButton)
        addDoubleRentButton(Node("DoubleRent", *header, {-350, 20}, {230, 80}));
}

void BuildLocationsButton(ui::GameScreen& gameScreen) {
    RectTransform& node =
        AnchoredNode("LocationsButton", gameScreen.transform(), {0, 0.5f}, {40, -440}, {200, 200});
    // The view, its button and the picture share one node, so the label and badge move and fade
    // with them.
    auto& view = node.gameObject().AddComponent<LocationsButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/locations_button");
    AddStaticLabel(Node("Label", node, {0, -60}, {200, 60}), 36, "locations_button");
    RectTransform& badge = AnchoredNode("Badge", node, {1, 1}, {0, 0}, {70, 70});
    auto& counter = badge.gameObject().AddComponent<ui::NotificationCounter>();
    counter.counterLabel = &AddText(badge, 36);
    view.notificationCounter = &counter;
    // Needs the counter assigned just above; it starts the badge at a count of zero.
    view.SetNotificationActivity(0);
    // Adds the button to the screen's own list of views, which is how the screen gets to know it.
    gameScreen.views.push_back(&view);
}

// The names are lookup keys: renaming one means renaming it wherever the template is asked for.
// The two card templates share a component type and differ only in what they are built from.
void RegisterLocationsTemplates(platform::TemplateRegistry& templates) {
    templates.Register("LocationsPointView", BuildPointView);
    templates.Register("LocationsPointInfoView", BuildPointInfoView);
    templates.Register("LocationsFinishPointInfoView", BuildFinishPointInfoView);
}

}  // namespace hw::work
