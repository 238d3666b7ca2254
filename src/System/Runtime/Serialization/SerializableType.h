#pragma once
// A type the binary formatter may write and create: its C++ type, the name that stands for it in
// a stream ("Engine.Vector3") and how to make the blank value a surrogate fills. The formatter
// creates only types registered this way, never a type named by the stream alone.
#include <any>
#include <concepts>
#include <cstddef>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "System/Exception.h"

namespace System::Runtime::Serialization {

class SerializableType {
public:
    static constexpr std::size_t MaxNameLength = 1024;

    // name: non-empty, at most MaxNameLength bytes (ArgumentException otherwise).
    template <class T>
    requires std::default_initializable<T> && std::copy_constructible<T>
    static SerializableType Of(std::string name) {
        return SerializableType(typeid(T), std::move(name), [] { return std::any(T{}); });
    }

    std::type_index Type() const noexcept { return _type; }
    const std::string& Name() const noexcept { return _name; }
    // A value-initialised value of the type, for a surrogate to fill.
    std::any CreateBlank() const { return _create(); }

private:
    SerializableType(std::type_index type, std::string name, std::any (*create)())
        : _type(type), _name(std::move(name)), _create(create) {
        if (_name.empty() || _name.size() > MaxNameLength) {
            throw ArgumentException("A serializable type needs a name of 1 to 1024 bytes.");
        }
    }

    std::type_index _type;
    std::string _name;
    std::any (*_create)();
};

} // namespace System::Runtime::Serialization
