/*
 * Carries an effect instance from being switched off to its return. The timer and ReturnToPool
 * both only deactivate the object, so OnDisable is the single way into the return. It waits one
 * frame, then FinishReturn runs the callback and destroys the object if it is marked.
 */
#include "core/effects/PoolObject.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Task.h"

namespace hw::core {

namespace {

// The return step waits for the next frame so that whoever switched the instance off finishes first.
platform::Task<> FinishReturnNextFrame(platform::WeakRef<PoolObject> self, std::function<void()> finish) {
    co_await platform::NextFrame();
    // The instance may be destroyed during the wait, and finish uses its raw pointer, so it runs
    // only while the instance lives.
    if (self.IsAlive()) finish();
}

}  // namespace

PoolObject::~PoolObject() {
    CancelPendingReturn();
}

void PoolObject::OnEnable() {
    if (returnByAnimation) SetDuration(returnByAnimation->length);
}

void PoolObject::SetDuration(float duration) {
    CancelPendingReturn();
    platform::WeakRef<PoolObject> self(this);
    pendingReturn_ = platform::TweenManager::DelayedCall(duration, [self] {
        if (PoolObject* object = self.Get()) object->gameObject().SetActive(false);
    });
}

void PoolObject::ReturnToPool() {
    gameObject().SetActive(false);
}

void PoolObject::OnDisable() {
    // An early switch-off must end the timer, or the old wait could cut short the next play of the
    // same instance.
    CancelPendingReturn();
    if (gameObject().IsDestroyed()) return;
    platform::WeakRef<PoolObject> self(this);
    FinishReturnNextFrame(self, [this] { FinishReturn(); }).Forget();
}

void PoolObject::FinishReturn() {
    // The callback is taken out and cleared before it runs, so it fires once and one set during
    // the call is not lost.
    std::function<void()> action = std::move(OnReturnToPool);
    OnReturnToPool = nullptr;
    if (action) action();
    // The mark is read after the callback because the callback may be what sets it, as a full pool
    // does.
    if (isDestroyed_) platform::GameObject::Destroy(&gameObject());
}

void PoolObject::CancelPendingReturn() {
    if (pendingReturn_) pendingReturn_->Kill();
    pendingReturn_.reset();
}

}  // namespace hw::core
