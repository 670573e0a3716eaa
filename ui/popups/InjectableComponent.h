#pragma once

#include "platform/engine/GameObject.h"
#include "platform/runtime/IObjectResolver.h"

namespace hw::ui {

// A component of a spawned template that takes services from the container that spawns it.
//     class OfferPopup : public ui::BasePopup, public ui::IInjectableComponent {
//         using Inject = platform::Deps<ShopController>;
//         void Construct(std::shared_ptr<ShopController> shop);
//         void InjectWith(platform::IObjectResolver& r) override { r.InjectInto(*this); }
//     };
class IInjectableComponent {
  public:
    virtual ~IInjectableComponent() = default;
    virtual void InjectWith(platform::IObjectResolver& resolver) = 0;
};

// Injects every injectable component of the object and its descendants, inactive ones included.
inline void InjectGameObject(platform::IObjectResolver& resolver, platform::GameObject& root) {
    for (IInjectableComponent* component : root.GetComponentsInChildren<IInjectableComponent>(true))
        component->InjectWith(resolver);
}

}  // namespace hw::ui
