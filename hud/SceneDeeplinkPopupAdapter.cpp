/*
 * Opens the scene's deep-link popup with the background that belongs to the link's popup name. A
 * caller asks IsReady first, then hands the name to ShowPopupAsync, which turns it into a
 * background index and passes the popup to the popup manager. The manager, the popup and the game
 * screen are looked up afresh on each call, so the object keeps nothing but its name table.
 */
#include "hud/SceneDeeplinkPopupAdapter.h"

#include "core/deeplinks/DeepLinkText.h"
#include "hud/DeeplinkPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::hud {

// Keys must be lower case, because BackgroundIndexOf lower-cases the name before the lookup; a key
// with a capital would never match.
SceneDeeplinkPopupAdapter::SceneDeeplinkPopupAdapter()
    : typeToIndex_{{"sea", 0},    {"farm", 1},    {"football", 2}, {"lgbt", 3},
                   {"summer", 4}, {"4thjuly", 5}, {"familyday", 6}} {}

DeeplinkPopup* SceneDeeplinkPopupAdapter::FindPopup() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    return popups ? popups->GetPopup<DeeplinkPopup>() : nullptr;
}

bool SceneDeeplinkPopupAdapter::IsReady() const {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    if (popups == nullptr || popups->GetPopup<DeeplinkPopup>() == nullptr) return false;
    if (popups->HasActivePopup().Value()) return false;
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    ui::GameScreen* gameScreen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
    // Views are hidden while an event plays or the first-time steps hold the HUD.
    return gameScreen != nullptr && gameScreen->gameObject().activeInHierarchy() &&
           gameScreen->AreViewsActive();
}

int SceneDeeplinkPopupAdapter::BackgroundIndexOf(const std::string& name) const {
    const auto it = typeToIndex_.find(core::DeepLinkText::Lower(name));
    return it == typeToIndex_.end() ? -1 : it->second;
}

platform::Task<> SceneDeeplinkPopupAdapter::ShowPopupAsync(std::string popupId,
                                                           core::DeepLinkRequest /*args*/) {
    // Only the popup's presence is checked here, not IsReady. Nothing is awaited, so the task ends
    // once the popup has been handed over, not when it closes.
    DeeplinkPopup* popup = FindPopup();
    if (popup == nullptr) {
        platform::Log::Error("[SceneDeeplinkPopupAdapter] DeeplinkPopup.Instance is null!");
        co_return;
    }
    // An empty id becomes "special", which the table lacks, so it gets -1 and then background 0
    // with a warning; "Farm" becomes "farm" and gets 1.
    const std::string name = popupId.empty() ? "special" : core::DeepLinkText::Lower(popupId);
    int index = BackgroundIndexOf(name);
    if (index < 0) {
        platform::Log::Warning("[SceneDeeplinkPopupAdapter] unknown " + name + ", use 0");
        index = 0;
    }
    popup->SetBackground(index);
    if (ui::PopupManager* popups = ui::PopupManager::Instance()) popups->ShowPopup(popup);
    co_return;
}

}  // namespace hw::hud
