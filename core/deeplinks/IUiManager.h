#pragma once

#include <string>

#include "core/deeplinks/DeepLinkRequest.h"
#include "platform/runtime/Task.h"

namespace hw::core {

// The UI as deep links see it: whether a popup can be opened now, and opening one by name.
class IUiManager {
  public:
    virtual ~IUiManager() = default;
    virtual bool IsReady() const = 0;
    virtual platform::Task<> ShowPopupAsync(std::string popupId, DeepLinkRequest args) = 0;
};

}  // namespace hw::core
