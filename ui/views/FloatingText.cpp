/*
 * Sets the text and icon, then runs two tweens side by side, a rise and a delayed fade, and calls
 * back when the fade ends. Both are filed under this component, so a repeated Show first kills
 * those of the one before.
 */
#include "ui/views/FloatingText.h"

#include <utility>

#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"

namespace hw::ui {

void FloatingText::Show(const std::string& message, const std::string& sprite,
                        std::function<void(FloatingText&)> callback) {
    platform::TweenManager::KillAll(this);
    if (text) text->SetText(message);
    if (icon) icon->SetSprite(sprite);
    // An earlier fade has left the alpha at 0.
    if (canvasGroup) canvasGroup->SetAlpha(1);

    platform::WeakRef<FloatingText> self(this);
    // The rise starts wherever the object stands now, so callers must place it before calling
    // Show.
    platform::Vector3 up = transform().localPosition() + platform::Vector3{0, floatDistance, 0};
    platform::TransformTweens::LocalMove(transform(), up, duration)->SetEase(ease).SetTarget(this);

    platform::WeakRef<platform::CanvasGroup> group(canvasGroup);
    // With the default values the fade waits 1 s and lasts 1.5 - 1 = 0.5 s, ending together with
    // the rise.
    platform::TweenManager::To<float>([group] { return group.IsAlive() ? group.Get()->alpha() : 0.0f; },
                                      [group](float alpha) {
                                          if (platform::CanvasGroup* g = group.Get()) g->SetAlpha(alpha);
                                      },
                                      0.0f, duration - delayBeforeFade)
        ->SetDelay(delayBeforeFade)
        .SetTarget(this)
        .SetLink(self)
        .OnComplete([this, callback = std::move(callback)] {
            if (callback) callback(*this);
        });
}

}  // namespace hw::ui
