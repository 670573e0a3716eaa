#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace hw::platform {

// Declares what a class needs from the container, once, next to its constructor (or its Construct method
// for objects the container does not create):
//   using Inject = Deps<IFoo, Bar, std::vector<std::shared_ptr<IHandler>>, Named<"popupRoot", Transform>>;
//   Foo(std::shared_ptr<IFoo>, std::shared_ptr<Bar>, std::vector<std::shared_ptr<IHandler>>,
//       std::shared_ptr<Transform>);
// A dependency on IObjectResolver receives the resolver that builds the object.
template <class... D>
struct Deps {};

// Declares the interfaces a class answers for when registered with AsImplementedInterfaces(); the
// entry-point interfaces it derives from are added without being listed:
//   using Interfaces = Implements<IFoo, IBar>;
template <class... I>
struct Implements {};

template <std::size_t N>
struct FixedString {
    char value[N]{};
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, value); }  // NOLINT: implicit
    constexpr std::string_view View() const { return {value, N - 1}; }
};

// A dependency bound by parameter name: the registration's WithParameter(name, value) when given,
// otherwise the container's T.
template <FixedString Name, class T>
struct Named {
    static constexpr std::string_view name = Name.View();
    using Type = T;
};

}  // namespace hw::platform
