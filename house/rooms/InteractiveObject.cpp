/*
 * Answers a tap with a short scale punch on the marker's target and, once that has finished, asks
 * the marker to blink.
 */
#include "house/rooms/InteractiveObject.h"

#include "house/rooms/ILiveActionState.h"
#include "house/rooms/InteractiveHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Log.h"

namespace hw::house {

namespace {

constexpr float kTapPunch = 0.3f;
constexpr float kTapPunchSeconds = 0.25f;

}  // namespace

void InteractiveObject::SetHelper(InteractiveHelper* helper) {
    helper_ = helper;
    if (helper_) helper_->SetInteractiveObject(this);
}

bool InteractiveObject::AllActionsIdle() const {
    // One busy action is enough for false; an object without live actions counts as idle.
    for (const ILiveActionState* action : GetComponents<ILiveActionState>())
        if (!action->IsIdle()) return false;
    return true;
}

void InteractiveObject::StopBounce() {
    if (bounce_) bounce_->Kill();
    bounce_.reset();
    // A killed punch can leave the target at any scale in between, so the saved one is put back.
    // After a finished bounce bounced_ is empty and nothing is touched.
    if (platform::Transform* target = bounced_.Get()) target->SetLocalScale(bouncedScale_);
    bounced_.Reset();
}

void InteractiveObject::OnClick() {
    if (!helper_) return;
    // Must come before the scale is read below: a tap during a bounce would otherwise save a
    // half-punched scale as the one to return to.
    StopBounce();
    platform::Transform* target = helper_->BounceTarget;
    if (!target && helper_->ViewMesh) target = &helper_->ViewMesh->transform();
    if (!target) {
        platform::Log::Error("The value of ViewMesh is not assigned!");
        return;
    }
    bounced_ = platform::WeakRef<platform::Transform>(target);
    bouncedScale_ = target->localScale();
    platform::WeakRef<InteractiveHelper> helper(helper_);
    // The punch is relative to the target's own scale: a scale of 2 is punched by 0.6.
    bounce_ =
        platform::TransformTweens::PunchScale(*target, bouncedScale_ * kTapPunch, kTapPunchSeconds, 10, 1.0f);
    // The marker is held weakly as it may go before the punch ends. The scale is restored before
    // Select, whose blink may punch the same transform.
    bounce_->OnComplete([this, helper] {
        bounce_.reset();
        if (platform::Transform* t = bounced_.Get()) t->SetLocalScale(bouncedScale_);
        bounced_.Reset();
        if (InteractiveHelper* marker = helper.Get()) marker->Select();
    });
}

void InteractiveObject::OnDestroy() {
    // The bounce's completion uses this object, so it must not outlive it.
    StopBounce();
}

}  // namespace hw::house
