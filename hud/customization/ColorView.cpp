/*
 * Switches a colour swatch between its marked and plain looks. SetActiveView works out the final
 * look, stops any change still running, then either writes the values at once or tweens towards
 * them. The swatch itself is the tweens' target, which is how both SetActiveView and OnDestroy
 * find them to stop.
 */
#include "hud/customization/ColorView.h"

#include "platform/engine/Sequence.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hw::hud {

using platform::Color;
using platform::TweenManager;
using platform::Vector2;
using platform::Vector3;

void ColorView::SetActiveView(bool active, bool immediately) {
    active_ = active;
    // This comes before the immediate branch too: a tween left running would go on overwriting the
    // values set below.
    TweenManager::KillAll(this);
    const Color mark{1, 1, 1, active ? 1.0f : 0.0f};
    const Vector2 size = active ? activeSize : baseSize;
    // With the default sizes the marked scale is 120/100 = 1.2 across and 130/100 = 1.3 up. A zero
    // base side would divide by zero, so the scale then stays 1.
    const Vector3 scale = active && baseSize.x != 0 && baseSize.y != 0
                              ? Vector3{activeSize.x / baseSize.x, activeSize.y / baseSize.y, 0}
                              : Vector3{1, 1, 1};
    if (immediately) {
        if (checkMark) checkMark->SetColor(mark);
        if (Root) Root->SetSizeDelta(size);
        if (view) view->SetLocalScale(scale);
        return;
    }
    std::shared_ptr<platform::Sequence> sequence = TweenManager::CreateSequence();
    // Without this target KillAll(this) would not find the sequence, and quick taps would leave
    // two of them pulling at the same parts.
    sequence->SetTarget(this);
    sequence->SetLink(platform::WeakRef<ColorView>(this));
    // The swatch's parts are its own children: the link to the swatch keeps the tweens off them once
    // it is gone.
    if (platform::Image* image = checkMark)
        sequence->Join(TweenManager::To<Color>([image] { return image->color(); },
                                               [image](Color c) { image->SetColor(c); }, mark, kMarkSeconds));
    if (platform::RectTransform* root = Root) {
        sequence->Join(TweenManager::To<Vector2>([root] { return root->sizeDelta(); },
                                                 [root](Vector2 v) { root->SetSizeDelta(v); }, size,
                                                 kMarkSeconds));
        // Animated, the outer rect takes the scale.
        sequence->Join(TweenManager::To<Vector3>([root] { return root->localScale(); },
                                                 [root](Vector3 v) { root->SetLocalScale(v); }, scale,
                                                 kMarkSeconds));
    }
}

void ColorView::OnDestroy() {
    TweenManager::KillAll(this);
}

}  // namespace hw::hud
