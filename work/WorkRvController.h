#pragma once

namespace hw::work {

// The daily cap on work videos. Set up with the other global controllers; its own behaviour arrives with its
// subsystem.
class WorkRvController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::work
