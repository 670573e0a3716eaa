#include "ui/popups/PopupFactory.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/InjectableComponent.h"

namespace hw::ui {

PopupFactory::PopupFactory(std::shared_ptr<core::IAddressableService> addressableService,
                           std::shared_ptr<platform::IObjectResolver> resolver,
                           std::shared_ptr<PopupControllerMap> controllerMap)
    : _addressableService(std::move(addressableService)),
      _resolver(std::move(resolver)),
      _controllerMap(std::move(controllerMap)) {}

platform::Task<PopupFactory::Created> PopupFactory::CreateAsync(std::shared_ptr<const PopupConfig> config,
                                                                platform::Transform* parent,
                                                                platform::IObjectResolver* scopeResolver,
                                                                platform::CancellationToken cancellation) {
    platform::IObjectResolver& container = scopeResolver != nullptr ? *scopeResolver : *_resolver;
    platform::WeakRef<platform::Transform> parentRef(parent);
    // An empty scope: the template counts in the asset service's default scope.
    platform::GameObject* instance = co_await _addressableService->SpawnAsync(
        config->AssetReference, parentRef, cancellation, std::string());
    if (instance == nullptr) co_return Created{};

    auto* view = instance->GetComponent<ui::BasePopup>();
    if (view == nullptr) {
        platform::Log::Error(platform::Format("[PopupFactory] Prefab for {0} has no BasePopup component.",
                                              PopupIdName(config->Id)));
        _addressableService->Despawn(instance);
        co_return Created{};
    }

    InjectGameObject(container, *instance);

    std::shared_ptr<IPopupController> controller;
    if (!config->IsLegacy) {
        if (const auto* bound = _controllerMap->TryGetControllerType(config->Id)) {
            controller = bound->resolve(container);
            if (!controller)
                throw std::runtime_error("[PopupFactory] No registration for the controller of " +
                                         PopupIdName(config->Id));
            controller->ViewCreated(view);
        }
    }
    co_return Created{view, std::move(controller)};
}

void PopupFactory::Destroy(platform::GameObject* instance) {
    if (instance != nullptr) _addressableService->Despawn(instance);
}

}  // namespace hw::ui
