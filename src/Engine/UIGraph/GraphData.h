#pragma once
// Attribute data of the UI animation graphs: a map from attribute name to a value of any type.
// A value keeps the type it was written with and is read back with that type. Attributes are
// never removed: writing replaces the earlier value.
#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "System/Exception.h"

namespace Engine::UIGraph {

class GraphData {
public:
    template <class T>
    void SetAttribute(const std::string& name, T value) {
        _values[name] = std::any(std::move(value));
    }
    bool HasAttribute(const std::string& name) const { return _values.find(name) != _values.end(); }
    // KeyNotFoundException when missing, InvalidCastException when written with another type.
    template <class T>
    const T& GetAttribute(const std::string& name) const {
        auto it = _values.find(name);
        if (it == _values.end()) throw System::KeyNotFoundException("The attribute '" + name + "' is not present.");
        const T* value = std::any_cast<T>(&it->second);
        if (value == nullptr) throw System::InvalidCastException("The attribute '" + name + "' has another type.");
        return *value;
    }
    // False when missing or of another type.
    template <class T>
    bool TryGetAttribute(const std::string& name, T& value) const {
        auto it = _values.find(name);
        if (it == _values.end()) return false;
        const T* stored = std::any_cast<T>(&it->second);
        if (stored == nullptr) return false;
        value = *stored;
        return true;
    }
    int Count() const noexcept { return static_cast<int>(_values.size()); }
    std::shared_ptr<GraphData> Copy() const { return std::make_shared<GraphData>(*this); }

private:
    std::unordered_map<std::string, std::any> _values;
};

using GraphDataPtr = std::shared_ptr<GraphData>;

} // namespace Engine::UIGraph
