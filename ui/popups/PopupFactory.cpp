/*
 * Turns a PopupConfig into a popup instance in a fixed order: spawn, find the view, inject the
 * components, then resolve the controller and hand it the view. The spawn suspends; the steps
 * after it run straight through. Instances come from the asset service, and both the failure path
 * here and Destroy return them to it.
 */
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
    : addressableService_(std::move(addressableService)),
      resolver_(std::move(resolver)),
      controllerMap_(std::move(controllerMap)) {}

platform::Task<PopupFactory::Created> PopupFactory::CreateAsync(std::shared_ptr<const PopupConfig> config,
                                                                platform::Transform* parent,
                                                                platform::IObjectResolver* scopeResolver,
                                                                platform::CancellationToken cancellation) {
    // The scope's container wins over the factory's own, and the same one serves injection and the
    // controller. It is held by reference across the spawn, so the caller keeps it alive until the
    // task ends.
    platform::IObjectResolver& container = scopeResolver != nullptr ? *scopeResolver : *resolver_;
    // Held weakly because the parent may be destroyed while the spawn is pending.
    platform::WeakRef<platform::Transform> parentRef(parent);
    // An empty scope: the template counts in the asset service's default scope.
    platform::GameObject* instance = co_await addressableService_->SpawnAsync(
        config->AssetReference, parentRef, cancellation, std::string());
    if (instance == nullptr) co_return Created{};

    auto* view = instance->GetComponent<ui::BasePopup>();
    if (view == nullptr) {
        platform::Log::Error(platform::Format("[PopupFactory] Prefab for {0} has no BasePopup component.",
                                              PopupIdName(config->Id)));
        // The spawn already succeeded here, so the unusable instance has to go back before the
        // empty result is returned.
        addressableService_->Despawn(instance);
        co_return Created{};
    }

    // Injection precedes ViewCreated, so a controller's OnViewCreated meets a view whose
    // components have had theirs.
    InjectGameObject(container, *instance);

    std::shared_ptr<IPopupController> controller;
    // A legacy config, or an id with nothing bound, yields a view with a null controller, which
    // counts as success.
    if (!config->IsLegacy) {
        if (const auto* bound = controllerMap_->TryGetControllerType(config->Id)) {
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
    if (instance != nullptr) addressableService_->Despawn(instance);
}

}  // namespace hw::ui
