/*
 * Builds the order views and the truck in code and hands their parts to the fields that the views
 * and controllers work with. The floating views end inactive, so whoever drives them decides when
 * they appear. The popup is put together from a frame, a list of slots, a cooldown panel and the
 * Send button, with Slot making the parts that standard and special slots share. Pictures and
 * texts set here are starting values where a view has a setter for them. A field left unfilled is
 * mostly skipped in silence by the setters, so a missing part shows up as something that does not
 * change.
 */
#include "farm/orders/crops/board/OrdersViewsBuilder.h"

#include <string>

#include "core/time/HmsTimerFormatter.h"
#include "farm/fields/FarmConfig.h"
#include "farm/fields/FarmLayout.h"
#include "farm/fields/FarmPopupFrame.h"
#include "farm/fields/LocationView.h"
#include "farm/orders/crops/board/FarmOrdersPopup.h"
#include "farm/orders/crops/board/HudOrderViews.h"
#include "farm/orders/crops/pickup/OrdersPickupCollectViewsController.h"
#include "farm/orders/crops/pickup/PickupView.h"
#include "farm/orders/crops/pickup/PickupViewController.h"
#include "house/rooms/InteractiveHelper.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Physics.h"
#include "platform/ui/Text.h"

namespace hw::farm {

using FarmPopupFrame::kTable;
using platform::GameObject;
using platform::RectTransform;
using platform::Transform;
using platform::Vector3;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

namespace {

// Also the limit for HudOffersController, which stops filling a card at items.size(): a third crop
// would not be shown.
constexpr int kCardCrops = 2;
// Standard slots take rows 0 to 3 and special ones rows 4 and 5; more of either makes the list
// longer downwards.
constexpr int kStandardSlots = 4;
constexpr int kSpecialSlots = 2;
constexpr float kTruckLength = 3.2f, kTruckWidth = 1.6f, kTruckHeight = 1.5f;

// An empty object that marks a place, given in the parent's own space.
GameObject& Point(const std::string& name, Transform& parent, Vector3 at) {
    GameObject& obj = GameObject::Create(name, &parent);
    obj.transform().SetLocalPosition(at);
    return obj;
}

// The slot's parts both kinds share; its panel under `slots` at row `row`.
template <class T>
T& Slot(RectTransform& slots, const std::string& name, int row, const char* back) {
    // Rows are 165 apart and 150 high, which leaves a gap of 15. Row 0 sits at y 390, row 3 at
    // -105 and row 5 at -435.
    RectTransform& node = Node(name, slots, {0, 390 - row * 165.0f}, {880, 150});
    auto& slot = node.gameObject().AddComponent<T>();
    // The panel moves in from beyond the board's right edge when its order is new.
    RectTransform& panel = Node("Panel", node, {0, 0}, {880, 150});
    slot.visualToAnimate = &panel;
    // A sibling of the panel, as PrepareToSpawn copies its anchored position straight to the
    // panel; under another parent the same numbers would mean another place.
    slot.appearPoint = &Node("AppearPoint", node, {1000, 0}, {10, 10});
    slot.Button = &AddButton(panel, back);
    RectTransform& header = Node("Header", panel, {-370, 0}, {130, 130});
    slot.HeaderBackground = &AddImage(header, "farm/order_slot_header", false);
    // UpdateVisuals picks between these two colours by whether the order is ready.
    slot.UnreadyHeaderColor = {0.96f, 0.92f, 0.85f, 1};
    slot.ReadyHeaderColor = {0.55f, 0.85f, 0.45f, 1};
    slot.ItemIcon = &AddImage(Node("Icon", header, {0, 0}, {96, 96}), "farm/crop_potato", false);
    slot.TitleText = &AddText(Node("Title", panel, {-135, 30}, {300, 60}), 38, platform::Color::Black());
    slot.ProgressText =
        &AddText(Node("Progress", panel, {-120, -32}, {330, 56}), 36, platform::Color::Black());
    RectTransform& reward = Node("Reward", panel, {110, 0}, {200, 80});
    slot.rewardIcon = &AddImage(Node("Icon", reward, {-60, 0}, {56, 56}), "hud/money_icon", false);
    slot.rewardAmountText =
        &AddText(Node("Amount", reward, {30, 0}, {130, 60}), 40, platform::Color::Black());
    // Shares its place with Complete below; SetCompleted shows one and hides the other.
    RectTransform& incomplete = Node("Incomplete", panel, {370, 0}, {100, 100});
    AddImage(incomplete, "farm/order_waiting", false);
    slot.IncompleteStateContainer = &incomplete.gameObject();
    RectTransform& complete = Node("Complete", panel, {370, 0}, {100, 100});
    slot.CompletedStateContainer = &complete.gameObject();
    slot.CheckmarkIcon = &AddImage(complete, "farm/order_check", false).gameObject();
    // The row's node, not the panel, so the mask and the tooltip point stay put while the panel
    // moves in.
    slot.TutorialMask = &node;
    slot.TutorialTooltipAnchor = &Node("TooltipPoint", node, {0, 90}, {10, 10});
    node.gameObject().SetActive(false);
    return slot;
}

}  // namespace

// The index goes into the name alone; the place on screen comes later from the follow point.
UIHudOrderView& BuildHudOrderView(Transform& viewRoot, int index) {
    RectTransform& root = Node("OrderCard" + std::to_string(index), viewRoot, {0, 0}, {250, 110});
    auto& card = root.gameObject().AddComponent<UIHudOrderView>();
    card.root = &root;
    card.OpenOrdersButton = &AddButton(root, "farm/order_card");
    card.GrowObjectsRoot = &Node("Crops", root, {0, 0}, {240, 100});
    for (int i = 0; i < kCardCrops; ++i) {
        RectTransform& itemNode =
            Node("Crop" + std::to_string(i), *card.GrowObjectsRoot, {-60 + i * 120.0f, 0}, {115, 96});
        auto& item = itemNode.gameObject().AddComponent<UIOrderGrowObjectItemView>();
        // A node of its own, so RefreshCount can switch the complete look without touching the
        // picture or the count.
        RectTransform& complete = Node("Complete", itemNode, {0, 0}, {115, 96});
        AddImage(complete, "farm/order_item_complete", false);
        item.backCompleteImage = &complete.gameObject();
        item.iconImage = &AddImage(Node("Icon", itemNode, {-26, 0}, {56, 56}), "farm/crop_potato", false);
        item.countLabel = &AddText(Node("Count", itemNode, {28, 0}, {64, 50}), 28);
        // Pushed from left to right, the order in which HudOffersController fills them with crops.
        card.items.push_back(&item);
    }
    card.tutorialMask = &root;
    // The card reaches 55 from its centre, so the tooltip points 25 beyond its edge.
    card.tooltipAnchor = &Node("TooltipPoint", root, {0, 80}, {10, 10});
    root.gameObject().SetActive(false);
    return card;
}

// The label is fixed; SetTimeText changes the time below it. The root starts hidden, and
// OrdersPoolResetTimerViewsController shows it while both pools rest.
OrdersPoolResetTimerView& BuildOrdersPoolResetTimerView(Transform& viewRoot) {
    RectTransform& root = Node("OrdersPoolResetTimer", viewRoot, {0, 0}, {300, 110});
    AddImage(root, "farm/order_card", false);
    auto& view = root.gameObject().AddComponent<OrdersPoolResetTimerView>();
    view.root = &root;
    AddStaticLabel(Node("Label", root, {0, 24}, {290, 44}), 28, "farm_orders_next", kTable);
    view.timeLabel = &AddText(Node("Time", root, {0, -24}, {290, 50}), 36);
    root.gameObject().SetActive(false);
    return view;
}

OrdersPickupCollectView& BuildOrdersPickupCollectView(Transform& viewRoot) {
    RectTransform& root = Node("TruckCollect", viewRoot, {0, 0}, {220, 96});
    auto& view = root.gameObject().AddComponent<OrdersPickupCollectView>();
    view.root = &root;
    view.CollectButton = &AddButton(Node("Collect", root, {0, 0}, {220, 96}), "popups/button_green");
    // The picture and the label hang under the button's own transform, so they move and hide with
    // it.
    AddImage(
        Node("Icon", *view.CollectButton->gameObject().GetComponent<RectTransform>(), {-70, 0}, {52, 52}),
        "hud/money_icon", false);
    AddStaticLabel(
        Node("Label", *view.CollectButton->gameObject().GetComponent<RectTransform>(), {25, 0}, {150, 80}),
        36, "farm_truck_collect", kTable);
    root.gameObject().SetActive(false);
    return view;
}

PickupView& BuildPickupTruck(LocationView& location, const FarmPoint& at) {
    GameObject& truck = GameObject::Create("Truck", &location.transform());
    // The truck's origin is at ground level, and the heights below count from there.
    truck.transform().SetLocalPosition({at.x, 0, at.z});
    truck.transform().SetLocalRotation(platform::Quaternion::Euler(0, at.rotationY, 0));
    auto& view = truck.AddComponent<PickupView>();
    auto& body = truck.AddComponent<platform::BoxCollider>();
    // Raised by half the height, 0.75, so the box reaches from the ground to 1.5 instead of
    // sinking halfway in.
    body.SetCenter({0, kTruckHeight / 2, 0});
    body.SetSize({kTruckWidth, kTruckHeight, kTruckLength});
    view.body = &body;
    GameObject& crates = Point("CratePoints", truck.transform(), {0, kTruckHeight, -0.6f});
    // A square of two by two: i % 2 picks x -0.35 or 0.35, i / 2 picks z 0 or -0.7. Point 3 is at
    // (0.35, -0.7), which is z -1.3 on the truck and still within its half length of 1.6.
    for (int i = 0; i < 4; ++i)
        Point("CratePoint" + std::to_string(i), crates.transform(),
              {(i % 2) * 0.7f - 0.35f, 0, (i / 2) * -0.7f});
    view.crateSpawnPoints = &crates;
    // Same origin as the crate points, so the two bags take the places of crates 0 and 1.
    GameObject& bags = Point("MoneyPoints", truck.transform(), {0, kTruckHeight, -0.6f});
    for (int i = 0; i < 2; ++i)
        Point("MoneyPoint" + std::to_string(i), bags.transform(), {i * 0.7f - 0.35f, 0, 0});
    view.moneySpawnPoints = &bags;
    view.collectMoneyOrigin = &Point("CollectOrigin", truck.transform(), {0, kTruckHeight + 0.5f, 0});
    // Both fields share one point, 2.0 above the ground; moving it moves both. The button's anchor
    // sits higher, at 3.1.
    view.rewardFlyOrigin = view.collectMoneyOrigin;
    view.collectMoneyButtonAnchor = &Point("CollectPoint", truck.transform(), {0, kTruckHeight + 1.6f, 0});
    // Its highlight: the truck's model fades in when it is tapped or collected, and it bounces.
    GameObject& model = GameObject::Create("Model", &truck.transform());
    auto& mesh = model.AddComponent<platform::MeshFilter>();
    mesh.SetSharedMesh("farm/truck");
    model.AddComponent<platform::MeshRenderer>();
    auto& highlight = truck.AddComponent<house::InteractiveHelper>();
    highlight.ViewMesh = &mesh;
    // The whole truck bounces, not just the model, so the crate and money points go along with it.
    highlight.BounceTarget = &truck.transform();
    view.interactiveHelper = &highlight;
    // The driving times are the lengths of its states.
    auto& animator = truck.AddComponent<platform::Animator>();
    // Read once while building, so a truck already built keeps its driving times if the config
    // changes.
    const FarmConfig& config = FarmConfig::Instance();
    animator.AddState({PickupViewController::kIdle, 1, true, ""});
    animator.AddState({PickupViewController::kDelivery, config.truckDeliverySeconds, false, ""});
    animator.AddState({PickupViewController::kReturn, config.truckReturnSeconds, false, ""});
    // States and transitions use the same PickupViewController constants; a state added above
    // needs its own transition here.
    animator.AddTransition({"", PickupViewController::kIdle, PickupViewController::kIdle});
    animator.AddTransition({"", PickupViewController::kDelivery, PickupViewController::kDelivery});
    animator.AddTransition({"", PickupViewController::kReturn, PickupViewController::kReturn});
    view.farmCarAnimator = &animator;
    return view;
}

// The JSON argument is ignored; the popup's layout comes from this code alone.
void BuildFarmOrdersPopup(GameObject& root, const nlohmann::json*) {
    FarmPopupFrame::StretchedRoot(root);
    FarmPopupFrame::Frame frame;
    // AddFrame fills `frame`, so its close button and body can be used just after this call and
    // not before.
    auto& popup = FarmPopupFrame::AddFrame<FarmOrdersPopup>(root, {1000, 1500}, "farm_orders_title", frame);
    popup.CloseButton = frame.close;
    RectTransform& list = Node("Orders", *frame.body, {0, 40}, {900, 1000});
    // Both kinds of slots hang under this one node, so switching the list off hides them together.
    popup.OrdersListState = &list.gameObject();
    popup.StandardOrdersContainer = &list;
    for (int i = 0; i < kStandardSlots; ++i)
        popup.standardSlots.push_back(
            &Slot<OrderSlotView>(list, "Order" + std::to_string(i), i, "farm/order_slot"));
    for (int i = 0; i < kSpecialSlots; ++i) {
        // Rows go on after the standard ones: y -270 for the first special slot and -435 for the
        // second.
        auto& slot = Slot<SpecialOrderSlotView>(list, "Special" + std::to_string(i), kStandardSlots + i,
                                                "farm/order_slot_special");
        slot.SpecialOfferLocalizedString = platform::LocalizedString(kTable, "farm_orders_special");
        // The locked parts go under the moving panel, so they slide in with it.
        RectTransform& panel = *slot.visualToAnimate;
        RectTransform& locked = Node("Locked", panel, {370, 0}, {120, 120});
        slot.LockedStateContainer = &locked.gameObject();
        // Reaches from x 235 to 435, over the state marks at 320 to 420 and 5 short of the panel's
        // edge at 440.
        RectTransform& unlock = Node("Unlock", panel, {335, 0}, {200, 110});
        slot.UnlockButton = &AddButton(unlock, "popups/button_green");
        AddImage(Node("Icon", unlock, {-65, 0}, {48, 48}), "farm/video_icon", false);
        AddStaticLabel(Node("Label", unlock, {25, 0}, {140, 90}), 30, "farm_orders_unlock", kTable);
        slot.UnlockedStateContainer = &Node("Unlocked", panel, {0, 0}, {10, 10}).gameObject();
        popup.specialSlots.push_back(&slot);
    }
    // Lies in the same body as the list and starts hidden, while the list starts shown.
    RectTransform& cooldown = Node("Cooldown", *frame.body, {0, 100}, {800, 400});
    AddStaticLabel(Node("Label", cooldown, {0, 80}, {780, 80}), 44, "farm_orders_next", kTable);
    popup.CooldownText = &AddText(Node("Time", cooldown, {0, -30}, {600, 100}), 64);
    popup.CooldownState = &cooldown.gameObject();
    cooldown.gameObject().SetActive(false);
    // Static because the popup keeps a pointer to it; a plain local would be gone when this
    // function returns.
    static const core::HmsTimerFormatter formatter;
    popup.TimerFormatter = &formatter;

    RectTransform& send = Node("Send", *frame.body, {0, -600}, {440, 140});
    popup.SendButton = &AddButton(send, "");
    // Active and Inactive are the same size in the same place, so the button's look changes by
    // showing one of them. The label is their sibling and serves both.
    RectTransform& active = Node("Active", send, {0, 0}, {440, 140});
    AddImage(active, "popups/button_green", false);
    popup.ActiveSendButtonVisual = &active.gameObject();
    RectTransform& inactive = Node("Inactive", send, {0, 0}, {440, 140});
    AddImage(inactive, "farm/send_inactive", false);
    popup.InactiveSendButtonVisual = &inactive.gameObject();
    AddStaticLabel(Node("Label", send, {0, 0}, {400, 110}), 52, "farm_orders_send", kTable);
    // Mask and tooltip point belong to the Send button itself, so moving the button takes them
    // along.
    popup.TutorialMask = &send;
    popup.TutorialSendTooltip = &Node("TooltipPoint", send, {0, 90}, {10, 10});
}

}  // namespace hw::farm
