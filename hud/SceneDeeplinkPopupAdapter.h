#pragma once

#include <map>
#include <string>

#include "core/deeplinks/IUiManager.h"

namespace hw::hud {

class DeeplinkPopup;

// Deep links' view of the scene UI: ready once the scene has its deep-link popup and the HUD is free (the
// game screen shows its views, no popup is open); a popup name opens that popup with the name's
// background, through the popup manager.
class SceneDeeplinkPopupAdapter final : public core::IUiManager {
  public:
    SceneDeeplinkPopupAdapter();

    bool IsReady() const override;
    platform::Task<> ShowPopupAsync(std::string popupId, core::DeepLinkRequest args) override;

    // The background of a popup name (lower-cased first); -1 when the name is unknown.
    int BackgroundIndexOf(const std::string& name) const;

  private:
    static DeeplinkPopup* FindPopup();

    std::map<std::string, int> typeToIndex_;
};

}  // namespace hw::hud
