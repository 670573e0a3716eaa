#pragma once

#include <vector>

#include "life/actions/BaseCustomP2PActionController.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::life {

// The house's person-to-person actions (content/settings/P2PActionsSettings.json): the select-person
// entry and the actions in menu order.
struct P2PActionsSettings : platform::ScriptableSingleton<P2PActionsSettings> {
    static constexpr const char* kAssetPath = "P2PActionsSettings";

    P2PActionSettings selectPersonController;
    std::vector<P2PActionSettings> controllers;
};
HW_JSON_RECORD(P2PActionsSettings, selectPersonController, controllers)

}  // namespace hw::life
