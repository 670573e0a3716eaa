/*
 * Hides the listed variants, then shows one drawn at random; Start always draws, while enabling
 * draws only if playOnStart is off.
 */
#include "core/utils/RandomActive.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"

namespace hw::core {

void RandomActive::OnEnable() {
    if (!playOnStart) ChooseOne();
}

void RandomActive::ChooseOne() {
    if (transforms.empty()) return;
    for (platform::Transform* t : transforms)
        if (t) t->gameObject().SetActive(false);
    const int index = platform::Random::Range(0, static_cast<int>(transforms.size()));
    // A null entry can be drawn, which leaves every variant hidden.
    if (platform::Transform* chosen = transforms[static_cast<size_t>(index)])
        chosen->gameObject().SetActive(true);
}

}  // namespace hw::core
