#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace hw::platform {
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::progression {

// A small label of score just gained: "+{0}".
class TrophyRoadCollectPointsView : public platform::Component {
  public:
    // Authored.
    platform::Text* scoreLabel = nullptr;
    platform::RectTransform* rectTransform = nullptr;

    void Initialize(std::int32_t score);
};

}  // namespace hw::progression
