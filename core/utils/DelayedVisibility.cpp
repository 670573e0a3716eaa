/*
 * Starts a timer on each enable and sets the target's active state when it fires.
 */
#include "core/utils/DelayedVisibility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"

namespace hw::core {

void DelayedVisibility::OnEnable() {
    wait_.Dispose();
    if (!target) return;
    platform::WeakRef<platform::GameObject> obj(target);
    // Copied now, so changing visibility during the wait does not affect this run.
    const bool show = visibility;
    wait_ = platform::Observables::Timer(delay).Subscribe([obj, show](platform::Unit) {
        if (platform::GameObject* o = obj.Get()) o->SetActive(show);
    });
}

}  // namespace hw::core
