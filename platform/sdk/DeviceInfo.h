#pragma once

#include <string>

namespace hw::platform {

// Facts about the device the game asks for.
class DeviceInfo {
  public:
    static DeviceInfo& Instance() {
        static DeviceInfo info;
        return info;
    }
    void Reset() { *this = DeviceInfo(); }

    int SystemMemorySizeMb() const { return systemMemoryMb_; }
    void SetSystemMemorySizeMb(int mb) { systemMemoryMb_ = mb < 0 ? 0 : mb; }
    const std::string& DeviceModel() const { return model_; }
    void SetDeviceModel(std::string model) { model_ = std::move(model); }

  private:
    int systemMemoryMb_ = 4096;
    std::string model_ = "Desktop";
};

}  // namespace hw::platform
