#include "platform/ui/RaycastSnapshot.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace hw::platform {

namespace {

// The rects' layout and the screen's size in one number that moves whenever either does.
std::uint64_t LayoutAndScreen() {
    return RectTransform::LayoutVersion() * 1000003u + static_cast<std::uint64_t>(Screen::width()) * 7919u +
           static_cast<std::uint64_t>(Screen::height());
}

}  // namespace

void RaycastSnapshot::Collect() {
    targets_.clear();
    masks_.clear();
    shape_ = CanvasRegistry::ShapeVersion();
    collected_ = true;
    std::vector<Canvas*> canvases;
    Canvas::RootCanvasesInDrawOrder(canvases);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (UiRaycaster::TakesRays(**it)) Visit((*it)->gameObject(), true, -1);
    }
}

// The order of UiRaycaster's walk: children before their parent, the last child first.
void RaycastSnapshot::Visit(GameObject& obj, bool blocksRaycasts, int mask) {
    if (!obj.activeInHierarchy() || obj.IsDestroyed()) return;
    blocksRaycasts = CanvasGroup::Apply(obj, {1.0f, true, blocksRaycasts}).blocksRaycasts;
    const auto* rt = ComponentType::Cast<RectTransform>(&obj.transform());
    if (rt && UiRaycaster::ClipsRays(obj)) {
        masks_.emplace_back(rt, mask);
        mask = static_cast<int>(masks_.size()) - 1;
    }
    Transform& t = obj.transform();
    for (int i = t.childCount() - 1; i >= 0; --i) Visit(t.GetChild(i)->gameObject(), blocksRaycasts, mask);
    if (!blocksRaycasts || !rt) return;
    for (int i = 0; i < obj.componentCount(); ++i) {
        if (UiRaycaster::CatchesRays(ComponentType::Cast<Graphic>(obj.GetComponentAt(i)))) {
            targets_.push_back({&obj, Area(rt, mask)});
            return;
        }
    }
}

bool RaycastSnapshot::Inside(const Area& area, Vector2 point) const {
    // A rectangle moves with its own transform and those above it, and changes size with the layout.
    if (area.stamp == 0 || area.layout != layout_ || !area.rect->UnchangedSince(area.stamp)) {
        area.screen = area.rect->ScreenRect();
        // Taken after the rectangle: working it out may itself bring a local position up to date.
        area.stamp = Transform::ChangeStamp();
        area.layout = layout_;
    }
    return area.screen.Contains(point);
}

GameObject* RaycastSnapshot::Top(Vector2 point) const {
    layout_ = LayoutAndScreen();
    for (const Target& target : targets_) {
        bool clipped = false;
        for (int m = target.area.mask; m >= 0 && !clipped; m = masks_[static_cast<std::size_t>(m)].mask)
            clipped = !Inside(masks_[static_cast<std::size_t>(m)], point);
        if (!clipped && Inside(target.area, point)) return target.object;
    }
    return nullptr;
}

bool RaycastSnapshot::Current() const {
    return collected_ && CanvasRegistry::ShapeVersion() == shape_;
}

void RaycastSnapshot::Refresh() {
    if (!Current()) Collect();
}

GameObject* RaycastSnapshot::TopOfCurrentUi(Vector2 point) {
    Refresh();
    return Top(point);
}

}  // namespace hw::platform
