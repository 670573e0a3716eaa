#pragma once

#include <limits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::life {

// A path of the street (a lane, a pavement): a centripetal Catmull-Rom curve through its control points,
// sampled once, along which cars and walkers move by distance.
class StreetPath : public platform::Component {
  public:
    // Authored, in the path's local space.
    std::vector<platform::Vector3> localPoints;
    float alpha = 0.5f;
    int resolution = 8;  // samples per segment, at least 1

    // Samples the curve again (when the component is enabled, and after a change of its points).
    void UpdatePath();
    // The sampled position at the share t of the length; the first sample for t at 0 or a path of no length.
    static platform::Vector3 Interpolate(const std::vector<platform::Vector3>& points,
                                         const std::vector<float>& lengths, float totalLength, float t);
    // The position at a share of the length, kept within 0.01 and 0.99.
    platform::Vector3 GetPosition01(float percent) const;
    platform::Vector3 GetPosition(float distance) const;
    // From the first control point to the second (zero when they coincide); from the last back to the one
    // before.
    platform::Vector3 StartDirection() const;
    platform::Vector3 EndDirection() const;
    float Length() const { return totalLength_; }
    // Not a number until the curve is sampled; a path of fewer than two points has no curve.
    bool HasCurve() const { return worldPoints_.size() >= 2 && totalLength_ == totalLength_; }
    const std::vector<platform::Vector3>& LocalPoints() const { return localPoints; }
    const std::vector<platform::Vector3>& WorldPoints() const { return worldPoints_; }

  protected:
    void OnEnable() override { UpdatePath(); }

  private:
    std::vector<platform::Vector3> worldPoints_;
    std::vector<float> lengths_;
    std::vector<float> reached_;  // the length walked at the end of each segment
    float totalLength_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace hw::life
