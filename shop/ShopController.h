#pragma once

namespace hw::shop {

// The shop's state and its one-second tick. Set up with the other global controllers; its own behaviour
// arrives with its subsystem.
class ShopController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::shop
