#pragma once

namespace hw::people {

// The saved pets ("PetTypes") and the pets spawned in the house. Set up with the other global controllers;
// its own behaviour arrives with its subsystem.
class PetsController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::people
