#pragma once

#include <memory>
#include <string>

#include "core/deeplinks/DeepLinkGate.h"
#include "core/deeplinks/IDeepLinkActionHandler.h"
#include "core/deeplinks/IDeepLinkLogger.h"
#include "core/deeplinks/IUiManager.h"

namespace hw::core {

// "popup:NAME" opens the popup NAME once the gate lets it and two frames have been drawn.
class PopupActionHandler final : public IDeepLinkActionHandler {
  public:
    static constexpr const char* Prefix = "popup:";
    // How long an unfocused app waits before it opens the popup anyway.
    static constexpr double kPaintSafeLimitMs = 1500;

    PopupActionHandler(std::shared_ptr<DeepLinkGate> gate, std::shared_ptr<IUiManager> popupManager,
                       std::shared_ptr<IDeepLinkLogger> log)
        : gate_(std::move(gate)), popupManager_(std::move(popupManager)), log_(std::move(log)) {}

    bool CanHandle(const std::string& routeId) const override;
    // Starts the opening and returns at once.
    void Handle(const std::string& routeId, const DeepLinkRequest& request) override;

  private:
    std::shared_ptr<DeepLinkGate> gate_;
    std::shared_ptr<IUiManager> popupManager_;
    std::shared_ptr<IDeepLinkLogger> log_;
};

}  // namespace hw::core
