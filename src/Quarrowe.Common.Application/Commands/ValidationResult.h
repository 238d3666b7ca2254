#pragma once
// The outcome of a command's validation: 0 passes, any other code is the command's own failure code.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Quarrowe::Common {

class ValidationResult {
public:
    constexpr explicit ValidationResult(std::int32_t code) noexcept : _code(code) {}

    static const ValidationResult Pass;

    constexpr std::int32_t Code() const noexcept { return _code; }
    constexpr bool IsPass() const noexcept { return _code == 0; }
    constexpr bool IsFail() const noexcept { return _code != 0; }

    constexpr bool Equals(const ValidationResult& other) const noexcept { return _code == other._code; }
    // The untyped comparison: only another result can be equal, never a bare code.
    template <class T>
    constexpr bool Equals(const T&) const noexcept {
        return false;
    }
    constexpr std::int32_t GetHashCode() const noexcept { return _code; }

    friend constexpr bool operator==(const ValidationResult&, const ValidationResult&) noexcept = default;

private:
    std::int32_t _code;
};

inline constexpr ValidationResult ValidationResult::Pass{0};

} // namespace Quarrowe::Common

template <>
struct std::hash<Quarrowe::Common::ValidationResult> {
    std::size_t operator()(const Quarrowe::Common::ValidationResult& r) const noexcept {
        return std::hash<std::int32_t>{}(r.GetHashCode());
    }
};
