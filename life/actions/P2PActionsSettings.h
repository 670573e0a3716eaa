#pragma once

#include <vector>

#include "life/actions/BaseCustomP2PActionController.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "ui/views/RadialSegmentButtonLayout.h"

namespace hw::life {

// The house's person-to-person actions (content/settings/P2PActionsSettings.json): the ellipse of the
// menu, the select-person entry and the actions in menu order.
struct P2PActionsSettings : platform::ScriptableSingleton<P2PActionsSettings> {
    static constexpr const char* kAssetPath = "P2PActionsSettings";

    ui::RadialSegmentLayoutSettings layoutSettings;
    P2PActionSettings selectPersonController;
    std::vector<P2PActionSettings> controllers;
};
HW_JSON_RECORD(P2PActionsSettings, layoutSettings, selectPersonController, controllers)

}  // namespace hw::life
