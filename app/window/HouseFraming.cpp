#include "app/window/HouseFraming.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "house/HouseFloor.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"

namespace hw::app {

using platform::Bounds;
using platform::DrawList;
using platform::DrawOp;
using platform::Rect;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr const char* kHud = "GameScreen";
// The HUD's rows are what it draws in the top and the bottom quarter of the screen; what it draws between
// them on either side are its side columns.
constexpr float kRowBand = 0.25f;
// How much of the free space the house takes, so it does not touch the rows.
constexpr float kFill = 0.92f;
// A person's head and name label stand this high over the floor.
constexpr float kStandingHeight = 2.4f;
// Moves of the pivot to centre the house, and halvings of the distance to fit it.
constexpr int kSteps = 40;
constexpr int kSearchSteps = 24;
// The HUD has come in when what it draws stays put this many frames running (its views slide and grow
// into place after a popup closes).
constexpr int kSettledFrames = 10;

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

bool HouseFraming::MeasureFreeSpace(const DrawList& list, FreeSpace& out) {
    const Vector2 screen = list.screenSize();
    out.columns.clear();
    float bottom = -1, top = screen.y + 1;
    for (const DrawOp& op : list.ops()) {
        if (op.kind == platform::DrawKind::Clip || op.kind == platform::DrawKind::Line) continue;
        if (op.color.a <= 0 || !OnHud(op)) continue;
        const Rect box = list.WithinClip(op, DrawList::BoundsOf(op));
        if (box.width <= 0 || box.height <= 0) continue;
        const float y = box.center().y;
        if (y > screen.y * (1 - kRowBand)) {
            top = std::min(top, box.yMin());
        } else if (y < screen.y * kRowBand) {
            bottom = std::max(bottom, box.yMax());
        } else if (box.xMax() <= screen.x / 2 || box.xMin() >= screen.x / 2) {
            out.columns.push_back(box);  // a node across the middle is no column
        }
    }
    if (bottom < 0 || top > screen.y || top <= bottom) return false;
    out.band = {0, bottom, screen.x, top - bottom};
    return true;
}

Rect HouseFraming::FreeSpace::Beside(float y0, float y1) const {
    const float middle = band.center().x;
    float left = band.xMin(), right = band.xMax();
    for (const Rect& box : columns) {
        if (box.yMax() <= std::max(y0, band.yMin()) || box.yMin() >= std::min(y1, band.yMax())) continue;
        if (box.xMax() <= middle) left = std::max(left, box.xMax());
        if (box.xMin() >= middle) right = std::min(right, box.xMin());
    }
    return {left, band.y, std::max(0.0f, right - left), band.height};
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

bool HouseFraming::MeasureSettledHud(const DrawList& list, FreeSpace& space) {
    const ui::PopupManager* popups = ui::PopupManager::Instance();
    const platform::GameObject* hud = Hud();
    const ui::GameScreen* screen = hud ? hud->GetComponent<ui::GameScreen>() : nullptr;
    const bool held = (popups && popups->HasActivePopup().Value()) || (screen && !screen->AreViewsActive());
    if (held || !MeasureFreeSpace(list, space)) {
        settledFrames_ = 0;
        return false;
    }
    if (!(space.band == last_.band) || space.columns != last_.columns) settledFrames_ = 0;
    last_ = space;
    return ++settledFrames_ >= kSettledFrames;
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
    FreeSpace space;
    if (!camera || !player || !HouseBounds(house) || !MeasureSettledHud(list, space)) return;
    framed_ = camera;

    const ui::PivotCameraState& state = player->State();
    const ui::FreeCameraSettings& settings = state.Settings();
    platform::Transform& t = camera->transform();
    const platform::Plane& ground = state.GroundPlane();
    auto groundUnder = [&](Vector2 screen, Vector3& at) {
        const platform::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
        float along = 0;
        if (!ground.Raycast(ray, along)) return false;
        at = ray.GetPoint(along);
        return true;
    };

    // At a distance: the camera's pivot moved until the house's box stands in the middle of the free space
    // beside the house's own height (a column above or below the house leaves it room), and whether the
    // box fits that space.
    Vector3 pivot{house.center.x, settings.GroundY, house.center.z};
    const float middle = space.band.center().y;
    auto frameAt = [&](float distance) {
        const ui::PivotCameraState::Turn& turn = state.TurnAt(state.GetTiltAngleForDistance(distance));
        Rect box, room;
        for (int step = 0; step <= kSteps; ++step) {
            t.SetPositionAndRotation(pivot - turn.forward * distance, turn.rotation);
            if (!ScreenBox(*camera, house, box)) return false;
            room = space.Beside(middle - box.height / 2, middle + box.height / 2);
            Vector3 from, to;
            if (step == kSteps || !groundUnder(box.center(), from) ||
                !groundUnder({room.center().x, middle}, to))
                break;
            const Vector3 move{from.x - to.x, 0, from.z - to.z};
            pivot += move;
            if (std::fabs(move.x) + std::fabs(move.z) < 0.001f) break;
        }
        return box.width <= room.width * kFill && box.height <= room.height * kFill;
    };

    // The nearest distance at which the house fits, within the player's own zoom limits (a framing beyond
    // them would make the first pinch jump); the farthest one when even that is too near.
    const float farthest = state.FarthestDistance();
    float near = settings.MinDistance, far = farthest;
    if (frameAt(near)) {
        far = near;
    } else if (frameAt(far)) {
        for (int step = 0; step < kSearchSteps; ++step) {
            const float between = (near + far) / 2;
            (frameAt(between) ? far : near) = between;
        }
    }
    frameAt(far);
    HoldTheCamera(*player, t.position(), settings.BoundsPadding);
    player->SyncFromCamera();
}

}  // namespace hw::app
