#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Registration.h"

namespace hw::platform {

class IObjectResolver;

namespace detail {

template <class T>
concept HasInject = requires {
    typename T::Inject;
};

template <class T>
concept HasInterfaces = requires {
    typename T::Interfaces;
};

// How one declared dependency is described for the build-time check and fetched when an object is made.
template <class D>
struct DepTraits {
    using Value = std::shared_ptr<D>;
    static DepInfo Info() { return {typeid(D), DepKind::Single, {}}; }
    static Value Get(IObjectResolver& resolver, const Registration* owner);
};

template <class I>
struct DepTraits<std::vector<std::shared_ptr<I>>> {
    using Value = std::vector<std::shared_ptr<I>>;
    static DepInfo Info() { return {typeid(I), DepKind::Collection, {}}; }
    static Value Get(IObjectResolver& resolver, const Registration* owner);
};

template <FixedString N, class T>
struct DepTraits<Named<N, T>> {
    using Value = std::shared_ptr<T>;
    static DepInfo Info() { return {typeid(T), DepKind::Single, Named<N, T>::name}; }
    static Value Get(IObjectResolver& resolver, const Registration* owner);
};

template <>
struct DepTraits<IObjectResolver> {
    using Value = std::shared_ptr<IObjectResolver>;
    static DepInfo Info();
    // Not owning: objects the container holds must not keep their own container alive.
    static Value Get(IObjectResolver& resolver, const Registration*) {
        return {std::shared_ptr<void>{}, &resolver};
    }
};

template <class... D>
std::vector<DepInfo> DepInfos(Deps<D...>) {
    return {DepTraits<D>::Info()...};
}

template <class T>
std::vector<DepInfo> DeclaredDeps() {
    if constexpr (HasInject<T>) {
        return DepInfos(typename T::Inject{});
    } else {
        return {};
    }
}

// Braced initialisation fetches the dependencies left to right, so creation order is deterministic.
template <class... D>
std::tuple<typename DepTraits<D>::Value...> FetchDeps(IObjectResolver& resolver, const Registration* owner,
                                                      Deps<D...>) {
    (void)resolver;  // unused when D is empty
    (void)owner;
    return std::tuple<typename DepTraits<D>::Value...>{DepTraits<D>::Get(resolver, owner)...};
}

}  // namespace detail

// Resolves objects from a built container. Every LifetimeScope is one; a resolution looks at the scope's
// own registrations first, then at its parent's.
class IObjectResolver {
  public:
    virtual ~IObjectResolver() = default;

    // Resolve<T>() yields shared_ptr<T>; Resolve<std::vector<std::shared_ptr<I>>>() yields every
    // registration answering for I in registration order. A missing registration logs an error and yields
    // nullptr (while a container is being built it throws ContainerException instead).
    template <class T>
    typename detail::DepTraits<T>::Value Resolve() {
        return detail::DepTraits<T>::Get(*this, nullptr);
    }

    // Like Resolve, but a missing registration is not an error.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveErased(typeid(T), false));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<detail::Erased> erased;
        ResolveAllErased(typeid(T), erased);
        std::vector<std::shared_ptr<T>> result;
        result.reserve(erased.size());
        for (auto& item : erased) result.push_back(std::static_pointer_cast<T>(std::move(item)));
        return result;
    }

    // Calls obj.Construct(...) with the dependencies declared by T::Inject, for objects the container did
    // not create (scene components, spawned views).
    template <class T>
    void InjectInto(T& obj) {
        static_assert(detail::HasInject<T>,
                      "InjectInto needs `using Inject = Deps<...>;` and a Construct method");
        auto args = detail::FetchDeps(*this, nullptr, typename T::Inject{});
        std::apply([&obj](auto&&... values) { obj.Construct(std::move(values)...); }, std::move(args));
    }

  protected:
    // The object answering for `type` as a pointer to `type`, or nullptr.
    virtual detail::Erased ResolveErased(std::type_index type, bool required) = 0;
    virtual void ResolveAllErased(std::type_index type, std::vector<detail::Erased>& out) = 0;

    template <class D>
    friend struct detail::DepTraits;
};

namespace detail {

inline DepInfo DepTraits<IObjectResolver>::Info() {
    return {typeid(IObjectResolver), DepKind::Resolver, {}};
}

template <class D>
typename DepTraits<D>::Value DepTraits<D>::Get(IObjectResolver& resolver, const Registration*) {
    return std::static_pointer_cast<D>(resolver.ResolveErased(typeid(D), true));
}

template <class I>
typename DepTraits<std::vector<std::shared_ptr<I>>>::Value DepTraits<std::vector<std::shared_ptr<I>>>::Get(
    IObjectResolver& resolver, const Registration*) {
    return resolver.ResolveAll<I>();
}

template <FixedString N, class T>
typename DepTraits<Named<N, T>>::Value DepTraits<Named<N, T>>::Get(IObjectResolver& resolver,
                                                                   const Registration* owner) {
    if (owner != nullptr) {
        if (const auto* param = owner->FindParam(Named<N, T>::name);
            param != nullptr && param->type == typeid(T))
            return std::static_pointer_cast<T>(param->value);
    }
    return std::static_pointer_cast<T>(resolver.ResolveErased(typeid(T), true));
}

// Makes a T with its declared constructor dependencies.
template <class T>
Erased Construct(IObjectResolver& resolver, const Registration& registration) {
    if constexpr (HasInject<T>) {
        auto args = FetchDeps(resolver, &registration, typename T::Inject{});
        return std::apply([](auto&&... values) { return std::make_shared<T>(std::move(values)...); },
                          std::move(args));
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "declare the constructor's dependencies with `using Inject = Deps<...>;`");
        return std::make_shared<T>();
    }
}

template <class T>
void InjectErased(IObjectResolver& resolver, void* object) {
    resolver.InjectInto(*static_cast<T*>(object));
}

}  // namespace detail
}  // namespace hw::platform
