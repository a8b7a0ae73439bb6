#pragma once

#include <concepts>
#include <variant>

namespace sv {

/// A destination: a struct of arguments with a unique `name` and, when it answers its caller, a type
/// `Result`. Callers know nothing else about it. Its owner registers it in the `RouteTable`. A route that
/// may be opened from outside the program with arguments, as the benchmark does, reads them from a JSON
/// object in a `static R fromJson(const Json&)`.
template <typename T>
concept Route = std::default_initializable<T> && requires {
    { T::name } -> std::convertible_to<const char*>;
};

namespace detail {
template <typename R>
struct RouteResult {
    using Type = std::monostate;
};
template <typename R>
    requires requires { typename R::Result; }
struct RouteResult<R> {
    using Type = typename R::Result;
};
} // namespace detail

template <Route R>
using ResultOf = typename detail::RouteResult<R>::Type;

} // namespace sv
