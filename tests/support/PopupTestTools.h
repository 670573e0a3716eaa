#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/PopupManager.h"

namespace hw::testing {

// A shared_ptr that does not own: for scene components a test hands to the services that take them.
template <class T>
std::shared_ptr<T> Borrow(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>{}, object);
}

// A scene popup of type T on an inactive node of its own, listed on the popup manager.
template <class T>
T* AddScenePopup(ui::PopupManager& popups, const char* name) {
    platform::GameObject& obj = platform::UiFactory::CreateNode(name).gameObject();
    obj.SetActive(false);
    T* popup = &obj.AddComponent<T>();
    popups.popups.push_back(popup);
    return popup;
}

}  // namespace hw::testing
