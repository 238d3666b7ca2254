#pragma once
// Text forms of vertices and edges for the graph's messages: an object's own ToString() when it has
// one (through a pointer too), a number's decimal text, else "?".
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

namespace Utils::Graph::Detail {

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// The object behind a handle: the pointee of a raw or shared pointer, else the value itself.
template <class T>
decltype(auto) Deref(const T& handle) {
    if constexpr (std::is_pointer_v<T>) {
        return *handle;
    } else if constexpr (requires {
                             handle.get();
                             *handle;
                         }) {
        return *handle;
    } else {
        return (handle);
    }
}

template <class T>
std::string TextOf(const T& handle) {
    if constexpr (std::is_pointer_v<T> || requires { handle.get(); }) {
        if (!handle) return "null";
        return TextOf(*handle);
    } else if constexpr (HasToString<T>) {
        return handle.ToString();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(handle);
    } else {
        return "?";
    }
}

} // namespace Utils::Graph::Detail
