#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace hw::minigames {

// A Catmull-Rom curve through points, sampled 10 times a segment and followed at an even speed.
class CatmullRomPath {
  public:
    explicit CatmullRomPath(const std::vector<platform::Vector3>& points);
    // The point at `t` (0..1) of the way along the curve.
    platform::Vector3 At(float t) const;

  private:
    std::vector<platform::Vector3> samples_;
    std::vector<float> lengths_;  // from the start to each sample
};

}  // namespace hw::minigames
