#pragma once

namespace hw::people {

// The bought clothes ("BoughtClothes"). Set up with the other global controllers; its own behaviour arrives
// with its subsystem.
class AvailableClothContainer {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::people
