#include "platform/ui/CanvasGroup.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasRegistry.h"

namespace hw::platform {
namespace {

// Folds the enabled groups on one object into the state; true when the chain stops here.
bool Fold(const GameObject& obj, CanvasGroup::State& state) {
    bool stop = false;
    for (int i = 0; i < obj.componentCount(); ++i) {
        auto* g = ComponentType::Cast<CanvasGroup>(obj.GetComponentAt(i));
        if (!g || !g->enabled() || g->IsDestroyed()) continue;
        state.alpha *= g->alpha();
        state.interactable = state.interactable && g->interactable();
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
        stop = stop || g->ignoreParentGroups();
    }
    return stop;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    if (alpha == alpha_) return;
    // A listing hides what lies under a product of alphas at or below zero. A fade that keeps this factor
    // clearly on one side of zero cannot hide or show anything, so only a change of side (or a value
    // close enough to zero to matter) changes the shape of what is shown.
    constexpr float kClear = 1e-6f;
    auto side = [](float a) { return a > kClear ? 1 : a < -kClear ? -1 : 0; };
    const int before = side(alpha_), after = side(alpha);
    alpha_ = alpha;
    if (before != after || after == 0) CanvasRegistry::ShapeChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
    if (on == blocksRaycasts_) return;
    blocksRaycasts_ = on;
    // What a finger can hit has changed (RaycastSnapshot).
    CanvasRegistry::ShapeChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (on == ignoreParentGroups_) return;
    ignoreParentGroups_ = on;
    CanvasRegistry::ShapeChanged();
}

CanvasGroup::State CanvasGroup::Combined(const GameObject& obj) {
    State state;
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        if (Fold(t->gameObject(), state)) break;
    }
    return state;
}

CanvasGroup::State CanvasGroup::Apply(const GameObject& obj, State above) {
    State own;
    bool stop = Fold(obj, own);
    if (stop) return own;
    return {above.alpha * own.alpha, above.interactable && own.interactable,
            above.blocksRaycasts && own.blocksRaycasts};
}

}  // namespace hw::platform
