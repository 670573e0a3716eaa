/*
 * Builds the game's HUD as a tree of nodes under one inactive root canvas and connects the views
 * to the nodes they drive. BuildGameScreen calls a builder for each widget; the builder places a
 * node, adds the view component and stores pointers to its labels, icons and buttons in the view's
 * fields, with small helpers for the parts that widgets share. The finished screen is then passed
 * to BuildScreenManager, which lists it, and to RegisterGameScreenComponents, which asks it for
 * the settings and event button views. The views hold plain pointers into the same tree, so a
 * child node must not be destroyed while its view is still in use.
 */
#include "hud/GameScreenBuilder.h"
#include "hud/HudVisibility.h"

#include <string>
#include <vector>

#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/localization/LocalizeStaticText.h"
#include "core/time/HmsTimerFormatter.h"
#include "events/GraphRewardsController.h"
#include "events/GraphsActionSystemController.h"
#include "hud/BuyPetView.h"
#include "hud/EnergyView.h"
#include "hud/EventButtonDateController.h"
#include "hud/HardCurrencyView.h"
#include "hud/MoneyView.h"
#include "hud/OpenSettingsButtonView.h"
#include "hud/OpenSettingsButtonViewController.h"
#include "hud/PersonDataButtonView.h"
#include "hud/StartEventButtonEnergyView.h"
#include "hud/StartEventButtonView.h"
#include "hud/StartEventButtonViewController.h"
#include "hud/customization/CustomizationViewsBuilder.h"
#include "hud/customization/PersonCustomizeButtonView.h"
#include "life/DaySystemController.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Template.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/EnergyController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/DayClock.h"
#include "ui/views/GhostNotificationView.h"
#include "ui/views/LockedFeatureView.h"
#include "ui/views/RollingCounter.h"
#include "ui/views/SituationActionsNotificationView.h"
#include "ui/views/ToolTipBuilder.h"
#include "ui/views/UIParticleEvaporate.h"
#include "ui/views/UIParticlesToTarget.h"
#include "ui/views/UIToolTipView.h"
#include "ui/views/UiBuilders.h"

namespace hw::hud {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Vector2;
using platform::Vector3;
namespace UiFactory = platform::UiFactory;

namespace {

// Table of the Go button's day text. The ghost and situation notices name HouseEventsTable
// instead.
constexpr const char* kTable = "UITable";
// Anchors are fractions of the parent: x runs from 0 at the left to 1 at the right, y from 0 at
// the bottom to 1 at the top. Offsets are added to that point, so widgets on the right or top edge
// need negative ones to move inwards: kTopRight with {-40, -60} is 40 left of the corner and 60
// below it.
const Vector2 kTopLeft{0, 1};
const Vector2 kTopRight{1, 1};
const Vector2 kBottomCentre{0.5f, 0};
const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kLeft{0, 0.5f};
const Vector2 kRight{1, 0.5f};
const Vector2 kTop{0.5f, 1};

using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddFade;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;

// --- the widgets' shared pieces ----------------------------------------------------------------------------

platform::Template ParticleTemplate(const char* key, const char* sprite) {
    // The lambda keeps the bare sprite pointer, not a copy of the text, and may run long after
    // this call. The string must therefore outlive the template; the callers here pass string
    // literals, which last for the whole program.
    return platform::Template(key, [sprite](GameObject& root, const nlohmann::json*) {
        Image& image = root.AddComponent<Image>();
        image.SetSprite(sprite);
        image.SetRaycastTarget(false);  // a coin in flight never swallows a tap
    });
}

// Adds the emitter that sends small icons into a widget's own icon when its value grows. The node
// has no size and sits at the widget's centre. The icon must already exist, because the flight
// stage stores its address, so builders call this after they have placed the icon.
ui::UIParticlesToTarget& AddFlyIn(RectTransform& widget, RectTransform& canvas, platform::Transform& icon,
                                  const char* key, const char* sprite) {
    RectTransform& node = AnchoredNode("Fly", widget, kCentre, {0, 0}, {0, 0});
    auto& fly = node.gameObject().AddComponent<ui::UIParticlesToTarget>();
    // This limit has to cover the largest count in the widgets' remap tables; the money table
    // reaches exactly 10.
    fly.maxParticles = 10;
    fly.spawnRadius = 40;
    fly.canvas = &canvas;
    fly.particleTemplate = ParticleTemplate(key, sprite);
    // A burst around the spawn point, then the flight into the icon, which punches on each arrival.
    ui::UIParticlesToTarget::TargetStage spread;
    spread.Delay = 0.02f;
    spread.Duration = 0.25f;
    // OutCubic slows towards its end and InCubic starts slowly, so the icons come to rest after
    // the burst and then speed up into the target.
    spread.Ease = platform::Ease::OutCubic;
    ui::UIParticlesToTarget::TargetStage flight;
    flight.Target = &icon;
    flight.Delay = 0.05f;
    flight.Duration = 0.5f;
    flight.Ease = platform::Ease::InCubic;
    flight.PunchTarget = 0.2f;
    flight.PunchDuration = 0.15f;
    // The order of the list matters: spread first, then flight. The stages are copied here, so
    // they must be filled in before this line.
    fly.stages = {spread, flight};
    return fly;
}

// The "+n" / "-n" label next to the counter, hidden between changes.
Text& AddChangeLabel(RectTransform& widget) {
    // The label hangs at the lower middle of the widget, and the node is switched off so that an
    // empty change does not show before the first update. Callers keep both the text and its
    // rectTransform.
    RectTransform& node = AnchoredNode("Change", widget, {0.5f, 0}, {0, -60}, {200, 50});
    Text& text = AddText(node, 36);
    node.gameObject().SetActive(false);
    return text;
}

// The shop button of a currency widget; while the shop is closed its plus sign is away, a lock stands in
// its place and a tap says what opens it. The plus sign is the button's only mark once the shop is open
// (the plain shop button brings a plus of its own).
Button& AddShopButton(RectTransform& widget, GameObject*& plusSign, ui::LockedFeatureView*& locked) {
    // The plus sign and the locked view come back through reference parameters, so a builder
    // passes its view's own fields and they are filled by the time the button is returned.
    RectTransform& node = AnchoredNode("Shop", widget, kRight, {-10, 0}, {90, 90});
    Button& button = AddButton(node, "hud/currency_shop_button");
    RectTransform& plus = AnchoredNode("Plus", node, kCentre, {0, 0}, {50, 50});
    AddImage(plus, "hud/plus", false);
    plusSign = &plus.gameObject();
    RectTransform& lock = AnchoredNode("Lock", node, kCentre, {0, 0}, {50, 50});
    AddImage(lock, "hud/lock", false);
    // The lock starts hidden while the plus sign starts visible, which is the look of an open
    // shop. The lock object is handed to LockedFeatureView below, so it has to be created before
    // that call.
    lock.gameObject().SetActive(false);
    locked = &ui::LockedFeatureView::AddTo(node, core::TrophyRoadUnlockFeatureType::Shop, 0,
                                           ui::UIToolTipView::DirectionType::Up, &lock.gameObject());
    return button;
}

// The energy widget's shop button opens the shop whether the trophy road has opened it or not: a cart
// says what it is, with the plus sign in its corner while the shop is open.
Button& AddEnergyShopButton(RectTransform& widget, GameObject*& plusSign) {
    RectTransform& node = AnchoredNode("Shop", widget, kRight, {-10, 0}, {90, 90});
    Button& button = AddButton(node, "hud/energy_shop_button");
    // Anchored to the button's top right corner and pushed 12 out both ways, so that the plus
    // leaves the cart picture visible. No LockedFeatureView is added here, unlike in
    // AddShopButton.
    RectTransform& plus = AnchoredNode("Plus", node, {1, 1}, {12, 12}, {44, 44});
    AddImage(plus, "hud/plus", false);
    plusSign = &plus.gameObject();
    return button;
}

// --- the counters and the settings button ------------------------------------------------------------------

MoneyView& BuildMoney(RectTransform& screen) {
    // The background image goes on the widget's root node, so the icon, label and shop button,
    // being children, draw on top of it.
    RectTransform& node = AnchoredNode("Money", screen, kTopLeft, {40, -60}, {400, 110});
    AddImage(node, "hud/counter_back", true);  // taps on the counter stay off the world
    auto& view = node.gameObject().AddComponent<MoneyView>();
    AddFade(view);

    RectTransform& icon = AnchoredNode("Icon", node, kLeft, {10, 0}, {90, 90});
    AddImage(icon, "hud/money_icon", false);
    view.moneyIcon = &icon;
    RectTransform& label = AnchoredNode("Label", node, kCentre, {0, 0}, {200, 70});
    view.moneyLabel = &AddText(label, 48);
    view.parentRectTransform = &screen;
    view.addMoneyLabel = &AddChangeLabel(node);
    // Reads the label assigned on the line before, so these two lines must stay in this order.
    view.addMoneyRectTransform = view.addMoneyLabel->rectTransform();
    view.goToShopSectionButton = &AddShopButton(node, view.openShopImage, view.shopLockedView);
    // The coins aim at the icon placed above, and the whole screen is passed as their canvas
    // rather than this widget, since they are not confined to the counter.
    view.moneyToTarget = &AddFlyIn(node, screen, icon, "MoneyParticle", "hud/money_icon");
    // More coins for bigger amounts, never more than the emitter holds.
    view.remapVisualMoney = {{10, 1}, {50, 3}, {200, 5}, {1000, 8}, {1000000, 10}};
    return view;
}

// Repeats the money widget one row lower. The rows are 130 apart and 110 tall, which leaves a gap
// of 20. There is no change label here, so this view has no counterpart to addMoneyLabel.
HardCurrencyView& BuildHardCurrency(RectTransform& screen) {
    RectTransform& node = AnchoredNode("HardCurrency", screen, kTopLeft, {40, -190}, {400, 110});
    AddImage(node, "hud/counter_back", true);
    auto& view = node.gameObject().AddComponent<HardCurrencyView>();
    AddFade(view);

    RectTransform& icon = AnchoredNode("Icon", node, kLeft, {10, 0}, {90, 90});
    AddImage(icon, "hud/hard_currency_icon", false);
    view.amountIcon = &icon;
    RectTransform& label = AnchoredNode("Label", node, kCentre, {0, 0}, {200, 70});
    view.amountLabel = &AddText(label, 48);
    view.parentRectTransform = &screen;
    view.goToShopButton = &AddShopButton(node, view.openShopImage, view.shopLockedView);
    view.particlesToTarget = &AddFlyIn(node, screen, icon, "HardCurrencyParticle", "hud/hard_currency_icon");
    // Tops out at 8 icons, below the 10 that the emitter from AddFlyIn allows.
    view.remapVisualAmount = {{5, 1}, {20, 3}, {100, 5}, {1000000, 8}};
    return view;
}

// The settings button under the energy widget; its controller opens the settings popup.
OpenSettingsButtonView& BuildSettingsButton(RectTransform& screen) {
    // Uses the same right margin as the energy widget and starts 130 lower; with the energy
    // counter 110 tall, that leaves 20 between them.
    RectTransform& node = AnchoredNode("Settings", screen, kTopRight, {-40, -190}, {110, 110});
    auto& view = node.gameObject().AddComponent<OpenSettingsButtonView>();
    AddFade(view);
    view.button = &AddButton(node, "hud/settings_button");
    // The controller shares the view's object on purpose: RegisterGameScreenComponents gets the
    // view from the screen and then looks for the controller with GetComponent on it.
    node.gameObject().AddComponent<OpenSettingsButtonViewController>().openSettingsButtonView = &view;
    return view;
}

// The fullest of the three counters: besides the label, change label, shop button and fly-in, it
// has a countdown for the refill and a second particle effect for icons that rise and fade.
EnergyView& BuildEnergy(RectTransform& screen) {
    RectTransform& node = AnchoredNode("Energy", screen, kTopRight, {-40, -60}, {400, 110});
    AddImage(node, "hud/counter_back", true);
    auto& view = node.gameObject().AddComponent<EnergyView>();
    AddFade(view);

    RectTransform& icon = AnchoredNode("Icon", node, kLeft, {10, 0}, {90, 90});
    AddImage(icon, "hud/energy_icon", false);
    view.energyIcon = &icon;
    RectTransform& label = AnchoredNode("Label", node, kCentre, {0, 0}, {220, 70});
    view.energyLabel = &AddText(label, 44);
    view.parentRectTransform = &screen;
    view.addEnergyLabel = &AddChangeLabel(node);
    view.addEnergyRectTransform = view.addEnergyLabel->rectTransform();

    // The refill countdown slides out from behind the counter while energy recharges.
    RectTransform& timer = AnchoredNode("Timer", node, kCentre, {0, 0}, {220, 50});
    view.timerText = &AddText(timer, 32);
    // The view keeps only the address of the formatter, so it must outlive every view. A function
    // static does, and one constant instance is enough for all of them.
    static const core::HmsTimerFormatter kTimerFormat;
    view.timerFormatter = &kTimerFormat;
    view.timerTransform = &timer;
    // The hidden position is read back from the placed node, so the node must have its final place
    // first. The shown position is 85 lower: the counter reaches 55 below its centre and the timer
    // 25 above its own, so the timer's top edge ends at 60, just 5 clear of the counter.
    view.hiddenTimerPosition = timer.localPosition();
    view.timerShownPosition = view.hiddenTimerPosition + Vector3{0, -85, 0};
    timer.gameObject().SetActive(false);

    // Takes no locked view, because this button works whether or not the shop feature has been
    // unlocked.
    view.goToShopSectionButton = &AddEnergyShopButton(node, view.openShopImage);
    view.energyToTarget = &AddFlyIn(node, screen, icon, "EnergyParticle", "hud/energy_icon");
    view.remapVisualEnergy = {{5, 1}, {20, 3}, {100, 5}, {1000000, 8}};

    RectTransform& evaporateNode = AnchoredNode("Evaporate", node, kCentre, {0, 0}, {0, 0});
    // A separate emitter from the fly-in, since these icons have no target: they move by an offset
    // from where they start and vanish.
    auto& evaporate = evaporateNode.gameObject().AddComponent<ui::UIParticleEvaporate>();
    evaporate.canvas = &screen;
    evaporate.particleTemplate = ParticleTemplate("EnergyEvaporate", "hud/energy_icon");
    ui::UIParticleEvaporate::Stage rise;
    rise.Offset = {0, 120, 0};
    rise.Duration = 0.6f;
    rise.Ease = platform::Ease::OutQuad;
    // The icon's opacity runs from 1 at the start of its life to 0 at the end, so it is gone when
    // the rise of 120 units in 0.6 seconds is over.
    rise.ColorLifetime = platform::Gradient({}, {{1, 0}, {0, 1}});
    evaporate.stages = {rise};
    view.energyEvaporate = &evaporate;
    return view;
}

// --- the event button --------------------------------------------------------------------------------------

ui::RollingCounter& BuildCounter(const char* name, RectTransform& panel, Vector2 position) {
    // A rolling number made of two labels in one container. They are 50 tall and centred at 25 and
    // -25, so they meet at the middle without overlapping; moving the container up by 25 brings
    // the bottom label to the node's centre, and moving it down by 25 brings the top one there.
    RectTransform& node = AnchoredNode(name, panel, kCentre, position, {120, 50});
    auto& counter = node.gameObject().AddComponent<ui::RollingCounter>();
    RectTransform& container = AnchoredNode("Container", node, kCentre, {0, 0}, {120, 50});
    counter.container = &container;
    counter.top = &AddText(AnchoredNode("Top", container, kCentre, {0, 25}, {120, 50}), 32);
    counter.bottom = &AddText(AnchoredNode("Bottom", container, kCentre, {0, -25}, {120, 50}), 32);
    return counter;
}

// The calendar that slides up out of the Go button after each clock step: a window on the button's top
// edge clips it, so at rest (below the window) it is not seen. Nothing in it takes taps.
EventButtonDateController& BuildDatePanel(RectTransform& button) {
    RectTransform& window = AnchoredNode("DateWindow", button, kTop, {0, 0}, {360, 90});
    // With the pivot on its bottom edge the window stands on the button's top edge and extends
    // upwards, so the panel appears above the button and does not cover it.
    window.SetPivot({0.5f, 0});
    window.gameObject().AddComponent<platform::RectMask2D>();
    // The panel must be a child of the window, because the mask clips only what lies beneath it in
    // the tree. Its images pass false for taps, so presses are not caught by the calendar.
    RectTransform& panel = AnchoredNode("DatePanel", window, kCentre, {0, 0}, {360, 90});
    AddImage(panel, "hud/date_panel", false);
    RectTransform& clockNode = AnchoredNode("Clock", panel, kLeft, {10, 0}, {70, 70});
    AddImage(clockNode, "hud/clock_face", false);
    auto& clock = clockNode.gameObject().AddComponent<ui::DayClock>();
    RectTransform& big = AnchoredNode("BigArrow", clockNode, kCentre, {0, 0}, {6, 30});
    AddImage(big, "hud/clock_hand_big", false);
    RectTransform& small = AnchoredNode("SmallArrow", clockNode, kCentre, {0, 0}, {6, 20});
    AddImage(small, "hud/clock_hand_small", false);
    clock.bigArrow = &big;
    clock.smallArrow = &small;

    auto& date = panel.gameObject().AddComponent<EventButtonDateController>();
    date.dayClock = &clock;
    date.monthCounter = &BuildCounter("Month", panel, {20, 0});
    date.yearCounter = &BuildCounter("Year", panel, {120, 0});
    date.shownPosition = {0, 0, 0};
    // The hidden place is 100 below the shown one, more than the 90 that window and panel are
    // tall, so no strip of the panel is left inside the window. If the height changes, this
    // distance has to stay larger than it.
    date.hiddenPosition = {0, -100, 0};
    return date;
}

// Puts the view, the Button, the cost display and the reward controller on one object.
// RegisterGameScreenComponents depends on this, because it finds the cost display and the
// controller with GetComponent on the view.
StartEventButtonView& BuildEventButton(RectTransform& screen) {
    RectTransform& node = AnchoredNode("EventButton", screen, kBottomCentre, {0, 140}, {420, 200});
    auto& view = node.gameObject().AddComponent<StartEventButtonView>();
    AddFade(view);
    // The picture is a child node made first, so the label, day, cost and badge nodes added later
    // draw over it. It takes the taps for the Button on the parent and is also the graphic that
    // the Button tints.
    RectTransform& background = AnchoredNode("Background", node, kCentre, {0, 0}, {420, 200});
    Button& button = node.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&AddImage(background, "hud/go_button", true));
    view.Button = &button;

    RectTransform& label = AnchoredNode("Label", node, kCentre, {0, 20}, {300, 90});
    AddStaticLabel(label, 72, "go_button");
    RectTransform& day = AnchoredNode("Day", node, kCentre, {0, -45}, {300, 45});
    view.dayText = &AddText(day, 32);
    view.dayFormatLocalized = platform::LocalizedString(kTable, "go_button_day");

    RectTransform& bounce = AnchoredNode("Bounce", node, kCentre, {0, 0}, {420, 200});
    view.bounceAnimation = &bounce.gameObject().AddComponent<platform::ClipPlayer>();
    view.bounceClip = platform::AnimationClip{"GoButtonBounce", 0.5f, false};
    // A tooltip over the button stands above the pointing hand, which stands on the button's top edge.
    view.TooltipViewPoint = &AnchoredNode("TooltipPoint", node, kTop, {0, 140}, {0, 0});
    RectTransform& particles = AnchoredNode("RewardParticles", node, kCentre, {0, 0}, {420, 200});
    // Starts off; the view holds the object through hasRewardParticles so that it can be switched
    // on when there is a reward to point out.
    particles.gameObject().SetActive(false);
    view.hasRewardParticles = &particles.gameObject();

    // The energy cost of one event, with a look for enough and for not enough energy.
    auto& cost = node.gameObject().AddComponent<StartEventButtonEnergyView>();
    RectTransform& costGroup = AnchoredNode("Cost", node, kRight, {-20, 0}, {110, 70});
    // The two looks fill the same rectangle, so just one may be active at a time; the building
    // code starts with the affordable one. Each has its own amount label, and both need the cost.
    // Within the width of 110 the bolt spans -52 to -12 and the amount -17 to 53, so both stay
    // inside the edges at 55.
    RectTransform& available = AnchoredNode("Available", costGroup, kCentre, {0, 0}, {110, 70});
    AddImage(available, "hud/cost_back", false);
    // The energy the event costs: the bolt, then the amount.
    AddImage(AnchoredNode("Icon", available, kCentre, {-32, 0}, {40, 40}), "hud/energy_icon", false);
    cost.energyCounterLabel1 = &AddText(AnchoredNode("Amount", available, kCentre, {18, 0}, {70, 70}), 36);
    RectTransform& unavailable = AnchoredNode("Unavailable", costGroup, kCentre, {0, 0}, {110, 70});
    AddImage(unavailable, "hud/cost_back_short", false);
    AddImage(AnchoredNode("Icon", unavailable, kCentre, {-32, 0}, {40, 40}), "hud/energy_icon", false);
    cost.energyCounterLabel2 = &AddText(AnchoredNode("Amount", unavailable, kCentre, {18, 0}, {70, 70}), 36,
                                        Color{1, 0.3f, 0.3f, 1});
    unavailable.gameObject().SetActive(false);
    cost.energyVisuals = &costGroup.gameObject();
    cost.availableGo = &available.gameObject();
    cost.unavailableGo = &unavailable.gameObject();
    // The same group is both the energy visuals and the single entry of the default set. The
    // legacy set holds an arrow in the same place, which starts hidden so that the two do not lie
    // on top of each other.
    cost.defaultVisuals = {&costGroup.gameObject()};
    RectTransform& legacy = AnchoredNode("Legacy", node, kRight, {-20, 0}, {110, 70});
    AddImage(legacy, "hud/go_arrow", false);
    legacy.gameObject().SetActive(false);
    cost.legacyVisuals = {&legacy.gameObject()};

    // The reward-track badge: progress in the current group, or the wait for the next one.
    auto& controller = node.gameObject().AddComponent<StartEventButtonViewController>();
    controller.startEventButtonView = &view;
    RectTransform& rewards = AnchoredNode("Rewards", node, kTopRight, {10, 30}, {160, 60});
    // Active and Waiting share one rectangle and exclude each other. The first is left on and the
    // second is switched off below, so the badge has a definite state before the controller runs.
    RectTransform& active = AnchoredNode("Active", rewards, kCentre, {0, 0}, {160, 60});
    AddImage(active, "hud/badge", false);
    controller.activeRewardNotificationRoot = &active.gameObject();
    controller.activeRewardsLabel = &AddText(AnchoredNode("Label", active, kCentre, {0, 0}, {150, 60}), 28);
    RectTransform& waiting = AnchoredNode("Waiting", rewards, kCentre, {0, 0}, {160, 60});
    AddImage(waiting, "hud/badge_waiting", false);
    controller.waitingForRewardNotificationRoot = &waiting.gameObject();
    controller.waitingForRewardsLabel =
        &AddText(AnchoredNode("Label", waiting, kCentre, {0, 0}, {160, 60}), 26);
    waiting.gameObject().SetActive(false);

    // The first-time tutorial keeps the calendar out of its scripted event.
    view.disableOnTutorial = &BuildDatePanel(node).gameObject();
    return view;
}

// --- the person button, the pet offer and the notices ------------------------------------------------------

// The selected person's button, top centre between the money and the energy: portrait, first name, age
// and the happiness bar; stat rewards fly into the portrait.
PersonDataButtonView& BuildPersonButton(RectTransform& screen) {
    RectTransform& node = AnchoredNode("PersonButton", screen, kTop, {0, -60}, {180, 220});
    auto& view = node.gameObject().AddComponent<PersonDataButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/person_button");
    // Offsets are counted down from the top of the 220 tall button: portrait 8 to 108, name 110 to
    // 146, age 147 to 175, and the bar, placed from the bottom, 186 to 208. Making one taller
    // means moving those under it.
    RectTransform& portrait = AnchoredNode("Portrait", node, kTop, {0, -8}, {100, 100});
    view.RawImage = &portrait.gameObject().AddComponent<platform::RawImage>();
    view.RawImage->SetTexture("hud/person_portrait");
    view.RawImage->SetRaycastTarget(false);
    // Name, age and bar one under the other, each clear of the next.
    view.PersonNameLabel = &AddText(AnchoredNode("Name", node, kTop, {0, -110}, {170, 36}), 28);
    view.personAgeLabel = &AddText(AnchoredNode("Age", node, kTop, {0, -147}, {170, 28}), 22);
    RectTransform& bar = AnchoredNode("Happiness", node, kBottomCentre, {0, 12}, {150, 22});
    AddImage(bar, "stats/bar_track", false);
    view.happinessFill =
        &AddImage(AnchoredNode("Fill", bar, kCentre, {0, 0}, {150, 22}), "stats/happiness", false);
    // Created after the fill so that the percentage draws on top of it; the two have the same
    // size.
    view.happinessLabel = &AddText(AnchoredNode("Percent", bar, kCentre, {0, 0}, {150, 22}), 18);
    view.personStatsCollect = &AddFlyIn(node, screen, portrait, "PersonStatParticle", "stats/happiness");
    view.remapVisualStats = {{5, 1}, {15, 3}, {30, 5}, {1000000, 8}};
    // The two points have no size and draw nothing. They only mark places for the tutorial: the
    // tooltip 20 below the button, the finger at its centre.
    view.TutorialLiveBalanceTooltipPoint1 = &AnchoredNode("TooltipPoint", node, {0.5f, 0}, {0, -20}, {0, 0});
    view.TutorialLiveBalanceFingerPoint = &AnchoredNode("FingerPoint", node, kCentre, {0, 0}, {0, 0});
    return view;
}

// The pet offer on the left edge: the kind's picture over its buy button, the price on the button.
BuyPetView& BuildBuyPet(RectTransform& screen) {
    RectTransform& node = AnchoredNode("BuyPet", screen, kLeft, {30, 260}, {210, 270});
    auto& view = node.gameObject().AddComponent<BuyPetView>();
    AddFade(view);
    AddImage(node, "hud/counter_back", true);
    // Builds one of two equal frames and writes the picture's address into the view's field
    // through the reference parameter. The frames overlap completely, which is why NoVideo is
    // switched off right after both exist.
    auto state = [&](const char* name, Image*& icon) -> GameObject& {
        RectTransform& root = AnchoredNode(name, node, kCentre, {}, {210, 270});
        icon = &AddImage(AnchoredNode("Icon", root, kTop, {0, -15}, {150, 150}), "", false);
        return root.gameObject();
    };
    view.normalState = &state("Normal", view.iconImage);
    view.noRvState = &state("NoVideo", view.noRvIconImage);
    view.noRvState->SetActive(false);
    // The buy button is a child of the normal state, so it disappears with it when the NoVideo
    // state is shown. It starts 175 from the top of the 270 tall widget, 10 below the picture,
    // which ends at 165.
    RectTransform& buy = AnchoredNode("Buy", *view.normalState->GetComponent<RectTransform>(), kBottomCentre,
                                      {0, 15}, {180, 80});
    view.buyButton = &AddButton(buy, "popups/button_green");
    RectTransform& price = AnchoredNode("PriceIcon", buy, kLeft, {12, 0}, {50, 50});
    view.rvImage = &AddImage(price, "icon_rv", false);
    // The rectangle is kept next to the image because the skip ticket has a size of its own, 60 by
    // 40, while the slot is built as 50 by 50.
    view.rvImageRectTransform = &price;
    view.videoRewardText = &AddText(AnchoredNode("Price", buy, kRight, {-12, 0}, {100, 60}), 40);
    view.toolTipRoot = &node;
    // The sprite names for the kinds of price are stored in the view so that it can swap the
    // picture on the button; the first one matches the sprite that the image starts with.
    view.rvSprite = "icon_rv";
    view.hardSprite = "hud/hard_currency_icon";
    view.adsSkipTicketSprite = "icon_ads_skip_ticket";
    view.adsSkipTicketImageSize = {60, 40};
    return view;
}

// The ghost notice on the right edge, hidden until a ghost walks the house; its tap points at the ghost.
ui::GhostNotificationView& BuildGhostNotice(RectTransform& screen, ui::UIToolTipView& toolTip) {
    // Needs the finished tooltip, which it borrows and does not own. The button is also built
    // non-interactable, so making the object active is not enough for it to react to a tap.
    RectTransform& node = AnchoredNode("GhostNotice", screen, kRight, {-30, 260}, {200, 120});
    auto& view = node.gameObject().AddComponent<ui::GhostNotificationView>();
    AddFade(view);
    view.button = &AddButton(node, "hud/ghost_notice");
    view.button->SetInteractable(false);
    AddStaticLabel(AnchoredNode("Label", node, kCentre, {0, 0}, {190, 110}), 34, "ghost_notice",
                   "HouseEventsTable");
    // Sits 10 outside the left edge, so the hint opens towards the middle of the screen and not
    // beyond its right border.
    view.tooltipPoint = &AnchoredNode("TooltipPoint", node, kLeft, {-10, 0}, {0, 0});
    view.toolTip = &toolTip;
    view.fullTooltip = platform::LocalizedString("HouseEventsTable", "ghost_notice_tooltip");
    view.shortTooltip = platform::LocalizedString("HouseEventsTable", "ghost_notice_tooltip_short");
    node.gameObject().SetActive(false);
    return view;
}

// The situation notice, hidden until something breaks; its tap shows the piece. It takes the ghost
// notice's place: the house runs one of its events at a time.
ui::SituationActionsNotificationView& BuildSituationNotice(RectTransform& screen) {
    // Same anchor, offset and size as the ghost notice, so the two would cover each other if both
    // were active. Move or resize them together.
    RectTransform& node = AnchoredNode("SituationNotice", screen, kRight, {-30, 260}, {200, 120});
    auto& view = node.gameObject().AddComponent<ui::SituationActionsNotificationView>();
    AddFade(view);
    view.button = &AddButton(node, "hud/situation_notice");
    view.button->SetInteractable(false);
    AddStaticLabel(AnchoredNode("Label", node, kCentre, {0, 0}, {190, 110}), 34, "situation_notice",
                   "HouseEventsTable");
    node.gameObject().SetActive(false);
    return view;
}

}  // namespace

// --- the screen --------------------------------------------------------------------------------------------

ui::GameScreen& BuildGameScreen(platform::Transform& parent) {
    platform::Canvas& canvas = UiFactory::CreateCanvas("GameScreen", 0);
    GameObject& obj = canvas.gameObject();
    // Built inactive so that every component wakes with its references set; the house flow shows it.
    obj.SetActive(false);
    // The second argument is false so that the canvas does not keep its old world position under
    // the new parent.
    obj.transform().SetParent(&parent, false);
    RectTransform& screen = *canvas.rectTransform();

    auto& gameScreen = obj.AddComponent<ui::GameScreen>();
    obj.AddComponent<HudVisibility>();
    AddFade(gameScreen);
    gameScreen.graphicsRaycasters = {obj.GetComponent<platform::GraphicRaycaster>()};

    // Siblings draw in the order they are created, so a later widget covers an earlier one where
    // they meet.
    MoneyView& money = BuildMoney(screen);
    HardCurrencyView& hardCurrency = BuildHardCurrency(screen);
    EnergyView& energy = BuildEnergy(screen);
    OpenSettingsButtonView& settings = BuildSettingsButton(screen);
    StartEventButtonView& eventButton = BuildEventButton(screen);
    PersonDataButtonView& personButton = BuildPersonButton(screen);
    PersonCustomizeButtonView& customize = BuildPersonCustomizeButton(screen);
    BuyPetView& buyPet = BuildBuyPet(screen);
    gameScreen.views = {&money,       &hardCurrency, &energy,    &settings,
                        &eventButton, &personButton, &customize, &buyPet};
    // Over every widget it may point at.
    ui::UIToolTipView& toolTip = ui::BuildToolTip(screen);
    gameScreen.SetToolTipView(&toolTip);
    gameScreen.views.push_back(&BuildGhostNotice(screen, toolTip));
    gameScreen.views.push_back(&BuildSituationNotice(screen));
    toolTip.transform().SetAsLastSibling();
    // Popups that show the balance borrow the money widget.
    gameScreen.SetCurrencyRoot(&money.transform());
    return gameScreen;
}

ui::ScreenManager& BuildScreenManager(platform::Transform& parent, ui::GameScreen& gameScreen) {
    GameObject& obj = GameObject::Create("ScreenManager", &parent);
    auto& manager = obj.AddComponent<ui::ScreenManager>();
    // The manager stores a pointer to the screen and does not own it, so the screen must stay
    // alive as long as the manager uses it.
    manager.screens = {&gameScreen};
    return manager;
}

// Missing parts are skipped and not treated as errors. The settings controller is handled first
// because the function returns early when there is no event button view; placed after that return,
// it would go unregistered on such a screen.
void RegisterGameScreenComponents(platform::ContainerBuilder& builder, ui::GameScreen& gameScreen) {
    if (auto* settings = gameScreen.GetView<OpenSettingsButtonView>())
        if (auto* controller = settings->GetComponent<OpenSettingsButtonViewController>())
            builder.RegisterComponent(controller);
    StartEventButtonView* view = gameScreen.GetView<StartEventButtonView>();
    if (view == nullptr) return;
    builder.RegisterComponent(view);
    if (auto* controller = view->GetComponent<StartEventButtonViewController>())
        builder.RegisterComponent(controller);
    if (auto* cost = view->GetComponent<StartEventButtonEnergyView>()) builder.RegisterComponent(cost);
}

}  // namespace hw::hud
