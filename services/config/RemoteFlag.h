#pragma once

namespace hw::services {

// A remote on/off setting, published under its own key.
struct RemoteFlag {
    bool value = false;
};

}  // namespace hw::services
