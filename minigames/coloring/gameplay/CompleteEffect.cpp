/*
 * Sets up the authored emitter so that its burst matches a region's shape, colour and size.
 */
#include "minigames/coloring/gameplay/CompleteEffect.h"

#include <algorithm>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"

namespace hw::minigames::coloring {

void CompleteEffect::Init(const std::string& shapeSprite, platform::Vector3 pos, platform::Color color,
                          int area) {
    area_ = area;
    if (!emitter) return;
    emitter->shape().sprite = shapeSprite;
    emitter->main().startColor = color;
    emitter->transform().SetLocalPosition(pos);
    auto& bursts = emitter->emission().bursts;
    // An emitter without bursts gets one, so that front() has an element.
    if (bursts.empty()) bursts.push_back({});
    // Area 2500 gives 25, 300 gives 5.
    bursts.front().count = std::max(5, std::min(100, area / 100));
}

}  // namespace hw::minigames::coloring
