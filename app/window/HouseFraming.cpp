#include "app/window/HouseFraming.h"

#include <algorithm>
#include <cmath>

#include "house/HouseFloor.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"

namespace hw::app {

using platform::Bounds;
using platform::DrawList;
using platform::DrawOp;
using platform::Rect;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr const char* kHud = "GameScreen";
// The HUD's rows are what it draws in the top and the bottom quarter of the screen; what stands in the
// middle (the side columns) leaves the rows' free space as it is.
constexpr float kRowBand = 0.25f;
// How much of the free space the house takes, so it does not touch the rows.
constexpr float kFill = 0.92f;
// A person's head and name label stand this high over the floor.
constexpr float kStandingHeight = 2.4f;
constexpr int kSteps = 40;

bool OnHud(const DrawOp& op) {
    if (op.sourceKind != platform::DrawSource::UiNode || !op.source) return false;
    const platform::Canvas* canvas = platform::Canvas::RootCanvasOf(*op.source);
    return canvas && canvas->gameObject().name() == kHud;
}

platform::GameObject* Hud() {
    platform::GameObject* hud = platform::GameObject::Find(kHud);
    return hud && hud->activeInHierarchy() ? hud : nullptr;
}

// The screen box of the bounds' corners through the camera as it stands; false when a corner is behind it.
bool ScreenBox(const platform::Camera& camera, const Bounds& b, Rect& out) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const Vector3 lo = b.min(), hi = b.max();
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        const Vector3 s = camera.WorldToScreenPoint(corner);
        if (s.z <= 0.01f) return false;
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// The house's camera box is the phone's, whose screen fits the house by its own layout: a window framing
// that stands farther out widens the box to take its place in, or the player's camera would pull itself
// back into the box and slide the house off the free space.
void HoldTheCamera(ui::PivotFreeCameraController& player, Vector3 at, float padding) {
    const ui::PivotCameraState& state = player.State();
    if (!state.HasBounds) return;
    Bounds box = state.Bounds;
    const Vector3 margin{padding + 0.01f, 0, padding + 0.01f};
    box.Encapsulate(Vector3{at.x, box.center.y, at.z} - margin);
    box.Encapsulate(Vector3{at.x, box.center.y, at.z} + margin);
    if (box.extents == state.Bounds.extents && box.center == state.Bounds.center) return;
    platform::GameObject& holder = platform::GameObject::Create("WindowCameraBounds");
    auto& collider = holder.AddComponent<platform::BoxCollider>();
    collider.SetCenter(box.center);
    collider.SetSize(box.size());
    player.SetBoundsCollider(&collider);  // the box is taken as it is now
    platform::GameObject::DestroyImmediate(&holder);
}

}  // namespace

bool HouseFraming::FreeSpace(const DrawList& list, Rect& out) {
    const Vector2 screen = list.screenSize();
    float bottom = -1, top = screen.y + 1;
    for (const DrawOp& op : list.ops()) {
        if (op.kind == platform::DrawKind::Clip || op.kind == platform::DrawKind::Line) continue;
        if (op.rect.width <= 0 || op.rect.height <= 0 || op.color.a <= 0 || !OnHud(op)) continue;
        const float middle = op.rect.y + op.rect.height / 2;
        if (middle > screen.y * (1 - kRowBand)) top = std::min(top, op.rect.y);
        if (middle < screen.y * kRowBand) bottom = std::max(bottom, op.rect.y + op.rect.height);
    }
    if (bottom < 0 || top > screen.y || top <= bottom) return false;
    out = {0, bottom, screen.x, top - bottom};
    return true;
}

bool HouseFraming::HouseBounds(Bounds& out) {
    // A box with negative extents until the first floor is taken in.
    out = {{}, {-1, -1, -1}};
    platform::GameObject::VisitAllObjects(false, &out, [](void* raw, platform::Component* c) {
        auto* floor = platform::ComponentType::Cast<house::HouseFloor>(c);
        if (!floor || !c->isActiveAndEnabled() || c->IsDestroyed()) return false;
        auto& bounds = *static_cast<Bounds*>(raw);
        for (const platform::BoxCollider* part : floor->roomFloors) {
            if (!part || !part->isActiveAndEnabled() || part->IsDestroyed()) continue;
            const Bounds b = part->bounds();
            if (bounds.extents.x < 0) bounds = b;
            bounds.Encapsulate(b.min());
            bounds.Encapsulate(b.max() + Vector3{0, kStandingHeight, 0});
        }
        return false;
    });
    return out.extents.x >= 0;
}

bool HouseFraming::Due() const {
    const ui::CameraController* controller = ui::CameraController::Instance();
    const platform::Camera* camera = controller ? controller->SceneCamera() : nullptr;
    if (!camera || framed_ == camera) return false;
    const ui::FreeCameraHandler* free = controller->FreeCameraHandler();
    if (!free || !free->Controller() || !Hud()) return false;
    Bounds house;
    return HouseBounds(house);
}

void HouseFraming::Frame(const DrawList& list) {
    ui::CameraController* controller = ui::CameraController::Instance();
    platform::Camera* camera = controller ? controller->SceneCamera() : nullptr;
    ui::FreeCameraHandler* free = controller ? controller->FreeCameraHandler() : nullptr;
    ui::PivotFreeCameraController* player = free ? free->Controller() : nullptr;
    Bounds house;
    Rect space;
    if (!camera || !player || !HouseBounds(house) || !FreeSpace(list, space)) return;
    framed_ = camera;

    const ui::PivotCameraState& state = player->State();
    const ui::FreeCameraSettings& settings = state.Settings();
    const Vector2 aim{space.x + space.width / 2, space.y + space.height / 2};
    platform::Transform& t = camera->transform();
    const platform::Plane& ground = state.GroundPlane();
    auto groundUnder = [&](Vector2 screen, Vector3& at) {
        const platform::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
        float along = 0;
        if (!ground.Raycast(ray, along)) return false;
        at = ray.GetPoint(along);
        return true;
    };

    // Start over the house's middle at the camera's distance, then move the pivot so the house's box sits
    // in the middle of the free space and change the distance until the box just fits it.
    float distance = std::max(state.Distance, settings.MinDistance);
    Vector3 pivot{house.center.x, settings.GroundY, house.center.z};
    for (int step = 0; step < kSteps; ++step) {
        const ui::PivotCameraState::Turn& turn = state.TurnAt(state.GetTiltAngleForDistance(distance));
        t.SetPositionAndRotation(pivot - turn.forward * distance, turn.rotation);
        Rect box;
        if (!ScreenBox(*camera, house, box)) {
            distance *= 1.25f;
            continue;
        }
        const float scale = std::max(box.width / (space.width * kFill), box.height / (space.height * kFill));
        const float next = std::clamp(distance * scale, settings.MinDistance, settings.MaxDistance * 2);
        Vector3 from, to, moved = pivot;
        if (groundUnder({box.x + box.width / 2, box.y + box.height / 2}, from) && groundUnder(aim, to))
            moved += Vector3{from.x - to.x, 0, from.z - to.z};
        const bool settled = std::fabs(next - distance) < 0.001f &&
                             std::fabs(moved.x - pivot.x) + std::fabs(moved.z - pivot.z) < 0.001f;
        distance = next;
        pivot = moved;
        if (settled) break;
    }
    const ui::PivotCameraState::Turn& turn = state.TurnAt(state.GetTiltAngleForDistance(distance));
    t.SetPositionAndRotation(pivot - turn.forward * distance, turn.rotation);
    HoldTheCamera(*player, t.position(), settings.BoundsPadding);
    player->SyncFromCamera();
}

}  // namespace hw::app
