#pragma once
// Shape tests on types, for the code that branches on "may be absent" or "is a list": the JSON
// mappings, the text formatter and the converters.
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace System {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

} // namespace System
