/*
 * Builds a tooltip under the world-to-UI follower's view root and removes it after kSeconds. Both
 * Show methods place the new node on its anchor first and lift it second. Create hides the
 * previous tooltip before building, so one ActionTooltip has at most one node, held by weak
 * reference.
 */
#include "life/interaction/ActionTooltip.h"

#include "life/interaction/ActionMenuView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/UiBuilders.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::life {

using platform::RectTransform;

namespace {

constexpr platform::Vector2 kSize{360, 80};
// It points down at its anchor from this far above.
constexpr float kAboveAnchor = 110;

}  // namespace

void ActionTooltip::ShowOnUi(const RectTransform& anchor, const std::string& text) {
    RectTransform* node = Create(text);
    if (!node) return;
    node->SetPosition(anchor.WorldPosition());
    // The world position is copied first and the lift added in anchored units: an anchored y of 40
    // becomes 150.
    node->SetAnchoredPosition(node->anchoredPosition() + platform::Vector2{0, kAboveAnchor});
}

void ActionTooltip::ShowOnScene(platform::Vector3 scenePoint, const std::string& text) {
    RectTransform* node = Create(text);
    if (!node) return;
    // Instance() needs no null check here, because Create returns a node only when the follower
    // exists.
    ui::WorldToUIFollower::Instance()->RefreshViewPosition(*node, scenePoint);
    node->SetAnchoredPosition(node->anchoredPosition() + platform::Vector2{0, kAboveAnchor});
}

RectTransform* ActionTooltip::Create(const std::string& text) {
    ui::WorldToUIFollower* follower = ui::WorldToUIFollower::Instance();
    if (!follower || !follower->viewRoot) return nullptr;
    // Comes after the root check, so a failed show leaves the old tooltip up.
    Hide();
    RectTransform& node = ui::UiBuilders::Node("ActionTooltip", *follower->viewRoot, {}, kSize);
    ui::UiBuilders::AddImage(node, "house/tooltip", false);
    ActionMenuView::AddLabel(node, text, 28);
    node.SetAsFirstSibling();
    view_ = platform::WeakRef<platform::GameObject>(&node.gameObject());
    text_ = text;
    // The callback holds a raw this; the destructor's Hide disposes the timer before the object
    // goes.
    timer_ = platform::Observables::Timer(kSeconds).Subscribe([this](platform::Unit) { Hide(); });
    return &node;
}

void ActionTooltip::Hide() {
    timer_.Dispose();
    if (platform::GameObject* view = view_.Get()) platform::GameObject::DestroyImmediate(view);
    view_.Reset();
    text_.clear();
}

std::string ActionTooltip::Text() const {
    return view_.IsAlive() ? text_ : std::string();
}

}  // namespace hw::life
