#pragma once

namespace hw::shop {

// The three-day starter pack and its timers. Set up with the other global controllers; its own behaviour
// arrives with its subsystem.
class StarterPackOfferController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::shop
