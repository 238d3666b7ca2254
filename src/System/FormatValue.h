#pragma once
// One value of a runtime-sized argument list (the arguments of a translated text): any value that
// String::Format can write, kept with its type so that a format item's specifier still applies.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "System/String.h"

namespace System {

class FormatValue {
public:
    FormatValue() = default;
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, FormatValue>) FormatValue(T&& value)
        : _box(std::make_shared<Box<std::decay_t<T>>>(std::forward<T>(value))) {}

    bool HasValue() const noexcept { return _box != nullptr; }
    // The value when it is a T, else nullptr.
    template <class T>
    const T* As() const noexcept {
        const auto* box = dynamic_cast<const Box<T>*>(_box.get());
        return box != nullptr ? &box->value : nullptr;
    }
    // The same boxed value (not merely an equal one).
    bool SameAs(const FormatValue& other) const noexcept { return _box != nullptr && _box == other._box; }
    // The text String::Format writes for the value; empty for none.
    std::string ToString() const { return ToString({}); }
    std::string ToString(std::string_view format) const {
        std::string out;
        if (_box) _box->Append(out, format);
        return out;
    }

private:
    struct BoxBase {
        virtual ~BoxBase() = default;
        virtual void Append(std::string& out, std::string_view format) const = 0;
    };
    template <class T>
    struct Box final : BoxBase {
        explicit Box(T v) : value(std::move(v)) {}
        void Append(std::string& out, std::string_view format) const override {
            Detail::AppendValue(out, value, format);
        }
        T value;
    };

    std::shared_ptr<const BoxBase> _box;
};

using FormatValues = std::vector<FormatValue>;

// String::Format over a list whose length is known only at run time.
inline std::string FormatList(std::string_view format, std::span<const FormatValue> values) {
    std::vector<Detail::FormatArg> list;
    list.reserve(values.size());
    for (const FormatValue& value : values) {
        list.push_back(Detail::FormatArg{static_cast<const void*>(&value), &Detail::AppendErased<FormatValue>});
    }
    return Detail::FormatComposite(format, list);
}

} // namespace System
