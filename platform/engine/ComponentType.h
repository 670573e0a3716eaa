#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace hw::platform {

class Component;

// A small number per concrete component class, and per queried type the answer for each such class
// ("is it a T, and where in it does the T sit"), worked out with one dynamic_cast the first time a class
// is asked about and read from a table afterwards. Finding components by type walks many of them (hit
// tests, listings, handler lookups); a table read keeps that walk flat.
//
// The members that read a component are templates on its static type, so this header needs only the
// declaration of Component (Component.h and GameObject.h include it).
class ComponentType {
  public:
    using Id = std::uint32_t;

    // The number of the concrete class C, given on first use; 0 is never given.
    template <class C>
    static Id Of() {
        static const Id id = Next();
        return id;
    }

    // The number of a component's concrete class; 0 for a component added without one.
    static Id IdOf(const Component& component);

    template <class T, class C>
    using CastResult = std::conditional_t<std::is_const_v<C>, const T, T>*;

    // The component as a T (a component class or an interface it implements), or nullptr.
    template <class T, class C>
    static CastResult<T, C> Cast(C* component) {
        using Target = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<Target, std::remove_cv_t<C>>) {
            return component;
        } else {
            if (!component) return nullptr;
            const std::int32_t offset = OffsetOf<Target>(*component);
            if (offset == kNotA) return nullptr;
            auto* base = const_cast<char*>(reinterpret_cast<const char*>(AsComponent(component)));
            return reinterpret_cast<CastResult<T, C>>(base + offset);
        }
    }
    template <class T, class C>
    static bool Is(const C& component) {
        using Target = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<Target, std::remove_cv_t<C>>) {
            return true;
        } else {
            return OffsetOf<Target>(component) != kNotA;
        }
    }

    // Whether C (or a class between it and Component) overrides Update / LateUpdate. Asked from this
    // friend of Component: the base's own protected member is reachable and has the base's type; an
    // override has its class's type, or is out of reach when declared protected or private.
    template <class C>
    static constexpr bool OverridesUpdate() {
        if constexpr (requires { &C::Update; })
            return !std::is_same_v<decltype(&C::Update), void (Component::*)()>;
        else
            return true;
    }
    template <class C>
    static constexpr bool OverridesLateUpdate() {
        if constexpr (requires { &C::LateUpdate; })
            return !std::is_same_v<decltype(&C::LateUpdate), void (Component::*)()>;
        else
            return true;
    }

  private:
    static constexpr std::int32_t kUnknown = INT32_MIN;
    static constexpr std::int32_t kNotA = INT32_MAX;

    static Id Next();

    template <class C>
    static const Component* AsComponent(const C* component) {
        return component;
    }

    // Never freed: components are still looked up from static destructors.
    template <class T>
    static std::vector<std::int32_t>& Offsets() {
        static auto* offsets = new std::vector<std::int32_t>();
        return *offsets;
    }

    template <class T, class C>
    static std::int32_t OffsetOf(const C& component) {
        const Id id = AsComponent(&component)->typeId_;
        const std::vector<std::int32_t>& offsets = Offsets<T>();
        if (id < offsets.size() && offsets[id] != kUnknown) return offsets[id];
        return Learn<T>(*AsComponent(&component));
    }

    template <class T, class C>
    [[gnu::noinline]] static std::int32_t Learn(const C& constComponent) {
        auto& component = const_cast<C&>(constComponent);
        T* t = dynamic_cast<T*>(&component);
        const std::int32_t offset =
            t ? static_cast<std::int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(&component))
              : kNotA;
        const Id id = component.typeId_;
        if (id == 0) return offset;  // a class without a number is asked every time
        std::vector<std::int32_t>& offsets = Offsets<T>();
        if (id >= offsets.size()) offsets.resize(id + 1, kUnknown);
        offsets[id] = offset;
        return offset;
    }
};

}  // namespace hw::platform
