#pragma once

namespace hw::life {

// The rooms' fill lights, following the day clock. Set up with the other global controllers; its own
// behaviour arrives with its subsystem.
class AdditionalLightManager {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::life
