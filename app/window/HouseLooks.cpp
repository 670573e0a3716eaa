#include "app/window/HouseLooks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "house/House.h"
#include "house/HouseFloor.h"
#include "house/HouseTemplates.h"
#include "house/areas/AreaObject.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/buying/LockedAreaGroundButtonView.h"
#include "house/rooms/InteractiveHelper.h"
#include "house/rooms/InteractiveHelperController.h"
#include "house/rooms/RoomObject.h"
#include "life/interaction/GhostObject.h"
#include "life/interaction/InteractiveFocusController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "life/street/CarModel.h"
#include "life/street/StreetLighting.h"
#include "life/street/StreetWalker.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/pets/Pet.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"
#include "platform/render/WorldProjector.h"
#include "ui/views/MovePointFeedbackView.h"

namespace hw::app {

using platform::BoxCollider;
using platform::Color;
using platform::DrawList;
using platform::GameObject;
using platform::Vector3;
using platform::WorldProjector;

namespace {

// Layers, drawn in this order.
enum Kind {
    kFloor,
    kMarker,
    kBox,
    kFurniture,
    kHighlight,
    kLamp,
    kCar,
    kWalker,
    kPet,
    kPerson,
    kGhost,
    kFocusArrow,
    kBuyButton,
    kLockedButton
};

// Placeholder sizes of what has no box of its own.
constexpr Vector3 kBoxSize{0.7f, 0.6f, 0.7f};
constexpr Vector3 kFurnitureSize{0.9f, 0.8f, 0.9f};
constexpr Vector3 kMarkerSize{0.6f, 0.04f, 0.6f};
constexpr float kFloorSeam = 0.12f;
// The houses stand on the ground; a piece higher than this over it hangs on a wall.
constexpr float kGroundY = 0;
constexpr float kOnTheFloor = 0.05f;
constexpr float kWallPieceHeight = 0.5f;
constexpr float kWallPieceDepth = 0.15f;
constexpr float kNameHeight = 2.2f;  // above a person's feet
constexpr float kNameFontSize = 34;
// The focus arrow's head and stem, and the box around both, in the arrow's space.
constexpr platform::Bounds kArrowHead{{0, 0.75f, 0}, {0.3f, 0.2f, 0.3f}};
constexpr platform::Bounds kArrowStem{{0, 0.28f, 0}, {0.09f, 0.28f, 0.09f}};
constexpr platform::Bounds kArrowBox{{0, 0.475f, 0}, {0.3f, 0.475f, 0.3f}};

// The screen box around a box of the world (centre and half sizes in a transform's space); none while a
// corner is behind the camera.
std::optional<platform::Rect> ScreenBox(const WorldProjector& projector, const platform::Transform& space,
                                        const platform::Bounds& box) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 8; ++i) {
        const Vector3 e = box.extents;
        const Vector3 local =
            box.center + Vector3{i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z};
        const std::optional<platform::Vector2> at = projector.Project(space.TransformPoint(local));
        if (!at) return std::nullopt;
        x0 = std::min(x0, at->x);
        x1 = std::max(x1, at->x);
        y0 = std::min(y0, at->y);
        y1 = std::max(y1, at->y);
    }
    return platform::Rect{x0, y0, x1 - x0, y1 - y0};
}

// The room each floor part belongs to, by the part's name (the room's guid).
core::AreaType AreaOfFloor(std::string_view roomGuid) {
    static const std::map<std::string, core::AreaType, std::less<>> areas = [] {
        std::map<std::string, core::AreaType, std::less<>> m;
        for (const house::HouseLayout& layout : house::HouseLayouts())
            for (const house::HouseLayoutRoom& room : layout.rooms) m[room.roomGuid] = room.areaType;
        return m;
    }();
    auto it = areas.find(roomGuid);
    return it == areas.end() ? core::AreaType::None : it->second;
}

// The placeholder key of the skin a renderer wears (its material's main texture), or the fallback.
std::string_view SkinLook(const GameObject& obj, std::string_view fallback, bool inChildren) {
    const platform::Renderer* renderer = inChildren ? obj.GetComponentInChildren<platform::MeshRenderer>()
                                                    : obj.GetComponent<platform::MeshRenderer>();
    const platform::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material || material->mainTexture().empty()) return fallback;
    return material->mainTexture();
}

bool Bought(const BoxCollider& floorPart) {
    const platform::Transform* floor = floorPart.transform().parent();
    const platform::Transform* root = floor ? floor->parent() : nullptr;
    const house::House* house = root ? root->gameObject().GetComponent<house::House>() : nullptr;
    if (!house || !house->areasController) return false;
    return house->areasController->GetAreaUnlockIndex(AreaOfFloor(floorPart.gameObject().name())) > 0;
}

// The button's picture (its first child) is hidden while popups and events play.
bool VisualShown(const GameObject& button) {
    const platform::Transform& t = button.transform();
    return t.childCount() == 0 || t.GetChild(0)->gameObject().activeInHierarchy();
}

std::string_view FirstName(const people::Person& person) {
    auto* household = people::HousePeopleContainer::Instance();
    auto* everyone = people::AllPeopleDataContainer::Instance();
    if (!everyone) return {};
    // Away from the house (on the farm) a person is known by the id it was made for.
    int id = household ? household->GetPersonId(person) : person.Id();
    if (id <= 0 || !everyone->HasPersonId(id)) return {};  // on its way in or out of the house
    auto data = everyone->GetPersonDataContainer(id);
    if (!data || !data->AllPersonData() || !data->AllPersonData()->personMainData) return {};
    return data->AllPersonData()->personMainData->name;
}

}  // namespace

void HouseLooks::Collect(const WorldProjector& projector) {
    items_.clear();
    struct Context {
        std::vector<Item>* items;
        const WorldProjector* projector;
    } context{&items_, &projector};
    GameObject::VisitAllObjects(false, &context, [](void* raw, platform::Component* c) {
        auto& ctx = *static_cast<Context*>(raw);
        if (!c->isActiveAndEnabled() || c->IsDestroyed()) return false;
        auto add = [&](const GameObject& obj, const void* thing, int kind, Vector3 at) {
            ctx.items->push_back({&obj, thing, kind, ctx.projector->Depth(at)});
        };
        const GameObject& obj = c->gameObject();
        Vector3 at = obj.transform().position();
        if (auto* floor = platform::ComponentType::Cast<house::HouseFloor>(c)) {
            for (const BoxCollider* part : floor->roomFloors)
                if (part && part->isActiveAndEnabled() && !part->IsDestroyed())
                    add(part->gameObject(), part, kFloor, part->bounds().center);
        } else if (auto* object = platform::ComponentType::Cast<house::AreaObject>(c)) {
            if (obj.name().rfind("Boxes_", 0) == 0) add(obj, object, kBox, at);
        } else if (auto* piece = platform::ComponentType::Cast<house::RoomObject>(c)) {
            add(obj, piece, kFurniture, at);
        } else if (auto* highlight = platform::ComponentType::Cast<house::InteractiveHelperController>(c)) {
            // The overlay fades over the piece its marker stands on, while the scene shows it.
            const platform::MeshRenderer* overlay = highlight->overlayRenderer;
            const house::InteractiveHelper* marker = highlight->CurrentHelper();
            const house::RoomObject* piece =
                marker ? marker->GetComponentInParent<house::RoomObject>(true) : nullptr;
            if (overlay && overlay->isActiveAndEnabled() && piece)
                add(piece->gameObject(), overlay, kHighlight, piece->transform().position());
        } else if (auto* person = platform::ComponentType::Cast<people::Person>(c)) {
            add(obj, person, kPerson, at);
        } else if (auto* pet = platform::ComponentType::Cast<people::Pet>(c)) {
            add(obj, pet, kPet, at);
        } else if (auto* lighting = platform::ComponentType::Cast<life::StreetLighting>(c)) {
            for (platform::MeshRenderer* light : lighting->lights)
                if (light && light->gameObject().activeInHierarchy())
                    add(light->gameObject(), light, kLamp, light->transform().position());
        } else if (auto* car = platform::ComponentType::Cast<life::CarModel>(c)) {
            add(obj, car, kCar, at);
        } else if (auto* walker = platform::ComponentType::Cast<life::StreetWalker>(c)) {
            add(obj, walker, kWalker, at);
        } else if (auto* focus = platform::ComponentType::Cast<life::InteractiveFocusController>(c)) {
            if (focus->IsArrowShown())
                add(*focus->focusArrowRoot, focus, kFocusArrow,
                    focus->focusArrowRoot->transform().position());
        } else if (auto* ghost = platform::ComponentType::Cast<life::GhostObject>(c)) {
            add(obj, ghost, kGhost, at);
        } else if (auto* buy = platform::ComponentType::Cast<house::BuyAreaGroundButtonView>(c)) {
            if (VisualShown(obj)) add(obj, buy, kBuyButton, at);
        } else if (auto* locked = platform::ComponentType::Cast<house::LockedAreaGroundButtonView>(c)) {
            if (VisualShown(obj)) add(obj, locked, kLockedButton, at);
        } else if (auto* marker = platform::ComponentType::Cast<ui::MovePointFeedbackView>(c)) {
            if (marker->movementTarget && marker->movementTarget->gameObject().activeInHierarchy())
                add(marker->movementTarget->gameObject(), marker, kMarker,
                    marker->movementTarget->transform().position());
        }
        return false;
    });
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.depth > b.depth;
    });
}

void HouseLooks::Add(DrawList& out, const WorldProjector& projector) {
    if (!projector.active()) return;
    Collect(projector);
    // The focus arrow is drawn over the people, but their name tags keep clear of it.
    nameTags_.clear();
    for (const Item& item : items_)
        if (item.kind == kFocusArrow)
            if (std::optional<platform::Rect> arrow =
                    ScreenBox(projector, item.object->transform(), kArrowBox))
                nameTags_.push_back(*arrow);
    for (const Item& item : items_) Draw(item, out, projector);
}

void HouseLooks::Draw(const Item& item, DrawList& out, const WorldProjector& projector) {
    const GameObject& obj = *item.object;
    const platform::Transform& t = obj.transform();
    auto color = [&](std::string_view key) { return looks_->SpriteColor(key); };
    // A box standing on the object's position.
    auto standing = [&](Vector3 size, Color c) {
        projector.AddBox(out, t, {0, size.y / 2, 0}, size, c, &obj);
    };
    switch (item.kind) {
        case kFloor: {
            // A little short of the room's edges, so the seams between rooms show.
            auto* part = static_cast<const BoxCollider*>(item.thing);
            Vector3 size = part->size() - Vector3{kFloorSeam, 0, kFloorSeam};
            projector.AddBox(out, t, part->center(), size,
                             color(Bought(*part) ? SkinLook(part->gameObject(), "world/floor_bought", false)
                                                 : "world/floor_closed"),
                             &obj);
            break;
        }
        case kMarker:
            standing(kMarkerSize, color("world/walk_marker"));
            break;
        case kBox:
            standing(kBoxSize, color("world/box"));
            break;
        case kFurniture: {
            const Color look = color(SkinLook(obj, "world/furniture", true));
            const float above = t.position().y - kGroundY;
            if (above <= kOnTheFloor) {
                standing(kFurnitureSize, look);
                break;
            }
            // A piece that hangs on a wall (a painting) is a board reaching down to the floor, so it does
            // not float over the house.
            const float top = above + kWallPieceHeight;
            projector.AddBox(out, t, {0, kWallPieceHeight - top / 2, 0},
                             {kFurnitureSize.x, top, kWallPieceDepth}, look, &obj);
            break;
        }
        case kHighlight: {
            // A light shell a little larger than the piece, as strong as the overlay's opacity.
            const platform::Material* material =
                static_cast<const platform::MeshRenderer*>(item.thing)->sharedMaterial();
            const float opacity =
                material ? material->GetFloat(house::InteractiveHelperController::kOpacity) : 0;
            if (opacity > 0) {
                // The overlay's curve peaks at half opacity: the glow is drawn twice as strong to read.
                const Color glow = color("world/highlight");
                standing(kFurnitureSize * 1.08f, glow.WithAlpha(std::min(1.0f, glow.a * opacity * 2)));
            }
            break;
        }
        case kPet:
            // The body a tap hits.
            if (auto* box = obj.GetComponent<BoxCollider>())
                projector.AddBox(out, *box, color("world/pet"), &obj);
            break;
        case kLamp: {
            // A post, and its light in the lamp's colour of the moment over the dark one.
            standing({0.12f, 2.2f, 0.12f}, color("world/lamp_post"));
            const platform::Material* material =
                static_cast<const platform::MeshRenderer*>(item.thing)->sharedMaterial();
            const Color lit = material ? material->color() : Color::Clear();
            const Color head = Color::Lerp(color("world/lamp_post"), lit.WithAlpha(1), lit.a);
            projector.AddBox(out, t, {0, 2.35f, 0}, {0.4f, 0.3f, 0.4f}, head, &obj);
            break;
        }
        case kCar:
            standing(static_cast<const life::CarModel*>(item.thing)->size,
                     color(SkinLook(obj, "world/car_family", true)));
            break;
        case kWalker:
            standing(static_cast<const life::StreetWalker*>(item.thing)->size, color("world/walker"));
            break;
        case kFocusArrow: {
            // A slim marker over the piece, with its point (a thin stem) reaching down to it.
            const std::size_t first = out.ops().size();
            projector.AddBox(out, t, kArrowHead.center, kArrowHead.size(), color("world/focus_arrow"), &obj);
            projector.AddBox(out, t, kArrowStem.center, kArrowStem.size(), color("world/focus_arrow"), &obj);
            out.MarkFrom(first);
            break;
        }
        case kGhost:
            if (auto* box = obj.GetComponent<BoxCollider>())
                projector.AddBox(out, *box, color("world/ghost"), &obj);
            break;
        case kPerson: {
            auto* person = static_cast<const people::Person*>(item.thing);
            auto* selection = life::SelectInteractivePersonController::Instance();
            bool selected = selection && selection->ActivePerson() == person;
            Color body = color(selected ? "world/person_selected" : "world/person");
            if (auto* box = obj.GetComponent<BoxCollider>())
                projector.AddBox(out, *box, body, &obj);
            else
                standing({0.6f, 1.8f, 0.6f}, body);
            std::string_view name = FirstName(*person);
            if (auto at = projector.Project(t.position() + Vector3{0, kNameHeight, 0}); at && !name.empty()) {
                float width = kNameFontSize * 0.62f * static_cast<float>(name.size()) + 24;
                float height = kNameFontSize * 1.3f;
                platform::Rect tag{at->x - width / 2, at->y - height / 2, width, height};
                // Two people side by side: the later tag steps up over the ones it would cover.
                for (bool moved = true; moved;) {
                    moved = false;
                    for (const platform::Rect& placed : nameTags_)
                        if (tag.Overlaps(placed)) {
                            tag.y = placed.yMax() + 2;
                            moved = true;
                        }
                }
                nameTags_.push_back(tag);
                out.AddRect(tag, color("world/name_back"), platform::DrawSource::WorldObject, &obj);
                out.AddText(tag, name, kNameFontSize, color("world/name_text"), platform::DrawSource::WorldObject,
                            &obj);
            }
            break;
        }
        case kBuyButton:
        case kLockedButton: {
            Color c = color(item.kind == kBuyButton ? "world/buy_button" : "world/locked_button");
            if (auto* box = obj.GetComponent<BoxCollider>()) projector.AddBox(out, *box, c, &obj);
            break;
        }
    }
}

}  // namespace hw::app
