/*
 * Runs the panel of tunable values: the first instance to wake registers itself, and other
 * components reach it through Instance() to add rows. Each Add method spawns a row from the
 * authored template and passes it the name, start value and callback.
 */
#include "debug/CheatsParametresSetup.h"

#include "debug/CheatSetParameterButton.h"
#include "debug/ListenerGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace hw::debug {

void CheatsParametresSetup::Awake() {
    // A second panel stays inert: rows go to the first one.
    if (instance_) return;
    // Registered before any row can be requested, since callers find the panel through this
    // pointer.
    instance_ = this;
    Listen<platform::Button>(disposables_, closeButton, &platform::Button::onClick, [this] {
        if (visualRoot) visualRoot->SetActive(false);
    });
}

void CheatsParametresSetup::OnDestroy() {
    disposables_.Dispose();
    // Destroying a second, inert panel must leave the first one registered, hence the comparison.
    if (instance_ == this) instance_ = nullptr;
}

void CheatsParametresSetup::Activate() {
    if (visualRoot) visualRoot->SetActive(true);
}

CheatSetParameterButton* CheatsParametresSetup::Spawn() {
    // Calling an empty std::function throws, so an unwired panel yields null here.
    if (!setParameterButtonTemplate || !spawnRoot) return nullptr;
    return setParameterButtonTemplate(*spawnRoot);
}

CheatSetParameterButton* CheatsParametresSetup::AddIntView(const std::string& viewName,
                                                           std::int32_t defaultValue,
                                                           std::function<void(std::int32_t)> callback) {
    CheatSetParameterButton* row = Spawn();
    // Without a row the callback is dropped and the caller receives null.
    if (row) row->InitializeInt(viewName, defaultValue, std::move(callback));
    return row;
}

CheatSetParameterButton* CheatsParametresSetup::AddFloatView(const std::string& viewName, float defaultValue,
                                                             std::function<void(float)> callback) {
    CheatSetParameterButton* row = Spawn();
    if (row) row->InitializeFloat(viewName, defaultValue, std::move(callback));
    return row;
}

CheatSetParameterButton* CheatsParametresSetup::AddStringView(
    const std::string& viewName, const std::string& defaultValue,
    std::function<void(const std::string&)> callback) {
    CheatSetParameterButton* row = Spawn();
    if (row) row->InitializeString(viewName, defaultValue, std::move(callback));
    return row;
}

}  // namespace hw::debug
