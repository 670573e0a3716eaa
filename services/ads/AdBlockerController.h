#pragma once

namespace hw::services {

// The no-ads state. Set up with the other global controllers; its own behaviour arrives with its subsystem.
class AdBlockerController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::services
