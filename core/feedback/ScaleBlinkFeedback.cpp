/*
 * Builds one sequence that grows a transform, blinks an optional graphic alongside and shrinks the
 * transform back. Play first forces the rest look, so a replay never starts from a half-finished
 * colour or scale. The caller gets the sequence and may add to it.
 */
#include "core/feedback/ScaleBlinkFeedback.h"

#include "platform/engine/Sequence.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Graphic.h"

namespace hw::core {

using platform::Ease;
using platform::TweenManager;

std::shared_ptr<platform::Sequence> ScaleBlinkFeedback::Play(platform::Transform& toScale,
                                                             platform::Graphic* toBlink,
                                                             platform::Vector3 restScale,
                                                             platform::Color restColor,
                                                             platform::Color blinkColor) {
    if (toBlink) toBlink->SetColor(restColor);
    toScale.SetLocalScale(restScale);

    auto grow = platform::TransformTweens::Scale(toScale, kGrowScale, kScaleSeconds);
    grow->SetEase(Ease::OutQuad);
    auto shrink = platform::TransformTweens::Scale(toScale, restScale, kScaleSeconds);
    shrink->SetEase(Ease::InQuad);
    auto sequence = TweenManager::CreateSequence();
    sequence->Append(grow);
    if (toBlink) {
        // The sequence is linked to toScale, not to the graphic, so the graphic may go first; the
        // setter then does nothing.
        platform::WeakRef<platform::Graphic> blinking(toBlink);
        auto blink = TweenManager::To<platform::Color>([restColor] { return restColor; },
                                                       [blinking](platform::Color c) {
                                                           if (platform::Graphic* g = blinking.Get())
                                                               g->SetColor(c);
                                                       },
                                                       blinkColor, kBlinkSeconds);
        // Yoyo legs alternate direction: 4 legs of 0.1 s go out, back, out, back in 0.4 s and end
        // on restColor. An odd count would end on blinkColor.
        blink->SetLoops(kBlinkLegs, platform::LoopType::Yoyo).SetEase(Ease::InOutQuad);
        sequence->Join(blink);
    }
    sequence->Append(shrink).SetLink(platform::WeakRef<platform::Transform>(toScale));
    return sequence;
}

}  // namespace hw::core
