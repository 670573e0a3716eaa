#pragma once

namespace hw::services {

// The ad-skip ticket balance ("AdsSkipTickets"). Set up with the other global controllers; its own behaviour
// arrives with its subsystem.
class AdsSkipTicketsController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::services
