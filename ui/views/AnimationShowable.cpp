/*
 * Shows and hides an object by playing clips, calling back when a clip ends. Show activates the
 * object before playing, while Hide deactivates it at the end. Both put a one-shot end handler on
 * the clip state that Play returns.
 */
#include "ui/views/AnimationShowable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"

namespace hw::ui {

void AnimationShowable::Show(bool immediately, Callback callback) {
    gameObject().SetActive(true);
    if (immediately || player == nullptr || !showClip) {
        if (callback) callback();
        return;
    }
    // Playing a clip clears the events of the state, so a later show or hide drops this handler.
    platform::ClipState& state = player->Play(*showClip);
    state.SetOnEnd([&state, callback = std::move(callback)] {
        // Copied to a local first, because clearing the events can destroy this handler along with
        // the callback it captured.
        auto run = callback;
        state.ClearEvents();
        if (run) run();
    });
}

void AnimationShowable::Hide(bool immediately, Callback callback) {
    // On this path the object is already inactive when the callback runs.
    if (immediately || player == nullptr || !hideClip) {
        gameObject().SetActive(false);
        if (callback) callback();
        return;
    }
    platform::WeakRef<AnimationShowable> self(this);
    platform::ClipState& state = player->Play(*hideClip);
    state.SetOnEnd([&state, self, callback = std::move(callback)] {
        auto run = callback;
        state.ClearEvents();
        if (run) run();
        if (AnimationShowable* showable = self.Get()) showable->gameObject().SetActive(false);
    });
}

}  // namespace hw::ui
