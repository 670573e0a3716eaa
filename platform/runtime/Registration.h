#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Lifetime.h"

namespace hw::platform {

class IObjectResolver;

namespace detail {

// Objects travel type-erased; a shared_ptr<void> always points at the registration's own type, and a
// Caster turns it into a pointer to one of the types the registration answers for.
using Erased = std::shared_ptr<void>;
using Caster = Erased (*)(const Erased&);

template <class Impl, class Service>
Erased UpcastTo(const Erased& impl) {
    return std::static_pointer_cast<void>(
        std::static_pointer_cast<Service>(std::static_pointer_cast<Impl>(impl)));
}

enum class DepKind { Single, Collection, Resolver };

struct DepInfo {
    std::type_index type;
    DepKind kind;
    std::string_view name;  // set for a parameter bound by name
};

struct NamedParam {
    std::string name;
    std::type_index type;
    Erased value;
};

struct ServiceBinding {
    std::type_index type;
    Caster cast;
};

// The lifecycle interfaces an object implements, found once when it is created.
struct Lifecycle {
    IInitializable* initializable = nullptr;
    IStartable* startable = nullptr;
    ITickable* tickable = nullptr;
    ILateTickable* lateTickable = nullptr;
    IDisposable* disposable = nullptr;
};
using LifecycleOf = Lifecycle (*)(void*);

template <class Target, class T>
Target* CrossCast(T* object) {
    if constexpr (std::is_base_of_v<Target, T>) {
        return object;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<Target*>(object);
    } else {
        return nullptr;
    }
}

template <class T>
Lifecycle LifecycleOfImpl(void* object) {
    auto* typed = static_cast<T*>(object);
    return {CrossCast<IInitializable>(typed), CrossCast<IStartable>(typed), CrossCast<ITickable>(typed),
            CrossCast<ILateTickable>(typed), CrossCast<IDisposable>(typed)};
}

struct Registration {
    Registration(std::type_index implType, Lifetime lifetimeValue)
        : impl(implType), lifetime(lifetimeValue) {}

    std::type_index impl;
    Lifetime lifetime;
    std::function<Erased(IObjectResolver&, const Registration&)> create;
    void (*inject)(IObjectResolver&, void*) = nullptr;  // Construct(...) on an object the container was given
    LifecycleOf lifecycle = nullptr;
    Caster self = nullptr;
    std::vector<DepInfo> deps;  // declared dependencies, checked when the container is built
    std::vector<ServiceBinding> services;
    std::vector<NamedParam> params;
    bool entryPoint = false;
    bool eager = false;  // obtained (and injected) while the container is built
    bool owned = true;   // created by the container, so disposed by it

    Erased instance;  // a singleton once made

    const NamedParam* FindParam(std::string_view name) const {
        for (const auto& param : params)
            if (param.name == name) return &param;
        return nullptr;
    }
};

// Readable type names for wiring errors.
std::string TypeName(std::type_index type);

}  // namespace detail
}  // namespace hw::platform
