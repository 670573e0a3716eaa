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
    // Whether the device has a network connection (the stand-in is always online unless told otherwise).
    bool IsInternetReachable() const { return internetReachable_; }
    void SetInternetReachable(bool reachable) { internetReachable_ = reachable; }

  private:
    int systemMemoryMb_ = 4096;
    std::string model_ = "Desktop";
    bool internetReachable_ = true;
};

}  // namespace hw::platform
