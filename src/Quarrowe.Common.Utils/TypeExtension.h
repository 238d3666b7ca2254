#pragma once
// Type tests the map converter relies on. The platform's nullable wrapper of a value is
// std::optional; the other types that hold null are pointers and smart pointers.
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>

namespace Quarrowe::Common::Utils {

namespace Detail {
template <class T>
struct NonNullable {
    using type = T;
};
template <class T>
struct NonNullable<std::optional<T>> {
    using type = T;
};
template <class T>
struct IsNullHandle
    : std::bool_constant<std::is_pointer_v<T> || std::is_member_pointer_v<T> || std::is_null_pointer_v<T>> {};
template <class T>
struct IsNullHandle<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsNullHandle<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsNullHandle<std::weak_ptr<T>> : std::true_type {};
} // namespace Detail

class TypeExtension {
public:
    TypeExtension() = delete;

    template <class T>
    static constexpr bool IsNullable =
        !std::is_same_v<typename Detail::NonNullable<std::remove_cv_t<T>>::type, std::remove_cv_t<T>>;

    // The wrapped type of std::optional<T>, else T itself.
    template <class T>
    using AsNonNullable = typename Detail::NonNullable<std::remove_cv_t<T>>::type;

    template <class T>
    static constexpr bool IsNullAssignable = IsNullable<T> || Detail::IsNullHandle<std::remove_cv_t<T>>::value;
};

} // namespace Quarrowe::Common::Utils
