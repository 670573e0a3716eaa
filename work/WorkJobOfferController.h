#pragma once

namespace hw::work {

// The premium job offer; its saved state comes with work. Set up with the other global controllers; its own
// behaviour arrives with its subsystem.
class WorkJobOfferController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::work
