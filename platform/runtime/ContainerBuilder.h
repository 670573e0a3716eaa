#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/IObjectResolver.h"
#include "platform/runtime/IScopeModule.h"
#include "platform/runtime/Lifetime.h"

namespace hw::platform {

class LifetimeScope;
class ContainerBuilder;

// Chooses what one registration answers for and how it is made. Without any As... call a registration
// answers for its own type (an entry point then answers for nothing but still starts).
template <class T>
class RegistrationBuilder {
  public:
    explicit RegistrationBuilder(detail::Registration& registration) : registration_(&registration) {}

    RegistrationBuilder& AsSelf() {
        Bind(typeid(T), registration_->self);
        return *this;
    }

    template <class... I>
    RegistrationBuilder& As() {
        static_assert(sizeof...(I) > 0);
        static_assert((std::is_base_of_v<I, T> && ...),
                      "a registration can only answer for a base of its type");
        (Bind(typeid(I), &detail::UpcastTo<T, I>), ...);
        return *this;
    }

    // Every interface listed in T::Interfaces, plus the entry-point interfaces T derives from (answering
    // for one of those makes the registration an entry point).
    RegistrationBuilder& AsImplementedInterfaces() {
        if constexpr (detail::HasInterfaces<T>) BindListed(typename T::Interfaces{});
        BindIfBase<IInitializable>();
        BindIfBase<IStartable>();
        BindIfBase<ITickable>();
        BindIfBase<ILateTickable>();
        return *this;
    }

    // Binds a Named<name, P> dependency of this registration's constructor.
    template <class P>
    RegistrationBuilder& WithParameter(std::string name, std::shared_ptr<P> value) {
        registration_->params.push_back(
            {std::move(name), typeid(P), std::static_pointer_cast<void>(std::move(value))});
        return *this;
    }
    template <class P>
    RegistrationBuilder& WithParameter(std::string name, P* value) {
        return WithParameter(std::move(name), std::shared_ptr<P>(std::shared_ptr<void>{}, value));
    }

    // Obtains the object while the container is built and, when T declares Inject, calls its Construct.
    RegistrationBuilder& InjectOnBuild() {
        if constexpr (detail::HasInject<T>) {
            registration_->inject = &detail::InjectErased<T>;
            registration_->deps = detail::DeclaredDeps<T>();
        }
        registration_->eager = true;
        return *this;
    }

  private:
    void Bind(std::type_index type, detail::Caster cast) {
        for (const auto& service : registration_->services)
            if (service.type == type) return;
        registration_->services.push_back({type, cast});
    }
    template <class... I>
    void BindListed(Implements<I...>) {
        As<I...>();
    }
    template <class I>
    void BindIfBase() {
        if constexpr (std::is_base_of_v<I, T>) Bind(typeid(I), &detail::UpcastTo<T, I>);
    }

    detail::Registration* registration_;
};

// Collects registrations, then builds a LifetimeScope. Modules added with AddModule are configured first
// when Build runs, so their registrations come before the builder's own (this decides collection and
// entry-point order).
class ContainerBuilder {
  public:
    using Callback = std::function<void(IObjectResolver&)>;

    ContainerBuilder() = default;
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    // The container makes T with the dependencies declared by T::Inject.
    template <class T>
    RegistrationBuilder<T> Register(Lifetime lifetime) {
        auto& registration = Add<T>(lifetime);
        registration.create = &detail::Construct<T>;
        registration.deps = detail::DeclaredDeps<T>();
        return RegistrationBuilder<T>(registration);
    }

    // A single instance created right after the build and driven through its entry-point interfaces.
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint() {
        auto builder = Register<T>(Lifetime::Singleton);
        registrations_.back()->entryPoint = true;
        return builder;
    }

    // An existing object, handed over as is (and not disposed by the container).
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
        auto& registration = Add<T>(Lifetime::Singleton);
        registration.owned = false;
        registration.create = [instance = std::static_pointer_cast<void>(std::move(instance))](
                                  IObjectResolver&, const detail::Registration&) { return instance; };
        return RegistrationBuilder<T>(registration);
    }
    template <class T>
    RegistrationBuilder<T> RegisterInstance(T* instance) {
        return RegisterInstance(std::shared_ptr<T>(std::shared_ptr<void>{}, instance));
    }

    // A given object whose Construct(...) is called with its declared dependencies when the container is
    // built.
    template <class T>
    RegistrationBuilder<T> RegisterComponent(T* component) {
        return RegisterInstance(component).InjectOnBuild();
    }

    // The container calls the factory to make the object, and owns what it returns.
    template <class T>
    RegistrationBuilder<T> RegisterFactory(std::function<std::shared_ptr<T>(IObjectResolver&)> factory,
                                           Lifetime lifetime = Lifetime::Singleton) {
        auto& registration = Add<T>(lifetime);
        registration.create = MakeCreate(std::move(factory));
        return RegistrationBuilder<T>(registration);
    }

    // An object found on first resolution (a scene component, say) and owned elsewhere.
    template <class T>
    RegistrationBuilder<T> RegisterInstanceProvider(
        std::function<std::shared_ptr<T>(IObjectResolver&)> provider) {
        auto& registration = Add<T>(Lifetime::Singleton);
        registration.owned = false;
        registration.create = MakeCreate(std::move(provider));
        return RegistrationBuilder<T>(registration);
    }

    // Runs once the container is built and its entry points exist, before they are initialized.
    void RegisterBuildCallback(Callback callback) { buildCallbacks_.push_back(std::move(callback)); }
    // Runs when the container is disposed, before the objects it owns are disposed.
    void RegisterDisposeCallback(Callback callback) { disposeCallbacks_.push_back(std::move(callback)); }

    // The module must live until Build returns.
    void AddModule(IScopeModule& module) { modules_.push_back(&module); }

    // Configures the modules, checks every registration's dependencies, creates the entry points and runs
    // them. Throws ContainerException for a missing registration or a dependency cycle. A builder builds
    // once.
    std::shared_ptr<LifetimeScope> Build(std::shared_ptr<LifetimeScope> parent = nullptr);

  private:
    friend class LifetimeScope;

    template <class T>
    detail::Registration& Add(Lifetime lifetime) {
        auto& registration =
            *registrations_.emplace_back(std::make_unique<detail::Registration>(typeid(T), lifetime));
        registration.self = &detail::UpcastTo<T, T>;
        registration.lifecycle = &detail::LifecycleOfImpl<T>;
        return registration;
    }

    template <class T>
    static std::function<detail::Erased(IObjectResolver&, const detail::Registration&)> MakeCreate(
        std::function<std::shared_ptr<T>(IObjectResolver&)> make) {
        return [make = std::move(make)](IObjectResolver& resolver, const detail::Registration&) {
            return std::static_pointer_cast<void>(make(resolver));
        };
    }

    std::vector<std::unique_ptr<detail::Registration>> registrations_;
    std::vector<Callback> buildCallbacks_;
    std::vector<Callback> disposeCallbacks_;
    std::vector<IScopeModule*> modules_;
    bool built_ = false;
};

}  // namespace hw::platform
