/*
 * Builds the houses in code from the layouts in the settings, and registers the builders under
 * keys the rest of the game instantiates by. A house template holds only empty area roots; each
 * room is a template of its own, and its furniture is referenced by model GUID. Skins are tied
 * together by their GUID, which gives the material key, the look and the tint. The uses builder
 * and the house extension are process-wide hooks, read when a template is built and not when it is
 * registered.
 */
#include "house/HouseTemplates.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/house/HouseIndexContainer.h"
#include "core/lighting/AdditionalLight.h"
#include "core/lighting/AdditionalLightController.h"
#include "core/utils/AppearTweenController.h"
#include "house/House.h"
#include "house/HouseFloor.h"
#include "house/areas/Area.h"
#include "house/areas/AreaObject.h"
#include "house/areas/AreasContainer.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaController.h"
#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/buying/LockedAreaGroundButtonView.h"
#include "house/customize/CustomizeHousesRegistrySO.h"
#include "house/customize/CustomizeModelController.h"
#include "house/customize/HouseFurnitureContainer.h"
#include "house/customize/HouseSetFurnitureController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/customize/SkinMaterialsSO.h"
#include "house/rooms/IRoomObjectUsesBuilder.h"
#include "house/rooms/InteractiveHelper.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "house/settings/BasePetAction.h"
#include "house/settings/PeopleHousePointsContainer.h"
#include "house/settings/PetChillAction.h"
#include "house/settings/PetHouseActionsContainer.h"
#include "platform/engine/AssetService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace hw::house {

using namespace hw::platform;

namespace {

// The body of a piece of furniture that taps hit.
constexpr float kFurnitureWidth = 0.9f;
constexpr float kFurnitureHeight = 0.8f;

// --- the house and its rooms -------------------------------------------------------------------------------

std::shared_ptr<SkinMaterialsSO> SkinMaterials(const std::string& skinGuid);
std::vector<std::shared_ptr<FurnitureSkinData>> WallSkins(const std::string& roomGuid);

// A room's position is its corner with the lowest x and z, and the result stays at floor height: a
// room at x 4 with width 6 has its centre at x 7.
Vector3 Centre(const HouseLayoutRoom& room) {
    return {room.position.x + room.size.x / 2, room.position.y, room.position.z + room.size.z / 2};
}

GameObject& Child(GameObject& parent, std::string name, Vector3 localPosition = {}) {
    GameObject& child = GameObject::Create(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

// The first match over all houses wins, so an area type should belong to one room only. The
// pointer stays valid because the layouts live as long as the process.
const HouseLayoutRoom* FindRoom(core::AreaType areaType) {
    for (const HouseLayout& house : HouseLayouts())
        for (const HouseLayoutRoom& room : house.rooms)
            if (room.areaType == areaType) return &room;
    return nullptr;
}

// A room: stage s shows the furniture of stages 1..s unpacked and the boxes of the stages after s.
void BuildArea(GameObject& root, const HouseLayoutRoom& room) {
    Area& area = root.AddComponent<Area>();
    // The room's fill light covers its floor; the area and its furniture take it when they are built.
    core::AdditionalLight& light =
        Child(root, "FillLight", {0, room.size.y, 0}).AddComponent<core::AdditionalLight>();
    light.layer = room.areaType;
    light.center = {room.size.x / 2, 0, room.size.z / 2};
    light.size = {room.size.x, room.size.y, room.size.z};
    light.range = std::max(room.size.x, room.size.z);
    // Left off on enable because the area hands over the light itself when it is built.
    root.AddComponent<core::AdditionalLightController>().initializeOnEnable = false;
    GameObject& buyPoints = Child(root, "BuyPoints");
    GameObject& packed = Child(root, "Packed");
    GameObject& unpacked = Child(root, "Unpacked");
    area.buyPointParent = &buyPoints.transform();
    area.packedParent = &packed.transform();
    area.unPackedParent = &unpacked.transform();
    // The room's restylable furniture, at the middle of its floor where the screens point at the room;
    // its walls dress the room's look in the house.
    GameObject& customize = Child(root, "Customize", {room.size.x / 2, 0, room.size.z / 2});
    RoomFurnitureContainer& restyling = customize.AddComponent<RoomFurnitureContainer>();
    restyling.roomGuid = room.roomGuid;
    CustomizeModelController& wallsLook = Child(customize, "Walls").AddComponent<CustomizeModelController>();
    wallsLook.target = CustomizeTarget::RoomWalls;
    restyling.roomCustomizeModelController = &wallsLook;
    area.roomFurnitureContainer = &restyling;

    // A room without stages gets no boxes, no furniture and no area stages.
    int stages = static_cast<int>(room.stages.size());
    // Indexed by stage number. Slot 0 stays null because stage 0 has neither boxes nor a furniture
    // group, and the loops that read these lists start at 1 or later.
    std::vector<AreaObject*> boxes(static_cast<std::size_t>(stages), nullptr);
    std::vector<AreaObject*> furniture(static_cast<std::size_t>(stages), nullptr);
    for (int s = 1; s < stages; ++s) {
        const auto& pieces = room.stages[static_cast<std::size_t>(s)];
        Vector3 boxAt =
            pieces.empty() ? Vector3{room.size.x / 2, 0, room.size.z / 2} : pieces.front().position;
        // The boxes stand on the floor under the stage's first piece, which may hang on a wall.
        boxAt.y = 0;
        GameObject& box = Child(packed, "Boxes_" + std::to_string(s), boxAt);
        AreaObject& boxGroup = box.AddComponent<AreaObject>();
        boxes[static_cast<std::size_t>(s)] = &boxGroup;
        Child(box, "Box");
        // The boxes leave, and each stage's pieces come in, one after another (the room's waves).
        boxGroup.TweenController = &box.AddComponent<core::AppearTweenController>();

        GameObject& group = Child(unpacked, "Furniture_" + std::to_string(s));
        AreaObject& object = group.AddComponent<AreaObject>();
        object.TweenController = &group.AddComponent<core::AppearTweenController>();
        int index = 0;
        for (const HouseLayoutFurniture& piece : pieces) {
            // The group sits at the room's origin, so the piece's position is relative to the
            // room. The running number keeps names apart when a stage has the same model twice.
            GameObject& point = Child(group, piece.modelGuid + "_" + std::to_string(index++), piece.position);
            auto data = std::make_shared<RoomObjectPointData>();
            // Only the place and the references are stored here; the furniture model itself is not
            // created by this template.
            data->spawnPoint = WeakRef<Transform>(&point.transform());
            data->roomObjectReference = core::AssetReference(piece.modelGuid);
            data->objectGuid = piece.objectGuid;
            object.RoomObjectPoints.push_back(std::move(data));
        }
        furniture[static_cast<std::size_t>(s)] = &object;
    }
    for (int s = 0; s < stages; ++s) {
        AreaStage stage;
        // The button of the purchase that reaches stage s stands by the boxes it opens.
        Vector3 buyAt = s > 0 && boxes[static_cast<std::size_t>(s)]
                            ? boxes[static_cast<std::size_t>(s)]->transform().localPosition()
                            : Vector3{room.size.x / 2, 0, room.size.z / 2};
        stage.buyPoint = &Child(buyPoints, "BuyPoint_" + std::to_string(s), buyAt).transform();
        // With four stages, stage 1 lists boxes 2 and 3 as packed and furniture 1 as unpacked;
        // stage 3 lists no boxes and furniture 1 to 3.
        for (int j = s + 1; j < stages; ++j)
            stage.packedAreaObjects.push_back(boxes[static_cast<std::size_t>(j)]);
        for (int j = 1; j <= s; ++j)
            stage.unpackedAreaObjects.push_back(furniture[static_cast<std::size_t>(j)]);
        area.areasStages.push_back(std::move(stage));
    }
}

// Kept in a function-local static, so it exists on first use whatever the start-up order of other
// globals.
HouseTemplateExtension& Extension() {
    static HouseTemplateExtension extension;
    return extension;
}

void BuildHouse(GameObject& root, const HouseLayout& layout) {
    House& house = root.AddComponent<House>();

    // Starting from zero keeps the house's origin inside the bounds: rooms reaching from x 2 to x
    // 10 give 0 to 10, not 2 to 10.
    Vector3 min{0, 0, 0}, max{0, 0, 0};
    for (const HouseLayoutRoom& room : layout.rooms) {
        min = {std::min(min.x, room.position.x), 0, std::min(min.z, room.position.z)};
        max = {std::max(max.x, room.position.x + room.size.x), std::max(max.y, room.size.y),
               std::max(max.z, room.position.z + room.size.z)};
    }
    Vector3 centre{(min.x + max.x) / 2, max.y / 2, (min.z + max.z) / 2};
    GameObject& bounds = Child(root, "CameraBounds", centre);
    // The box bounds where the free camera itself may go. It looks at the house along +x +z, so the box
    // reaches out on that side far enough for the nearest rooms to come to the middle of the screen; the
    // other sides keep a margin around the rooms.
    constexpr float kMargin = 2, kCameraReach = 12;
    bounds.SetLayer(Physics::kIgnoreRaycastLayer);  // the box encloses the house: taps pass through it
    BoxCollider& collider = bounds.AddComponent<BoxCollider>();
    // Half the reach moves the centre and the whole reach is added to the size, so all of it falls
    // on the low side. Rooms from x 0 to 10 have their centre at 5; the box is 26 wide around -1
    // and spans -14 to 12, which leaves 2 beyond the rooms on the high side and 14 on the low
    // side.
    collider.SetCenter({-kCameraReach / 2, 0, -kCameraReach / 2});
    collider.SetSize(
        {max.x - min.x + 2 * kMargin + kCameraReach, max.y + 6, max.z - min.z + 2 * kMargin + kCameraReach});
    collider.SetIsTrigger(true);
    house.cameraBoundsCollider = &collider;

    // One floor box per room, its top at the room's ground.
    GameObject& floorRoot = Child(root, "Floor");
    HouseFloor& floor = floorRoot.AddComponent<HouseFloor>();
    HouseFurnitureContainer& looks = root.AddComponent<HouseFurnitureContainer>();
    house.houseFurnitureContainer = &looks;
    for (const HouseLayoutRoom& room : layout.rooms) {
        GameObject& part = Child(floorRoot, room.roomGuid, room.position);
        BoxCollider& box = part.AddComponent<BoxCollider>();
        // With a thickness of 0.1 the box spans -0.1 to 0 below the room's origin. HouseFloor
        // takes the walkable height from this top face, so moving the box also moves the ground
        // people walk on.
        box.SetCenter({room.size.x / 2, -HouseFloor::kThickness / 2, room.size.z / 2});
        box.SetSize({room.size.x, HouseFloor::kThickness, room.size.z});
        floor.roomFloors.push_back(&box);
        // The floor is the part of the room's look that its wall skins dress.
        MeshRenderer& renderer = part.AddComponent<MeshRenderer>();
        // The material lists follow the order of WallSkins, so an index into them is an index into
        // the room's skins. A skin inserted at the front would shift them all and change the
        // starting look.
        RoomPartInfo look{&renderer, {}, false};
        for (const auto& skin : WallSkins(room.roomGuid))
            look.materialsInfo.push_back(SkinMaterials(skin->SkinGuid)->MaterialGroups.front().Materials);
        // The first skin is the plain base one. WallSkins returns a fixed, non-empty list, so
        // front() is valid; it must be read before look is moved away below.
        renderer.SetSharedMaterials(look.materialsInfo.front());
        HouseSetFurnitureController& roomLook = part.AddComponent<HouseSetFurnitureController>();
        roomLook.roomPartsInfo.push_back(std::move(look));
        looks.areasInfo.push_back({room.areaType, &roomLook});
    }

    GameObject& decor = Child(root, "Decor");
    // House hides one list per tier, so an ultra-low device loses Plants and Curtains but keeps
    // Plants_Low.
    house.ultralowDeviceObjectsToHide = {&Child(decor, "Plants"), &Child(decor, "Curtains")};
    house.lowDeviceObjectsToHide = {&Child(decor, "Plants_Low")};

    GameObject& areas = Child(root, "Areas");
    AreasController& controller = areas.AddComponent<AreasController>();
    controller.areasContainer = HouseAreasContainer(layout.houseIndex);
    for (const HouseLayoutRoom& room : layout.rooms) {
        // An empty node at the room's corner. The area template uses positions relative to that
        // corner, so it fits under this node without an offset.
        GameObject& areaRoot =
            Child(areas, std::string("AreaRoot_") + std::string(EnumName(room.areaType)), room.position);
        controller.areaLocationsData.push_back({room.areaType, &areaRoot.transform(), nullptr});
    }
    house.areasController = &controller;
    controller.buyAreaController = &Child(areas, "BuyArea").AddComponent<BuyAreaController>();
    controller.buyAreaController->showEffect = core::EffectType::UpgradeArea;

    // A house without rooms is a content fault the content test names; it still builds, empty.
    const Vector3 firstCentre = layout.rooms.empty() ? Vector3{} : Centre(layout.rooms.front());
    GameObject& people = Child(root, "PeoplePoints");
    PeopleHousePointsContainer& points = people.AddComponent<PeopleHousePointsContainer>();
    // Four points in a row, one unit apart and centred on the room: a centre at x 5 gives 3.5,
    // 4.5, 5.5 and 6.5.
    for (int i = 0; i < 4; ++i)
        points.PeopleSpawnPoints.push_back(
            &Child(people, "Spawn_" + std::to_string(i), {firstCentre.x - 1.5f + i, 0, firstCentre.z})
                 .transform());
    points.NewPersonSpawnPoint =
        &Child(people, "NewPerson", {firstCentre.x, 0, firstCentre.z + 1}).transform();
    int actionIndex = 0;
    for (const HouseLayoutRoom& room : layout.rooms)
        points.PeopleActionPoints.push_back(
            &Child(people, "Action_" + std::to_string(actionIndex++), Centre(room)).transform());
    // Talk groups are made for the first two rooms at most, each with three points side by side,
    // one unit in front of the centre on the low z side. A house with one room gets one group.
    for (int g = 0; g < 2 && g < static_cast<int>(layout.rooms.size()); ++g) {
        Vector3 c = Centre(layout.rooms[static_cast<std::size_t>(g)]);
        PointsData group;
        for (int i = 0; i < 3; ++i)
            group.points.push_back(&Child(people, "Talk_" + std::to_string(g) + "_" + std::to_string(i),
                                          {c.x - 1 + i, 0, c.z - 1})
                                        .transform());
        points.CommunicationPointsDatas.push_back(std::move(group));
    }
    house.peopleHousePointsContainer = &points;

    GameObject& pets = Child(root, "PetPoints");
    PetHouseActionsContainer& petActions = pets.AddComponent<PetHouseActionsContainer>();
    petActions.PetInitPoint = &Child(pets, "PetStart", {firstCentre.x + 1, 0, firstCentre.z - 1}).transform();
    for (int i = 0; i < static_cast<int>(layout.rooms.size()) && i < 3; ++i) {
        // The spot stays at the house's origin, so its action point below carries the full house
        // position.
        GameObject& spot = Child(pets, "PetSpot_" + std::to_string(i));
        house::PetChillAction& action = spot.AddComponent<house::PetChillAction>();
        Vector3 c = Centre(layout.rooms[static_cast<std::size_t>(i)]);
        action.actionPoint = &Child(spot, "Point", {c.x + 1, 0, c.z + 1}).transform();
        petActions.petActions.push_back(&action);
    }
    house.petHouseActionsContainer = &petActions;

    house.furnitureZoomPoint = &Child(root, "FurnitureZoomPoint", centre).transform();
    GameObject& ghost = Child(root, "GhostRoute");
    // One point in the middle of each room, in layout order; reordering the rooms changes the
    // route.
    for (std::size_t i = 0; i < layout.rooms.size(); ++i)
        house.ghostMovePoints.push_back(
            &Child(ghost, "Point_" + std::to_string(i), Centre(layout.rooms[i])).transform());
    // Runs last, so an extension finds the areas, points and containers above already set on the
    // house. An empty one is skipped.
    if (const HouseTemplateExtension& extension = Extension()) extension(house, layout);
}

// --- the ground buttons ------------------------------------------------------------------------------------

// A flat box on the ground that world taps hit.
void AddGroundCollider(GameObject& root) {
    BoxCollider& collider = root.AddComponent<BoxCollider>();
    // Raised by half its height, so the box stands on the ground and reaches from 0 to 0.5.
    collider.SetCenter({0, 0.25f, 0});
    collider.SetSize({1.6f, 0.5f, 1.6f});
}

// The buy button: the collider on the root; the first child is the visual part that popups and events
// hide, with the price on a label canvas below the HUD (it takes no taps itself).
void BuildBuyAreaGroundButton(GameObject& root) {
    // The collider and the view below share the root, where the tap handler's search from the hit
    // collider upwards finds the view. Hiding the visual child leaves both in place.
    AddGroundCollider(root);
    // Must stay the first child, since the hiding goes by that position.
    GameObject& visual = Child(root, "Visual");
    Canvas& canvas = UiFactory::CreateCanvas("Price", -10);
    canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);  // the label stands over the button on screen
    canvas.transform().SetParent(&visual.transform(), false);
    RectTransform& icon = UiFactory::CreateNode("Icon", &canvas.transform());
    icon.SetSizeDelta({220, 90});
    Image& image = icon.gameObject().AddComponent<Image>();
    image.SetRaycastTarget(false);
    RectTransform& cost = UiFactory::CreateNode("Cost", &icon);
    cost.SetSizeDelta({200, 80});
    Text& label = cost.gameObject().AddComponent<Text>();
    label.SetFontSize(48);
    GameObject& focus = Child(visual, "Focus");
    // The focus animation starts switched off.
    focus.SetActive(false);

    BuyAreaGroundButtonView& view = root.AddComponent<BuyAreaGroundButtonView>();
    view.buyImage = &image;
    view.costLabel = &label;
    view.focusAnimationGj = &focus;
    view.enoughMoneySprite = "house/buy_area_enough";
    view.notEnoughMoneySprite = "house/buy_area_not_enough";
}

void BuildLockedAreaGroundButton(GameObject& root) {
    AddGroundCollider(root);
    GameObject& visual = Child(root, "Visual");
    Child(visual, "Lock");
    LockedAreaGroundButtonView& view = root.AddComponent<LockedAreaGroundButtonView>();
    // Hangs on the root, one unit above the ground, so it does not depend on the visual child
    // being shown.
    view.toolTipPoint = &Child(root, "ToolTipPoint", {0, 1, 0}).transform();
    view.buyLocalizedString = platform::LocalizedString("HouseTable", "locked_area_tooltip");
}

// --- the room objects and their skins ----------------------------------------------------------------------

std::shared_ptr<IRoomObjectUsesBuilder>& UsesBuilder() {
    // Read each time a piece is built, so a builder set after registration still serves the pieces
    // built from then on, but not those already standing.
    static std::shared_ptr<IRoomObjectUsesBuilder> builder;
    return builder;
}

// A room-object template: the piece with one spot people use.
std::shared_ptr<Template> RoomObjectTemplate(const std::string& modelGuid, RoomObjectType type) {
    // The captures are copies because the builder runs long after this call has returned.
    return std::make_shared<Template>(modelGuid, [type, modelGuid](GameObject& root, const nlohmann::json*) {
        RoomObject& piece = root.AddComponent<RoomObject>();
        piece.roomObjectType = type;
        root.AddComponent<core::AdditionalLightController>().initializeOnEnable = false;
        // The model's look: its skin puts material group 0 on this renderer.
        MeshRenderer& renderer = Child(root, "Model").AddComponent<MeshRenderer>();
        // Each instance gets a material of its own, so tinting one piece does not change another
        // with the same model.
        renderer.SetSharedMaterial(std::make_shared<Material>("Standard", modelGuid));
        CustomizeModelController& model = root.AddComponent<CustomizeModelController>();
        model.modelGuid = modelGuid;
        model.meshRenderers = {&renderer};
        GameObject& use = Child(root, "Use", {0, 0, 0.6f});
        InteractiveObject& spot = use.AddComponent<InteractiveObject>();
        piece.InteractiveObjects.push_back(&spot);
        // The highlight fades a copy of the model in and out; a tap on the piece bounces the model.
        MeshFilter& modelMesh = renderer.gameObject().AddComponent<MeshFilter>();
        modelMesh.SetSharedMesh("mesh/" + modelGuid);
        InteractiveHelper& marker = use.AddComponent<InteractiveHelper>();
        marker.ViewMesh = &modelMesh;
        spot.SetHelper(&marker);
        // What a tap on the piece hits: its body, which stands 0.6 behind the spot.
        BoxCollider& body = use.AddComponent<BoxCollider>();
        // The spot is at z 0.6, and the offset of -0.6 brings the body back over the piece's
        // origin. Half the height as centre makes it stand on the floor, from 0 to 0.8. Change
        // both 0.6 values together.
        body.SetCenter({0, kFurnitureHeight / 2, -0.6f});
        // The width also serves as the depth, so the body is square seen from above.
        body.SetSize({kFurnitureWidth, kFurnitureHeight, kFurnitureWidth});
        // Called last, so the builder receives a piece that already has its spot, helper and body.
        // Without a builder the piece keeps just that one spot.
        if (const auto& uses = UsesBuilder()) uses->BuildUses(piece, type);
    });
}

std::shared_ptr<FurnitureSkinData> Skin(std::string guid, UnlockFurnitureType type, int price,
                                        bool isBase = false) {
    auto skin = std::make_shared<FurnitureSkinData>();
    skin->SkinGuid = std::move(guid);
    skin->IsBase = isBase;
    skin->UnlockType = type;
    // The price goes to the field of its own unlock type, and the other price fields keep their
    // defaults. For a reward video it is a number of videos: 2 means two views. Other unlock types
    // ignore it.
    if (type == UnlockFurnitureType::Money) skin->Money = price;
    if (type == UnlockFurnitureType::HardCurrency) skin->HardCurrencyPrice = price;
    if (type == UnlockFurnitureType::RewardVideo) skin->RewardVideosRequired = price;
    // Reads the stored GUID because the parameter was moved from above.
    skin->PreviewSprite = "furniture/" + skin->SkinGuid;
    // RegisterHouseTemplates registers the materials under this same key, taken back from the
    // reference, so the prefix is written here only.
    skin->MaterialsRef = core::AssetReference("SkinMaterials_" + skin->SkinGuid);
    return skin;
}

// The skins of one model: a default one, three to obtain and one that comes with the furniture offer.
std::vector<std::shared_ptr<FurnitureSkinData>> ModelSkins(const std::string& modelGuid) {
    // The word after the last hyphen is the look that SkinMaterials cuts out again, so a new
    // suffix must not contain a hyphen. Each call makes new skin objects with the same GUIDs.
    return {Skin(modelGuid + "-natural", UnlockFurnitureType::Default, 0, true),
            Skin(modelGuid + "-walnut", UnlockFurnitureType::Money, 300),
            Skin(modelGuid + "-pastel", UnlockFurnitureType::RewardVideo, 2),
            Skin(modelGuid + "-gold", UnlockFurnitureType::HardCurrency, 15),
            Skin(modelGuid + "-retro", UnlockFurnitureType::Purchase, 0)};
}

std::vector<std::shared_ptr<FurnitureSkinData>> WallSkins(const std::string& roomGuid) {
    // The base skin must stay first, as BuildHouse puts the first entry on the floor when the
    // house is built.
    return {Skin(roomGuid + "-plain", UnlockFurnitureType::None, 0, true),
            Skin(roomGuid + "-stripes", UnlockFurnitureType::Money, 150),
            Skin(roomGuid + "-brick", UnlockFurnitureType::Money, 400)};
}

std::shared_ptr<HouseFurnitureContainerSO> Catalogue(const HouseLayout& layout) {
    auto catalogue = std::make_shared<HouseFurnitureContainerSO>();
    catalogue->HouseIndex = layout.houseIndex;
    // Shared by all rooms of the house, so a piece of furniture placed several times is listed
    // once.
    std::set<std::string> listed;
    for (const HouseLayoutRoom& room : layout.rooms) {
        auto walls = std::make_shared<RoomWallsContainerSO>();
        walls->roomGuid = room.roomGuid;
        walls->areaTypeKey = std::string(EnumName(room.areaType));
        walls->wallSkins = WallSkins(room.roomGuid);
        catalogue->RoomWalls.push_back(std::move(walls));
        for (const auto& stage : room.stages)
            for (const HouseLayoutFurniture& piece : stage) {
                // The first placement decides the type and the models; alternatives given only on
                // a later piece with the same object GUID are not taken over.
                if (!listed.insert(piece.objectGuid).second) continue;
                auto object = std::make_shared<RoomObjectContainerSO>();
                object->RoomObjectType = piece.type;
                object->ObjectGuid = piece.objectGuid;
                object->Models = std::make_shared<ModelsContainerSO>();
                object->Skins = std::make_shared<SkinsContainerSO>();
                // The placed model comes first and its alternatives follow in layout order. Models
                // and Skins are filled in the same loop, so their entries match by index.
                std::vector<std::string> models{piece.modelGuid};
                models.insert(models.end(), piece.alternativeModels.begin(), piece.alternativeModels.end());
                for (const std::string& model : models) {
                    object->Models->entries.push_back(
                        {model, RoomObjectTemplate(model, piece.type), core::AssetReference(model)});
                    ModelSkinsEntry skins{model, {}};
                    for (auto& skin : ModelSkins(model)) skins.skins.push_back({skin->SkinGuid, skin});
                    object->Skins->entries.push_back(std::move(skins));
                }
                catalogue->RoomObjects.push_back(std::move(object));
            }
    }
    return catalogue;
}

// A material per renderer slot, tinted so the skins tell apart in the material state.
std::shared_ptr<SkinMaterialsSO> SkinMaterials(const std::string& skinGuid) {
    auto asset = std::make_shared<SkinMaterialsSO>();
    auto material = std::make_shared<Material>("Standard", skinGuid);
    // The front ends draw the skin by its look, the last word of its GUID ("skins/walnut").
    material->SetMainTexture("skins/" + skinGuid.substr(skinGuid.rfind('-') + 1));
    // The three lowest bytes become red, green and blue: a hash of 66051 gives 3, 2 and 1, each
    // divided by 255. std::hash may differ between standard libraries, so don't save these colours
    // or compare them across platforms.
    std::size_t hash = std::hash<std::string>{}(skinGuid);
    material->SetColor(Color{static_cast<float>(hash % 256) / 255.0f,
                             static_cast<float>((hash / 256) % 256) / 255.0f,
                             static_cast<float>((hash / 65536) % 256) / 255.0f, 1.0f});
    // One group with one material. BuildHouse takes the front group without a check, so the list
    // must not be empty.
    asset->MaterialGroups.push_back({{material}});
    return asset;
}

}  // namespace

// --- the registered houses ---------------------------------------------------------------------------------

const std::vector<HouseLayout>& HouseLayouts() {
    // Loaded once, on the first call, and then shared by every caller; later changes to the
    // settings files are not seen in this process.
    static const std::vector<HouseLayout> layouts = [] {
        // One entry per house index, even for a house whose layout holds no rooms, so the list can
        // be indexed directly.
        std::vector<HouseLayout> all(static_cast<std::size_t>(core::HouseIndexContainer::HousesCount));
        for (std::size_t i = 0; i < all.size(); ++i) {
            SettingsLoader::LoadInto(Format(HouseLayout::kAssetFormat, static_cast<int>(i)), all[i]);
            // Set after loading, so the position in the list overrides any index the file may
            // carry. The house template relies on the two being equal.
            all[i].houseIndex = static_cast<int>(i);
        }
        return all;
    }();
    return layouts;
}

std::string HouseTemplateKey(int houseIndex) {
    return "House_" + std::to_string(houseIndex);
}

std::string AreaTemplateKey(core::AreaType areaType) {
    return "Area_" + std::string(EnumName(areaType));
}

std::shared_ptr<AreasContainer> HouseAreasContainer(int houseIndex) {
    // Built once for all houses. Callers for the same index share one container, so a change made
    // through it is seen by the others.
    static const std::vector<std::shared_ptr<AreasContainer>> containers = [] {
        std::vector<std::shared_ptr<AreasContainer>> all;
        for (const HouseLayout& layout : HouseLayouts()) {
            auto container = std::make_shared<AreasContainer>();
            // The second value is true from three stages up: a room with two stages gets false,
            // one with three gets true. The key is the one the area template is registered under.
            for (const HouseLayoutRoom& room : layout.rooms)
                container->areaGroups.push_back({room.areaType, room.stages.size() > 2,
                                                 room.playGraphOnComplete, AreaTemplateKey(room.areaType)});
            all.push_back(std::move(container));
        }
        return all;
    }();
    // An index out of range gives null instead of the nearest house.
    if (houseIndex < 0 || houseIndex >= static_cast<int>(containers.size())) return nullptr;
    return containers[static_cast<std::size_t>(houseIndex)];
}

// Replaces the earlier builder; a null one turns the extra uses off.
void SetRoomObjectUsesBuilder(std::shared_ptr<IRoomObjectUsesBuilder> builder) {
    UsesBuilder() = std::move(builder);
}

void SetHouseTemplateExtension(HouseTemplateExtension extension) {
    // Must be set before a house is built to affect it, but may come after registration.
    Extension() = std::move(extension);
}

void RegisterHouseTemplates(TemplateRegistry& templates, AssetService& assets) {
    // Collects each model of all houses once. The first piece that names a model fixes its
    // room-object type, because emplace leaves an existing entry as it is.
    std::map<std::string, RoomObjectType> models;
    for (const HouseLayout& layout : HouseLayouts()) {
        int index = layout.houseIndex;
        // Captures just the index and looks the layout up when a house is built.
        templates.Register(HouseTemplateKey(index), [index](GameObject& root, const nlohmann::json*) {
            BuildHouse(root, HouseLayouts()[static_cast<std::size_t>(index)]);
        });
        for (const HouseLayoutRoom& room : layout.rooms) {
            core::AreaType type = room.areaType;
            templates.Register(AreaTemplateKey(type), [type](GameObject& root, const nlohmann::json*) {
                // An area type without a room leaves the root empty.
                if (const HouseLayoutRoom* found = FindRoom(type)) BuildArea(root, *found);
            });
            for (const auto& stage : room.stages)
                for (const HouseLayoutFurniture& piece : stage) {
                    models.emplace(piece.modelGuid, piece.type);
                    for (const std::string& model : piece.alternativeModels)
                        models.emplace(model, piece.type);
                }
        }
    }
    templates.Register(kBuyAreaGroundButtonTemplate,
                       [](GameObject& root, const nlohmann::json*) { BuildBuyAreaGroundButton(root); });
    templates.Register(kLockedAreaGroundButtonTemplate,
                       [](GameObject& root, const nlohmann::json*) { BuildLockedAreaGroundButton(root); });
    for (const auto& [model, type] : models) {
        // Made once per model, and the provider hands out this same template on each request. It
        // is captured by value, so it outlives the loop.
        auto prefab = RoomObjectTemplate(model, type);
        assets.Register<Template>(model, [prefab] { return prefab; });
    }
    // Needed here only to list the skins; the registry is dropped when this function returns.
    auto registry = CreateCustomizeRegistry();
    for (const auto& house : registry->houses) {
        auto registerSkin = [&assets](const std::shared_ptr<FurnitureSkinData>& skin) {
            // Skins without a valid material key are left out, as there is nothing to register
            // them under.
            if (!skin || !skin->HasAddressableMaterials()) return;
            // Copied so that the provider depends on neither the skin nor the registry. Each time
            // it runs it builds the materials anew from the GUID.
            std::string guid = skin->SkinGuid;
            assets.Register<SkinMaterialsSO>(skin->MaterialsRef->RuntimeKey(),
                                             [guid] { return SkinMaterials(guid); });
        };
        for (const auto& object : house->RoomObjects)
            for (const auto& group : object->Skins->entries)
                for (const auto& entry : group.skins) registerSkin(entry.skinData);
        for (const auto& walls : house->RoomWalls)
            for (const auto& skin : walls->wallSkins) registerSkin(skin);
    }
}

// Each call builds a new registry with its own skin objects, so changes to one do not show in
// another. Catalogues follow the layouts, so their position equals the house index.
std::shared_ptr<CustomizeHousesRegistrySO> CreateCustomizeRegistry() {
    auto registry = std::make_shared<CustomizeHousesRegistrySO>();
    for (const HouseLayout& layout : HouseLayouts()) registry->houses.push_back(Catalogue(layout));
    return registry;
}

}  // namespace hw::house
