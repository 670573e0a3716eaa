#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::platform {
namespace {

// Folds the enabled groups on one object into the state; true when the chain stops here.
bool Fold(const GameObject& obj, CanvasGroup::State& state) {
    bool stop = false;
    for (int i = 0; i < obj.componentCount(); ++i) {
        auto* g = dynamic_cast<CanvasGroup*>(obj.GetComponentAt(i));
        if (!g || !g->enabled() || g->IsDestroyed()) continue;
        state.alpha *= g->alpha();
        state.interactable = state.interactable && g->interactable();
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
        stop = stop || g->ignoreParentGroups();
    }
    return stop;
}

}  // namespace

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
