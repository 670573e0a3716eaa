#pragma once

#include <string>

namespace hw::platform {

// Whether a tap reached its target; when not, why (for the front end's messages).
struct TapResult {
    bool reached = false;
    std::string reason;  // "covered by Popup/Overlay", "not interactable", "inactive", ...
    explicit operator bool() const { return reached; }
};

}  // namespace hw::platform
