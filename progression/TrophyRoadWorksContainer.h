#pragma once

namespace hw::progression {

// The work types the trophy road has unlocked. Set up with the other global controllers; its own behaviour
// arrives with its subsystem.
class TrophyRoadWorksContainer {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::progression
