#pragma once

namespace hw::house {

// The furniture equipped in each room. Set up with the other global controllers; its own behaviour arrives
// with its subsystem.
class FurniturePrefsController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::house
