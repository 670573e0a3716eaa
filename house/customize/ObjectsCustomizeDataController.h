#pragma once

namespace hw::house {

// The owned furniture skins ("AllCustomizeData"). Set up with the other global controllers; its own behaviour
// arrives with its subsystem.
class ObjectsCustomizeDataController {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::house
