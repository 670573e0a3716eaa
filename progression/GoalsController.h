#pragma once

namespace hw::progression {

// Story goals, achievements and daily goals. Set up with the other global controllers; its own behaviour
// arrives with its subsystem.
class GoalsController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::progression
