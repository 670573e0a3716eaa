/*
 * Draws number badges over the clickable UI nodes and a status line saying what lies under the
 * cursor. Add works both out afresh on each call; Describe asks the UI first and casts a ray into
 * the world only when no node is hit.
 */
#include "app/window/DebugOverlay.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPath.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiRaycaster.h"

namespace hw::app {

using namespace hw::platform;

namespace {

constexpr Color kBadge{0.1f, 0.1f, 0.1f, 0.85f};
constexpr Color kBadgeText{1.0f, 0.9f, 0.2f, 1.0f};
constexpr float kFontSize = 30;

// Walks up the parents, putting each name in front, so the root comes first.
std::string ObjectPath(const GameObject& obj) {
    std::string path = obj.name();
    for (const Transform* t = obj.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace

std::string DebugOverlay::Describe(Vector2 screen) {
    if (GameObject* node = UiRaycaster::RaycastTop(screen)) return "ui: " + UiPath::Of(*node);
    if (const Camera* camera = Camera::main()) {
        if (auto hit = Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0})))
            return "world: " + ObjectPath(hit->collider->gameObject());
    }
    return "nothing";
}

void DebugOverlay::Add(DrawList& out) const {
    int number = 0;
    for (const auto& node : UiQuery::VisibleNodes()) {
        if (!node.clickable) continue;
        // Counted before the rect check, so a node that gets no badge still uses up its number and
        // the later ones keep theirs.
        ++number;
        auto* rect = dynamic_cast<RectTransform*>(&node.object->transform());
        if (!rect) continue;
        Rect r = rect->ScreenRect();
        std::string badge = "[" + std::to_string(number) + "]";
        // A rough width of 21 a character: "[7]" gets a box 63 wide and 39 high, hanging from the
        // node's top left corner.
        float width = kFontSize * 0.7f * static_cast<float>(badge.size());
        Rect box{r.xMin(), r.yMax() - kFontSize * 1.3f, width, kFontSize * 1.3f};
        out.AddRect(box, kBadge, DrawSource::None, nullptr);
        out.AddText(box, badge, kFontSize, kBadgeText, DrawSource::None, nullptr);
    }
    Vector2 size = out.screenSize();
    Rect line{0, 0, size.x, kFontSize * 1.6f};
    out.AddRect(line, kBadge, DrawSource::None, nullptr);
    out.AddText(line, Describe(cursor_), kFontSize, kBadgeText, DrawSource::None, nullptr);
}

}  // namespace hw::app
