#pragma once

namespace hw::core {

// The background music and its switch ("IsMusicEnabled"). Set up with the other global controllers; its own
// behaviour arrives with its subsystem.
class MusicManager {
  public:
    void Setup() { isSetUp_ = true; }
    void Dispose() { isSetUp_ = false; }
    bool IsSetUp() const { return isSetUp_; }

  private:
    bool isSetUp_ = false;
};

}  // namespace hw::core
