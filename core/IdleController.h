#pragma once

namespace hw::core {

// A global controller of a part of the game that does not play yet: set up and disposed with the others,
// doing nothing else.
class IdleController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::core
