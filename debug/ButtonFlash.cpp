/*
 * Blinks an image by looping a two-step colour sequence, red and then back, on the tween manager.
 * Starting a blink first kills the tweens tagged with the same image, so two never fight over its
 * colour.
 */
#include "debug/ButtonFlash.h"

#include "platform/engine/Sequence.h"
#include "platform/engine/TweenManager.h"
#include "platform/ui/Image.h"

namespace hw::debug {

void ButtonFlash::Stop(platform::Image* image) {
    if (image) platform::TweenManager::KillAll(image);
}

// The caller passes back because the image's present colour may be half red from a blink just
// stopped. One loop lasts two halves: 0.1 seconds with 3 loops takes 0.6.
void ButtonFlash::Red(platform::Image* image, platform::Color back, float halfSeconds, int loops) {
    if (!image) return;
    Stop(image);
    auto get = [image] { return image->color(); };
    auto set = [image](platform::Color c) { image->SetColor(c); };
    auto sequence = platform::TweenManager::CreateSequence();
    sequence->Append(platform::TweenManager::To<platform::Color>(get, set, {1, 0, 0, 1}, halfSeconds))
        .Append(platform::TweenManager::To<platform::Color>(get, set, back, halfSeconds));
    sequence->SetLoops(loops).SetTarget(image).OnComplete([image, back] { image->SetColor(back); });
}

}  // namespace hw::debug
