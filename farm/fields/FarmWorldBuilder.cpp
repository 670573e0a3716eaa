/*
 * Builds the farm scene from its layout and, on a canvas of its own, the interface that floats
 * over it. BuildFarmLocation creates the ground, barn and marker points and hands them to the
 * LocationView. BuildFarmWorldInterface then adds the barn widget to that same location, so the
 * location has to exist first. Plots are built one at a time under the location's plots root, and
 * their timer and tag take their names from the finished plot object. The ground also installs the
 * walkable area as navigation data while it lives.
 */
#include "farm/fields/FarmWorldBuilder.h"

#include <string>

#include "core/model/PlotFieldType.h"
#include "farm/fields/FarmGround.h"
#include "farm/fields/FarmLayout.h"
#include "farm/fields/LocationView.h"
#include "farm/fields/barn/BarnView.h"
#include "farm/fields/barn/UIStorageView.h"
#include "farm/fields/plots/PlotActionMenuView.h"
#include "farm/fields/plots/PlotBuyView.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/fields/plots/UIGrowingPlotTimerView.h"
#include "farm/orders/shell/people/FarmIdlePoints.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Physics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/UiBuilders.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::farm {

using platform::GameObject;
using platform::Quaternion;
using platform::RectTransform;
using platform::Transform;
using platform::Vector3;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

namespace {

// Size of the barn's collider in world units; the height also sets how high the widget point
// hangs.
constexpr float kBarnWidth = 4, kBarnHeight = 3.2f, kBarnDepth = 3.2f;

// Makes an empty marker object. Position and yaw are local to the parent, so a point under a
// turned barn or a moved plot goes with it.
Transform& Point(const char* name, Transform& parent, Vector3 at, float rotationY = 0) {
    GameObject& obj = GameObject::Create(name, &parent);
    obj.transform().SetLocalPosition(at);
    obj.transform().SetLocalRotation(Quaternion::Euler(0, rotationY, 0));
    return obj.transform();
}

platform::BoxCollider& AddBox(GameObject& obj, Vector3 center, Vector3 size) {
    auto& box = obj.AddComponent<platform::BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    return box;
}

// Views over the world start hidden and show and hide at once: they follow a point every frame.
void StartHidden(ui::BaseView& view) {
    view.gameObject().SetActive(false);
}

}  // namespace

// Navigation data is set through a static call, not on this object, so it has to be taken back in
// OnDestroy.
void FarmGround::Start() {
    platform::NavMesh::SetData(platform::NavMeshData(walkable));
    isWalkableSet_ = true;
}

void FarmGround::OnDestroy() {
    // The flag is set only by Start, so a ground destroyed before it started does not clear
    // navigation data it never set.
    if (isWalkableSet_) platform::NavMesh::Clear();
}

LocationView& BuildFarmLocation(const FarmLayout& layout) {
    GameObject& root = GameObject::Create("Farm");
    auto& location = root.AddComponent<LocationView>();

    GameObject& ground = GameObject::Create("Ground", &root.transform());
    // The box is 0.1 thick and centred at -0.05, which puts its top exactly at height 0, where the
    // barn and plots stand. The layout's groundSize.y is the depth along z.
    AddBox(ground, {0, -0.05f, 0}, {layout.groundSize.x, 0.1f, layout.groundSize.y});
    // Start reads walkable, so it has to be filled before the component starts.
    ground.AddComponent<FarmGround>().walkable = layout.walkable;

    location.plotsRoot = &GameObject::Create("Plots", &root.transform()).transform();

    GameObject& barn = GameObject::Create("Barn", &root.transform());
    barn.transform().SetLocalPosition({layout.barn.x, 0, layout.barn.z});
    barn.transform().SetLocalRotation(Quaternion::Euler(0, layout.barn.rotationY, 0));
    auto& barnView = barn.AddComponent<BarnView>();
    // Centred at half its height so that the base rests on the ground: centre 1.6, from 0 to 3.2.
    barnView.body = &AddBox(barn, {0, kBarnHeight / 2, 0}, {kBarnWidth, kBarnHeight, kBarnDepth});
    // Hangs 0.9 above the barn's top, at 3.2 + 0.9 = 4.1.
    barnView.widgetPoint = &Point("WidgetPoint", barn.transform(), {0, kBarnHeight + 0.9f, 0});
    location.barn = &barnView;

    Transform& spawns = GameObject::Create("PeopleSpawnPoints", &root.transform()).transform();
    Point("SpawnPoint0", spawns, {layout.personSpawn.x, 0, layout.personSpawn.z},
          layout.personSpawn.rotationY);
    location.PeopleSpawnPointsContainer = &spawns;

    GameObject& idle = GameObject::Create("IdlePoints", &root.transform());
    auto& idlePoints = idle.AddComponent<FarmIdlePointsProvider>();
    int index = 0;
    for (const FarmIdlePointLayout& place : layout.idlePoints) {
        Transform& at = Point(("IdlePoint" + std::to_string(index++)).c_str(), idle.transform(),
                              {place.point.x, 0, place.point.z}, place.point.rotationY);
        auto& point = at.gameObject().AddComponent<FarmIdlePoint>();
        // The cast checks no range, so the layout must hold valid PersonAnimationType values.
        point.animationType = static_cast<people::PersonAnimationType>(place.animationType);
        idlePoints.idlePoints.push_back(&point);
    }
    location.IdlePointsProvider = &idlePoints;

    location.HudOfferWorldPointsContainer =
        &GameObject::Create("HudOfferWorldPoints", &root.transform()).transform();
    // Numbering starts again, so the order card points are named from OrderCardPoint0 whatever the
    // number of idle points.
    index = 0;
    for (const Vector3& at : layout.orderCardPoints)
        Point(("OrderCardPoint" + std::to_string(index++)).c_str(), *location.HudOfferWorldPointsContainer,
              at);
    location.OrdersPoolResetTimerAnchor =
        &Point("OrdersPoolResetTimerAnchor", root.transform(), layout.ordersPoolResetTimerPoint);
    return location;
}

PlotView& BuildPlotObject(Transform& plotsRoot, const PlotLayout& plot, float size) {
    // ViewName builds the timer and tag names from this one and counts on its "Plot" prefix, so
    // change the two together.
    const std::string name =
        "Plot_" + std::string(core::EnumName(plot.fieldType)) + "_" + std::to_string(plot.id);
    GameObject& obj = GameObject::Create(name, &plotsRoot);
    obj.transform().SetLocalPosition({plot.x, 0, plot.z});
    auto& view = obj.AddComponent<PlotView>();
    // From the ground up to 0.3; the tag point at 0.4 and the timer point at 0.9 both lie above
    // it.
    view.bed = &AddBox(obj, {0, 0.15f, 0}, {size, 0.3f, size});
    view.buyButtonAnchor = &Point("TagPoint", obj.transform(), {0, 0.4f, 0});
    view.timerAnchor = &Point("TimerPoint", obj.transform(), {0, 0.9f, size * 0.35f});
    // Work points stand 0.45 outside the bed's edges. For a size of 2, side is 1 + 0.45 = 1.45, so
    // they lie at x -1.45 and 1.45 with opposite yaws of 90 and -90.
    const float side = size / 2 + 0.45f;
    view.availableWorkPoints = {&Point("WorkPointLeft", obj.transform(), {-side, 0, 0}, 90),
                                &Point("WorkPointRight", obj.transform(), {side, 0, 0}, -90)};
    return view;
}

namespace {

// "Plot_Vegetables_3" gives "PlotTimer_Vegetables_3".
std::string ViewName(const char* kind, const PlotView& plot) {
    const std::string& bed = plot.gameObject().name();
    // Drops the first four characters and keeps the rest, underscore included. The text is not
    // checked, and substr throws for a name shorter than that.
    return kind + bed.substr(std::string("Plot").size());
}

}  // namespace

UIGrowingPlotTimerView& BuildGrowingPlotTimerView(Transform& viewRoot, const PlotView& plot) {
    RectTransform& root = Node(ViewName("PlotTimer", plot), viewRoot, {0, 0}, {300, 76});
    AddImage(root, "farm/timer_back", false);
    auto& view = root.gameObject().AddComponent<UIGrowingPlotTimerView>();
    view.root = &root;
    // Crop, time and skip stand side by side without touching: x -143 to -87, -85 to 65 and 75 to
    // 145, inside a root that reaches 150 each way.
    view.cropIcon = &AddImage(Node("Crop", root, {-115, 0}, {56, 56}), "farm/crop_potato", false);
    view.timerLabel = &AddText(Node("Time", root, {-10, 0}, {150, 60}), 34);
    RectTransform& skip = Node("Skip", root, {110, 0}, {70, 64});
    view.hcButton = &AddButton(skip, "farm/skip_button");
    AddStaticLabel(Node("Label", skip, {0, 0}, {70, 60}), 30, "farm_skip_short", "FarmTable");
    // Same size as the whole timer and created last, so it covers everything in it once shown; it
    // stays off until then.
    RectTransform& mask = Node("TutorialMask", root, {0, 0}, {300, 76});
    view.tutorialMask = &mask.gameObject();
    mask.gameObject().SetActive(false);
    StartHidden(view);
    return view;
}

PlotBuyView& BuildPlotBuyView(Transform& viewRoot, const PlotView& plot) {
    RectTransform& root = Node(ViewName("PlotTag", plot), viewRoot, {0, 0}, {150, 56});
    auto& view = root.gameObject().AddComponent<PlotBuyView>();
    view.root = &root;
    // The button is on the root itself, so the whole tag is the tap area and not just the icon or
    // price.
    view.button = &AddButton(root, "farm/plot_tag");
    view.icon = &AddImage(Node("Icon", root, {-52, 0}, {36, 36}), "hud/money_icon", false);
    view.priceLabel = &AddText(Node("Price", root, {16, 0}, {108, 50}), 26);
    StartHidden(view);
    return view;
}

ui::WorldToUIFollower& BuildFarmWorldInterface(LocationView& location) {
    platform::Canvas& canvas = platform::UiFactory::CreateCanvas("FarmWorldUI", -5);
    // Dereferenced without a check, so CreateCanvas has to supply a RectTransform.
    RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
    platform::UiFactory::Stretch(root);
    auto& follower = canvas.gameObject().AddComponent<ui::WorldToUIFollower>();
    follower.viewParentRoot = &root;

    // The plot menu's blocker lies under every view over the world: a tap beside the menu closes it.
    RectTransform& blocker = platform::UiFactory::CreateNode("Blocker", &canvas.transform());
    platform::UiFactory::Stretch(blocker);
    platform::Button& blockerButton = AddButton(blocker, "farm/menu_blocker");
    // It fills the screen, so it starts off together with the menu, which receives both the object
    // and its button.
    blocker.gameObject().SetActive(false);

    // Created after the blocker because later siblings lie on top; the other way round, the
    // blocker would cover the menu and the barn widget.
    RectTransform& views = platform::UiFactory::CreateNode("ViewRoot", &canvas.transform());
    platform::UiFactory::Stretch(views);
    follower.viewRoot = &views;

    RectTransform& menuRoot = Node("PlotActionMenu", views, {0, 0}, {170, 130});
    auto& menu = menuRoot.gameObject().AddComponent<PlotActionMenuView>();
    menu.root = &menuRoot;
    menu.blocker = &blocker.gameObject();
    menu.blockerButton = &blockerButton;
    menu.firstButtonY = 90;
    // Exceeds the 120 height of the buttons below by 8.
    menu.buttonStep = 128;
    struct Entry {
        const char* name;
        PlotActionKind kind;
        const char* label;
        const char* sprite;
    };
    for (const Entry& entry :
         {Entry{"Plant", PlotActionKind::Plant, "farm_action_plant", "farm/action_plant"},
          Entry{"Upgrade", PlotActionKind::Upgrade, "farm_action_upgrade", "farm/action_upgrade"},
          Entry{"Remove", PlotActionKind::Remove, "farm_action_remove", "farm/action_remove"}}) {
        // All three buttons are built at the menu's origin and pushed in the order of this list;
        // firstButtonY and buttonStep are handed to the menu for their placing.
        RectTransform& node = Node(entry.name, menuRoot, {0, 0}, {160, 120});
        auto& button = node.gameObject().AddComponent<PlotActionButtonView>();
        button.kind = entry.kind;
        button.button = &AddButton(node, entry.sprite);
        AddStaticLabel(Node("Label", node, {0, -10}, {150, 50}), 28, entry.label, "FarmTable");
        // The hint reaches 5 past the button on every side, as 170 by 130 against 160 by 120, and
        // starts hidden.
        RectTransform& hint = Node("Hint", node, {0, 0}, {170, 130});
        AddImage(hint, "farm/action_hint", false);
        button.hint = &hint.gameObject();
        hint.gameObject().SetActive(false);
        menu.buttons.push_back(&button);
    }
    menuRoot.gameObject().SetActive(false);

    RectTransform& storageRoot = Node("StorageView", views, {0, 0}, {240, 96});
    auto& storage = storageRoot.gameObject().AddComponent<UIStorageView>();
    storage.root = &storageRoot;
    storage.OpenPopupButton = &AddButton(storageRoot, "farm/barn_widget");
    AddImage(Node("Icon", storageRoot, {-75, 0}, {60, 60}), "farm/barn_icon", false);
    storage.countLabel = &AddText(Node("Count", storageRoot, {30, 0}, {150, 60}), 36);
    // An empty 10 by 10 node that serves as an anchor, 70 above the widget's centre and so 22
    // above its top edge.
    storage.tutorialTooltip = &Node("TooltipPoint", storageRoot, {0, 70}, {10, 10});
    storageRoot.gameObject().SetActive(false);
    // Completes the location, whose other references were set by BuildFarmLocation; StorageView is
    // not set until this runs.
    location.StorageView = &storage;
    return follower;
}

}  // namespace hw::farm
